// What the placeholders of a deck inherit, worked out once for each layout and slot however many slides ask.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/inheritance.h"
#include "support/function_ref.h"
#include "support/hash.h"

namespace korvelin {

struct Inherited : ResolvedPlaceholder {
  explicit Inherited(const ResolvedPlaceholder& place);

  TextStyle look;
  std::string color;               // Differs from the look's where the package gave the placeholder a colour.
  std::optional<Element> element;  // An empty one without an id; none without a frame.
};

// The layouts, masters and themes of the deck must stay as they are while this is in use. `as_read` as for
// `find_layout_slot`: for slides that keep the layout that their placeholders' indexes were read or written for.
class InheritedValues {
 public:
  explicit InheritedValues(const Deck& deck, bool as_read = false) : deck_(deck), as_read_(as_read) {}

  const Inherited& of(const std::string& layout_id, PlaceholderSlot slot);

 private:
  const Deck& deck_;
  bool as_read_;
  StringMap<std::map<PlaceholderSlot, Inherited>> by_layout_;
};

// Whether a file that names the text's index ties it to a placeholder of another kind on the layout. Once the text is
// moved onto such a layout, its file names no index, and neither does the model.
bool gives_index_to_others(const Layout& layout, const TextElement& text);

// The element in the colour that the package gave its placeholder.
std::optional<Element> colored_element(const Inherited& place);

// Edits each placeholder of the slides, and tells the edit the slide's position. The edit may change the frame, and the
// paragraph formats, alignment, anchor, body, style, kind, index and inheritance of the placeholder. Of the rest it
// sees only the text, and that only where the paragraphs have formats, which is all that refitting them needs. What
// comes out unchanged stays shared, and so does a slide with nothing else.
void edit_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<void(std::size_t slide, Transform&, TextElement&)> edit);
// The same, but a placeholder of which `keeps` tells that the edit would leave it as it is is not handed to the edit,
// which saves reading most of it, and `done` is told each slide as soon as its placeholders are edited.
void edit_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<void(std::size_t slide, Transform&, TextElement&)> edit,
                       FunctionRef<bool(std::size_t slide, const Element&, const TextElement&)> keeps,
                       FunctionRef<void(std::size_t slide)> done);
// Gives each placeholder of the slides the frame that `frame` tells, or leaves it where it is when that tells none.
// Nothing else of a placeholder is read or copied, and `done` is told each slide as soon as it is through.
void move_placeholders(std::vector<Shared<Slide>>& slides,
                       FunctionRef<std::optional<Transform>(std::size_t slide, const TextElement&)> frame,
                       FunctionRef<void(std::size_t slide)> done);

}  // namespace korvelin
