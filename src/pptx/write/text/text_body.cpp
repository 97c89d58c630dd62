#include "pptx/write/text/text_body.h"

#include "model/text/paragraph_list.h"
#include "pptx/read/text/paragraph_properties.h"
#include "pptx/write/markup/paragraphs.h"
#include "pptx/write/text/line_up.h"
#include "pptx/write/text/run_template.h"
#include "support/utf.h"

namespace korvelin::pptx {
namespace {

// The properties of the new paragraphs, each built on those of a source paragraph.
class ParagraphPlan {
 public:
  ParagraphPlan(const xml::Document& document, xml::Node text_body, const TextChange& change)
      : document_(document),
        change_(change),
        paragraphs_(text_body.children(a::p).to_vector()),
        formats_(paragraph_formats_for_text(change.model.text, change.model.paragraphs)) {
    // The alignment travels in the body patch alone.
    for (ParagraphFormat& format : formats_) format.align.reset();
  }

  // A line that lines up with nothing goes by its number where the model formats it, and else by the first paragraph.
  std::vector<std::size_t> source_paragraphs(const LineUp& lined_up) const {
    std::vector<std::size_t> indexes;
    for (const LineUp::Line& line : lined_up.lines) {
      const std::size_t number = indexes.size();
      indexes.push_back(
          line.paragraph.value_or(change_.formats_paragraphs && number < paragraphs_.size() ? number : 0));
    }
    return indexes;
  }

  // What a source paragraph inherits says nothing about a line that has moved to another level.
  std::vector<std::size_t> at_same_level(std::vector<std::size_t> source_paragraphs) const {
    for (std::size_t line = 0; line < source_paragraphs.size() && change_.formats_paragraphs; ++line) {
      if (read_paragraph_properties(source_properties(source_paragraphs[line])).level != formats_[line].level) {
        source_paragraphs[line] = moved_paragraph;
      }
    }
    return source_paragraphs;
  }

  std::vector<LineStart> line_starts(const LineUp& lined_up, std::span<const std::size_t> source_paragraphs) const {
    std::vector<LineStart> starts;
    for (std::size_t number = 0; number < lined_up.lines.size(); ++number) {
      const LineUp::Line& line = lined_up.lines[number];
      if (line.line_break && continues_paragraph(number)) {
        // A source break states the look that the runs around it had, which is not theirs once they are restyled.
        const bool is_rewritten = line.break_is_reformatted || change_.restyles_runs();
        starts.push_back({{}, is_rewritten ? xml::element(a::br) : xml::Element::copy_of(line.line_break)});
      } else {
        starts.push_back({paragraph_properties(number, source_paragraphs[number], line.paragraph.has_value()),
                          {},
                          line.follows_unmarked_end});
      }
    }
    return starts;
  }

 private:
  xml::Node source_properties(std::size_t paragraph) const {
    return paragraph < paragraphs_.size() ? paragraphs_[paragraph].child(a::pPr) : xml::Node();
  }

  std::optional<StatedAlign> alignment(std::size_t line) const {
    if (!change_.body.alignments) return std::nullopt;
    return std::make_optional(alignment_of_line(*change_.body.alignments, line));
  }

  // The lines of a paragraph share its format, so a line that was given another one has to begin a paragraph.
  bool continues_paragraph(std::size_t line) const {
    return formats_[line] == formats_[line - 1] && alignment(line) == alignment(line - 1);
  }

  // A line that lines up with nothing takes the properties of another paragraph, but its own alignment.
  xml::Element paragraph_properties(std::size_t line, std::size_t paragraph, bool lines_up) const {
    const xml::Node source = source_properties(paragraph);
    const ParagraphFormat old_format = read_paragraph_properties(source);
    const ParagraphFormat& format = change_.formats_paragraphs ? formats_[line] : old_format;
    std::optional<StatedAlign> align = alignment(line);
    if (!align && !lines_up && !change_.body.model_alignments.empty()) {
      align = alignment_of_line(change_.body.model_alignments, line);
    }
    if (align && lines_up && keeps_source_alignment(source, *align)) align.reset();
    if (!source || format != old_format) {
      return paragraph_properties_markup(xml::Element::from(source), old_format, format, align);
    }
    if (!align) return xml::Element::copy_of(source);
    xml::Editor editor(document_);
    editor.set_attribute(source, "algn", algn_value(*align));
    return editor.copy(source);
  }

