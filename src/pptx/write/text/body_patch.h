// What a text body must state about its anchor, alignments and layout, measured against what it inherits.
#pragma once

#include <optional>

#include "model/inheritance.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// The anchor that a body states; none when it inherits one.
using StatedAnchor = std::optional<TextAnchor>;

struct InheritedLayout {
  ParagraphAlign align = ParagraphAlign::left;
  TextAnchor anchor = TextAnchor::top;
};

// Whether the placeholder inherits from another layout, master or slot than its source was read with.
bool inherits_anew(const ElementSite& site, const TextElement& source, const TextElement& model);

// What its layout passes on to a placeholder, or the presentation to a text box.
InheritedLayout inherited_layout(const SlideSite& site, const TextElement& text);
ResolvedPlaceholder resolve_placeholder(const SlideSite& site, const TextElement& placeholder);

// The fill and geometry that the slot which the file finds for the placeholder gives it.
SlotShape slot_shape(const SlideSite& site, const TextElement& placeholder);
// Whether that slot gives a fill, which a placeholder that shows none has to state that it has none of.
bool slot_gives_fill(const SlideSite& site, const TextElement& placeholder);

// Whether the file cannot tell which slot the mark that the placeholder is written with names, as where its layout has
// two bodies without an index. It then inherits nothing from the layout and the master, where the model still knows its
// slot or takes the master's text styles.
WriteResult<bool> finds_no_slot(const ElementSite& site, const TextElement& source, const TextElement& model);

// What the text of such a placeholder shows where it states nothing: the theme's font, the default size and the page's
// text colour.
TextStyle slotless_text_look(const SlideSite& site, PlaceholderKind kind);

StatedAnchor stated_anchor(TextAnchor anchor, TextAnchor inherited);
StatedAlign stated_alignment(ParagraphAlign align, ParagraphAlign inherited);
LineAlignments stated_alignments(const TextElement& text, ParagraphAlign inherited);

// An absent member is left as the source has it.
struct BodyPatch {
  std::optional<StatedAnchor> anchor;
  std::optional<TextBody> body;
  // A default of the body is left out, except where a placeholder would inherit something else in its place.
  BodyProperties inherited_body;
  std::optional<LineAlignments> alignments;
  // What each line of the model states, for a line that lines up with no paragraph of the source.
  LineAlignments model_alignments;
};

BodyPatch shape_body_patch(const ElementSite& site, const ShapeElement& source, const ShapeElement& model);
WriteResult<BodyPatch> text_body_patch(const ElementSite& site, const TextElement& source, const TextElement& model);

// The `a:bodyPr` of a text body that has none.
xml::Element new_body_properties(const BodyPatch& patch);
// Keeps every attribute and child of the body's `a:bodyPr` that the patch does not decide.
void patch_body_properties(xml::Editor& editor, xml::Node text_body, const BodyPatch& patch);
// An alignment of the file that the model has no name for, such as distributed, reads as the one inherited, so it
// stays where the model states none for its paragraph.
bool keeps_source_alignment(xml::Node paragraph_properties, StatedAlign align);
// For a text that is otherwise unchanged.
void patch_paragraph_alignments(xml::Editor& editor, xml::Node text_body, const LineAlignments& alignments);

}  // namespace korvelin::pptx
