/*
 * Applies a random number of edits to one document and renders the result. Mutation lists the
 * nodes of the document and of the donor once, then each change draws a node and alters its
 * attributes, its text or its place in the tree. Edits gather in one editor while the drawn nodes
 * stay those of the document as parsed, so later changes do not see earlier ones when they read
 * names, values or attributes. Elements from the donor pass through a second editor, which takes
 * their namespace bindings along.
 */
#include "fuzz/harness/xml_mutator.h"

#include <algorithm>
#include <vector>

#include "fuzz/harness/libfuzzer.h"
#include "support/utf.h"
#include "xml/editor.h"

namespace korvelin::fuzz {
namespace {

using xml::Node;

// Several lie on either side of an integer limit, such as 2147483647 and 2147483648 for 32 signed
// bits. 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
constexpr std::string_view extreme_numbers[] = {"0",
                                                "1",
                                                "-1",
                                                "2",
                                                "9",
                                                "255",
                                                "65536",
                                                "100000",
                                                "-100000",
                                                "21600000",
                                                "2147483647",
                                                "2147483648",
                                                "-2147483648",
                                                "4294967295",
                                                "4294967296",
                                                "27273042316900",
                                                "9007199254740993",
                                                "4611686018427387904",
                                                "9223372036854775807",
                                                "-9223372036854775807",
                                                "-9223372036854775808",
                                                "18446744073709551615"};
constexpr std::string_view extreme_texts[] = {"",
                                              " ",
                                              "\n",
                                              "1e308",
                                              "-1e308",
                                              "1e-320",
                                              "NaN",
                                              "INF",
                                              "0.5",
                                              "1e30%",
                                              "-5%",
                                              "9e99in",
                                              "indefinite",
                                              "true",
                                              "😀",
                                              "rId1",
                                              "rId2",
                                              "/",
                                              "..",
                                              "../slides/slide1.xml",
                                              "/ppt/presentation.xml",
                                              "/[Content_Types].xml",
                                              "%",
                                              "phClr",
                                              "*/ w 9223372036854775807 0",
                                              "sqrt -1",
                                              "M 1e308 0 L"};

// One run of changes on one document. The node lists are never refreshed, so a node that an
// earlier change removed can be drawn again, and a copy put in is never drawn itself.
class Mutation {
 public:
  Mutation(const xml::Document& document, const xml::Document& donor, test::Dice& dice)
      : editor_(document),
        donor_(donor),
        nodes_(document.root().descendants().to_vector()),
        donated_(donor.root().descendants().to_vector()),
        dice_(dice) {}

  // Attributes come first, for three in four of the nodes that have some. A node without children
  // but with text then has its text changed half the time. What is left is a change of structure,
  // which needs a parent, as moving a node looks up the parent's name; a node without one stays as
  // it is.
  void change_something() {
    const Node node = any(nodes_);
    if (!node.attributes().empty() && !dice_.one_in(4)) {
      change_attribute(node);
    } else if (!node.first_child() && !node.text().empty() && dice_.flip()) {
      editor_.set_text(node, other_value(node.text()));
    } else if (node.parent()) {
      change_structure(node);
    }
  }

  std::string render() const { return editor_.render(); }

 private:
  // The items must not be empty, as one of them is always given. change_attribute therefore checks
  // what the donor offers before it draws from it.
  template <class Items>
  std::ranges::range_value_t<Items> any(const Items& items) {
    return items[dice_.below(std::size(items))];
  }

  // Any other node when none has the name. The draw falls on the named ones as on a list of them, which is not made.
  Node any_named(const std::vector<Node>& nodes, xml::Name name) {
    const auto is_named = [&](Node node) { return node.is(name); };
    const auto named = static_cast<std::size_t>(std::ranges::count_if(nodes, is_named));
    if (named == 0) return any(nodes);
    std::size_t draw = dice_.below(named);
    // With draw at 2, the first two named nodes count it down to 0 and the third is taken. The
    // name is tested first so that other nodes do not count, and draw is captured by reference so
    // that the count survives a copy of the predicate.
    return *std::ranges::find_if(nodes, [&](Node node) { return is_named(node) && draw-- == 0; });
  }