  const xml::Document& document_;
  const TextChange& change_;
  std::vector<xml::Node> paragraphs_;
  std::vector<ParagraphFormat> formats_;
};

// Where the model holds no formats of runs, each character keeps the run properties of the source character that it
// lines up with, and one that lines up with nothing, or a line feed, those of the text before it, into whose run it was
// typed (or of the text after it, for text typed at the start). None where nothing lines up.
std::vector<std::optional<xml::Node>> source_run_properties(std::string_view text,
                                                            std::span<const std::optional<CharacterFonts>> fonts) {
  const std::u32string characters = to_utf32(text);
  std::vector<std::optional<xml::Node>> properties(characters.size());
  const auto lines_up = [&](std::size_t position) { return characters[position] != U'\n' && fonts[position]; };
  std::optional<xml::Node> before;
  for (std::size_t position = 0; position < characters.size(); ++position) {
    if (lines_up(position)) before = fonts[position]->properties;
    properties[position] = before;
  }
  std::optional<xml::Node> after;
  for (std::size_t position = characters.size(); position-- > 0;) {
    if (lines_up(position)) after = fonts[position]->properties;
    if (!properties[position]) properties[position] = after;
  }
  return properties;
}

// Neighbouring characters whose properties come out the same form one piece.
std::vector<PlainPiece> plain_pieces(std::string_view text, std::span<const std::optional<CharacterFonts>> fonts,
                                     const SourceRunTemplate& runs, bool formats_runs) {
  std::vector<PlainPiece> pieces;
  std::size_t piece_start = 0;
  const std::vector<bool>& sized = runs.sized();
  const std::vector<std::optional<xml::Node>> own =
      formats_runs ? std::vector<std::optional<xml::Node>>() : source_run_properties(text, fonts);
  const auto own_at = [&](std::size_t position) { return position < own.size() ? own[position] : std::nullopt; };
  for (std::size_t offset = 0, position = 0; offset < text.size(); ++position) {
    if (position == 0 || fonts[position] != fonts[position - 1] || own_at(position) != own_at(position - 1) ||
        (!sized.empty() && sized[position] != sized[position - 1])) {
      const std::optional<xml::Node> kept = own_at(position);
      xml::Element properties = kept ? xml::Element::copy_of(*kept) : runs.plain_properties(fonts[position], position);
      if (pieces.empty() || properties != pieces.back().properties) {
        pieces.push_back({{}, std::move(properties)});
        piece_start = offset;
      }
    }
    next_code_point(text, offset);
    pieces.back().text = text.substr(piece_start, offset - piece_start);
  }
  pieces.push_back({{}, runs.plain_properties(std::nullopt, fonts.size())});
  return pieces;
}

xml::Markup rebuilt_paragraphs(const ElementSite& site, xml::Node text_body, const TextChange& change) {
  const auto typeface = [&](const TextStyle* style, auto typeface_of) {
    return style ? std::optional(typeface_of(site.slide, *style)) : std::nullopt;
  };
  const std::optional<std::string> source_typeface = typeface(change.source_style, source_style_typeface);
  // Runs that name no typeface of their own no longer name the one that the style gave up.
  const std::optional<std::string> model_typeface =
      change.released.own_font ? std::nullopt : typeface(change.style, style_typeface);
  LineUp lined_up =
      line_up(text_body, {change.source, source_typeface}, {change.model, model_typeface}, site.slide.links);
  if (lined_up.drops_click_sound) site.record_loss(LossKind::link);
  // A character that named no typeface showed the one that it inherited, which is not what it inherits now.
  if (change.released.font) {
    for (std::optional<CharacterFonts>& fonts : lined_up.fonts) {
      if (fonts && !fonts->properties.child(a::latin)) fonts->keep_latin = false;
    }
  }
  const ParagraphPlan plan(site.editor.document(), text_body, change);
  const std::vector<std::size_t> source_paragraphs = plan.source_paragraphs(lined_up);
  SourceRunTemplate source_runs(site, text_body, change, lined_up.sized);
  // An emptied text ends as the model holds it, not as its source ended. Notes hold no formats, so theirs stays.
  const bool is_emptied = change.formats_runs && change.model.text.empty();
  const ParagraphLayout layout{
      plan.line_starts(lined_up, source_paragraphs),
      is_emptied ? run_properties_markup(a::endParaRPr, {}, source_runs.base()) : source_runs.last_end()};

  std::vector<TextRun> runs =
      runs_for_writing(change.model, change.inherited, change.style, plan.at_same_level(source_paragraphs));
  pin_emphasis(runs, change.model.text, change.released.pinned);
  if (!runs.empty()) {
    return paragraphs_markup(runs, layout, source_runs.base(), site.slide.links, lined_up.fonts, source_runs.sized());
  }
  if (!runs_for_writing(change.source, change.inherited, change.source_style, paragraphs_of_source_lines(text_body))
           .empty()) {
    source_runs.disregard_first_run();
  }
  return plain_paragraphs_markup(plain_pieces(change.model.text, lined_up.fonts, source_runs, change.formats_runs),
                                 layout);
}

void replace_paragraphs(xml::Editor& editor, xml::Node text_body, xml::Markup paragraphs) {
  const std::vector<xml::Node> old = text_body.children(a::p).to_vector();
  if (old.empty()) return editor.insert_child(text_body, std::move(paragraphs));
  editor.replace_run(old.front(), old.back(), std::move(paragraphs));
}

void add_text_body(const ElementSite& site, const TextChange& change) {
  const RichText& model = change.model;
  const bool shows = !model.text.empty() || !model.paragraphs.empty() || change.body.body || change.body.anchor ||
                     change.body.alignments;
  // An empty text with nothing formatted is no reason for a body, but the outline, effects and gradient of its style
  // have no other place than the properties of what is typed into it.
  const bool has_text = shows || !model.runs.empty() || change.changes_decorations();
  // The schema gives a connector no text. The format of no text shows nothing, so leaving it out loses nothing.
  if (!site.node.is(p::sp) || !has_text) {
    if (shows) site.record_loss(LossKind::text_body);
    return;
  }
  RunPropertiesTemplate base;
  if (change.changes_decorations()) apply_own_decorations(base, *change.style);
  xml::Markup paragraphs =
      new_paragraphs_markup(model, change.body.alignments.value_or(LineAlignments()), site.slide.links, base);
  site.editor.set_child(site.node,
                        text_body_markup(p::txBody, new_body_properties(change.body), std::move(paragraphs)));
}

}  // namespace

void write_text_body(const ElementSite& site, const TextChange& change) {
  const BodyPatch& patch = change.body;
  const bool rewrites_text = !alike(change.source, change.model) || change.restyles_runs();
  if (!rewrites_text && !patch.anchor && !patch.body && !patch.alignments) return;
  const xml::Node text_body = site.node.child(site.node.is(a::tc) ? a::txBody : p::txBody);
  if (!text_body) return add_text_body(site, change);

  patch_body_properties(site.editor, text_body, patch);
  if (rewrites_text) {
    replace_paragraphs(site.editor, text_body, rebuilt_paragraphs(site, text_body, change));
  } else if (patch.alignments) {
    patch_paragraph_alignments(site.editor, text_body, *patch.alignments);
  }
}

}  // namespace korvelin::pptx
