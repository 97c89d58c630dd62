// Reads any bytes as XML; what is accepted is walked, copied and edited, and has to stay well-formed.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/libfuzzer.h"
#include "support/limits.h"
#include "xml/editor.h"

namespace korvelin::fuzz {
namespace {

void read_everything(xml::Node element) {
  require(element.source().starts_with('<') && element.source().ends_with('>'), "a span holds its element",
          element.source());
  element.bindings();
  for (const xml::SourceAttribute& attribute : element.attributes()) {
    element.integer(attribute.name);
    element.percentage(attribute.name);
  }
}

// The kind of edit follows from `choice`, which the caller counts up, so six elements in a row get
// six different edits. The value of `r::id` would break the markup if it were written unescaped.
void edit(xml::Editor& editor, xml::Node element, std::size_t choice) {
  const xml::Element added = xml::element(a::ln, {{r::id, "<\"&"}});
  switch (choice % 6) {
    case 0:
      return editor.set_attribute(element, r::embed, "'\n");
    case 1:
      // This case gets 1, 7, 13, 19 and so on, whose remainder by 4 alternates between 1 and 3, so
      // both values of the flag occur.
      return editor.set_attribute(element, "val", xml::when(choice % 4 == 1));
    case 2:
      return editor.set_child(element, added);
    case 3:
      return editor.prepend_child(element, added);
    case 4:
      return editor.remove(element.first_child());
    default:
      return editor.append_child(editor.root(), xml::Element::copy_of(element.first_child()));
  }
}

void require_well_formed(const std::string& text) {
  const auto document = xml::Document::parse(text);
  // An edit may add a level to a document that is as deep as one can be.
  const bool at_limit = static_cast<std::size_t>(std::ranges::count(text, '<')) > limits::xml_depth;
  // Closing tags and siblings are counted too, so the count is never below the depth, and a text
  // within the limit cannot have failed for its depth.
  require(document || at_limit, "what is written is well-formed", document ? "" : document.error() + '\n' + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = xml::Document::parse(view_of(data, size));
  if (!document) return 0;
  xml::Editor editor(*document);
  require(editor.render() == document->source(), "what is not edited stays as it was");
  require_well_formed(xml::to_part(xml::Element::from(document->root())));
  // Inputs of different lengths start at different edits: with 10 bytes, the first element loses
  // its first child, and the next has its own copied to the end of the root.
  std::size_t choice = size;
  for (const xml::Node element : document->root().descendants()) {
    read_everything(element);
    edit(editor, element, choice++);
  }
  require_well_formed(editor.render());
  return 0;
}

}  // namespace korvelin::fuzz