  std::string other_value(std::string_view value) {
    // An empty value counts as a number too, since it holds no other character.
    const bool is_number = value.find_first_not_of("-0123456789") == std::string_view::npos;
    // Changed bytes may no longer be UTF-8, so they are repaired before they go into the markup.
    if (dice_.one_in(is_number ? 12 : 3)) return utf8_lossy(mutate_bytes(value));
    // The comparison works as an exclusive or: four times in five the value gets an extreme of its
    // own kind, and otherwise one of the other kind.
    return std::string(is_number != dice_.one_in(5) ? any(extreme_numbers) : any(extreme_texts));
  }

  void change_attribute(Node node) {
    const auto offered = any_named(donated_, node.name()).attributes();
    // Half the time the attribute comes from a donor element, one of the same name if there is
    // any, so the node can gain attributes it lacked. The node's own list is not empty here, as
    // change_something has checked.
    const xml::SourceAttribute attribute = any(offered.empty() || dice_.flip() ? node.attributes() : offered);
    // A name in a namespace needs a prefix, which need not be declared at this node unless the
    // node already has the attribute.
    if (attribute.name.ns != xml::Ns::none && !node.find_attribute(attribute.name)) return;
    if (dice_.one_in(8)) return editor_.set_attribute(node, attribute.name, std::nullopt);
    editor_.set_attribute(node, attribute.name,
                          dice_.one_in(4) ? std::string(attribute.value) : other_value(attribute.value));
  }

  void change_structure(Node node) {
    constexpr std::size_t most_repeats = 40;
    // Copied only by the changes that put the node elsewhere.
    const auto copy = [node] { return xml::Element::copy_of(node); };
    // Draws 6 and 7 both fall to the graft, which makes it a quarter of these changes.
    switch (dice_.below(8)) {
      case 0:
        return editor_.remove(node);
      case 1:
        return editor_.replace_content(node, {});
      case 2:
        // Mostly one more copy; one time in four from none to 39.
        return editor_.insert_after(node, std::vector(dice_.one_in(4) ? dice_.below(most_repeats) : 1, copy()));
      case 3:
        // The copy is taken from the parsed node, not from the editor, so it can be made after the
        // removal. It goes under an element named like the old parent, where such content is
        // expected.
        editor_.remove(node);
        return editor_.append_child(any_named(nodes_, node.parent().name()), copy());
      case 4:
        // Half the time the node is put inside itself, which deepens the nesting by one level.
        return editor_.append_child(dice_.flip() ? node : any(nodes_), copy());
      case 5:
        return editor_.replace(node, donation(any_named(donated_, node.name())));
      default:
        return graft();
    }
  }

  // Puts an element of the donor under the same kind of parent as it has there.
  void graft() {
    const Node node = any(donated_);
    // An a:t that sits in an a:r of the donor goes into some a:r of the document, or into any node
    // when there is none. A node without a parent offers no such place and is passed over.
    if (node.parent()) editor_.prepend_child(any_named(nodes_, node.parent().name()), donation(node));
  }

  xml::Element donation(Node node) const { return donor_.copy_with_bindings(node); }

  xml::Editor editor_;
  // Never edited; it serves to copy elements with the namespaces they rely on.
  xml::Editor donor_;
  std::vector<Node> nodes_;
  std::vector<Node> donated_;
  test::Dice& dice_;
};

}  // namespace

std::string mutate_xml(const xml::Document& document, const xml::Document& donor, test::Dice& dice) {
  constexpr std::size_t most_changes = 24;
  Mutation mutation(document, donor, dice);
  // The inner draw sets a bound from 1 to 24 and the outer one picks from 1 up to it, so small
  // counts are the most frequent. An inner draw of 9 allows 1 to 10 changes.
  for (std::size_t left = 1 + dice.below(1 + dice.below(most_changes)); left > 0; --left) mutation.change_something();
  return mutation.render();
}

}  // namespace korvelin::fuzz
