/*
 * Checks the building of markup and the patching of a parsed document. Fragment wraps markup in a
 * declared root and is itself the editor under test: nodes taken from the source stay usable while
 * edits pile up, and result() renders them, parses the output again and cuts out what lies inside
 * the root. The expected strings are exact to the byte, since whatever an edit does not touch must
 * keep its blanks and quotes.
 */
#include "xml/editor.h"

#include <gtest/gtest.h>

#include "support/text.h"

namespace korvelin::xml {
namespace {

// Begins with a blank, so declarations can follow a tag name or each other directly.
std::string declaration(std::string_view prefix, Ns ns) { return concat({" xmlns:", prefix, "=\"", uri_of(ns), "\""}); }

// An editor over markup inside a root with the given declarations.
class Fragment : public Editor {
 public:
  explicit Fragment(std::string_view markup,
                    const std::string& declarations = declaration("p", Ns::p) + declaration("a", Ns::a))
      : Editor(Document::parse_owned(concat({"<root", declarations, ">", markup, "</root>"})).value()) {}

  Node top() const { return root().first_child(); }

  std::string result() const {
    const std::string text = render();
    EXPECT_TRUE(Document::parse(text)) << text;
    // The offset comes from the source but is used on the rendered text. This holds as long as a
    // test leaves the root's own start tag unedited; the last opening bracket then belongs to the
    // root's end tag.
    const auto begin = root().content_span().begin;
    return text.substr(begin, text.rfind('<') - begin);
  }
};

TEST(Markup, LeavesOutWhatIsAbsentAndEscapesTheRest) {
  // An empty optional and when(false) drop the attribute, but a plain false is written as 0. An
  // empty Element and a wrap around nothing vanish, whereas text_element keeps its tags even for
  // empty text.
  const Element made =
      element(a::r, {{"n", -5}, {"none", std::optional<int>()}, {"on", when(true)}, {"off", when(false)}, {"b", false}},
              Element(), wrap(a::rPr, {}), text_element(a::t, ""), val_element(a::alpha, "<\t\n\r'>"),
              text_element(a::t, "&\"\t\n\r\vé\xEF\xBF\xBF"));
  // Tabs and line feeds become references in attribute values, where a reader would turn them into
  // blanks, and stay as they are in text. Carriage returns are escaped in both, and characters
  // that XML does not allow turn into U+FFFD.
  EXPECT_EQ(to_string(made),
            "<a:r n=\"-5\" on=\"1\" b=\"0\"><a:t></a:t><a:alpha val=\"&lt;&#9;&#10;&#13;&apos;&gt;\"/>"
            "<a:t>&amp;&quot;\t\n&#13;\uFFFDé\uFFFD</a:t></a:r>");
}

TEST(Markup, LiteralsKeepTheirForm) {
  const std::string text =
      "<mc:Choice Requires=\"p14\"" + declaration("p14", Ns::p14) + " x=\"1\"><a:t></a:t><p14:fade/></mc:Choice>";
  EXPECT_EQ(to_string(literal(text)), text);
}

TEST(Markup, ASourceElementCanBeChangedAndKeepsWhatIsForeign) {
  const Fragment source("<a:rPr x:k='1' b='1' i='1'><a:noFill/><a:latin  x:y='2'/></a:rPr>",
                        declaration("a", Ns::a) + " xmlns:x='urn:x' xmlns:unused='urn:u'");
  Element properties = Element::from(source.top());
  properties.set("b", std::nullopt)
      .set("i", 0)
      .set("sz", 100)
      .set_child(Element(a::solidFill))
      .set_child(Element(a::ln));
  // Setting solidFill removes noFill, its alternative, and ln goes ahead of the fill although it
  // was set later. Only the declaration in use, x, survives, and the untouched latin child keeps
  // its double blank and single quotes.
  EXPECT_EQ(to_string(properties),
            "<a:rPr xmlns:x=\"urn:x\" x:k=\"1\" i=\"0\" sz=\"100\"><a:ln/><a:solidFill/><a:latin  x:y='2'/></a:rPr>");
}

// A copy takes a new name in its own prefix, whether it closes itself or not; alternate content, which is known by the
// name of its content, keeps its own.
TEST(Markup, ACopyKeepsItsFormButForItsName) {
  const Fragment source(
      "<x:rPr  sz='2800'><a:latin typeface='x'/></x:rPr ><a:rPr b='1' /><p:sld><mc:AlternateContent><mc:Choice "
      "Requires='p14'><p:transition/></mc:Choice></mc:AlternateContent></p:sld>",
      declaration("a", Ns::a) + declaration("x", Ns::a) + declaration("p", Ns::p) + declaration("mc", Ns::mc));
  const auto renamed = [](Node node, Name name) { return to_string(Element::copy_of(node).rename(name)); };
  const Node sized = source.top();
  // The copy has to declare x, which its name uses, and the end tag is renamed along with its
  // trailing blank.
  EXPECT_EQ(renamed(sized, a::endParaRPr),
            "<x:endParaRPr" + declaration("x", Ns::a) + "  sz='2800'><a:latin typeface='x'/></x:endParaRPr >");
  EXPECT_EQ(renamed(sized.next_sibling(), a::endParaRPr), "<a:endParaRPr b='1' />");
  const Node alternate = sized.next_sibling().next_sibling().first_child();
  EXPECT_EQ(renamed(alternate, p::timing), to_string(Element::copy_of(alternate)));
}

TEST(Editor, PatchesOneAttributeAndNothingElse) {
  Fragment editor("<a:pPr  lvl='1' algn='a&amp;b' rtl='0' />");
  editor.set_attribute(editor.top(), "algn", "a&b");
  // The value already reads a&b once its reference is decoded, so setting it again records no
  // edit.
  EXPECT_TRUE(editor.empty());
  editor.set_attribute(editor.top(), "marL", 1);
  editor.set_attribute(editor.top(), "marR", 2);
  editor.set_attribute(editor.top(), "marL", 3);
  editor.set_attribute(editor.top(), "lvl", std::nullopt);
  editor.set_attribute(editor.top(), "rtl", "<");
  // New attributes stand right after the tag name in the order first set, and the second marL
  // replaces the first in its place. The value of rtl changes inside its own single quotes.
  EXPECT_EQ(editor.result(), "<a:pPr marL=\"3\" marR=\"2\"  algn='a&amp;b' rtl='&lt;' />");
}

TEST(Editor, OpensASelfClosingElementOnceAndKeepsSchemaOrder) {
  Fragment editor("<p:spPr/>");
  editor.set_child(editor.top(), Element(a::effectLst));
  editor.set_attribute(editor.ensure_child(editor.top(), a::ln), "w", 1);
  editor.set_child(editor.top(), Element(a::noFill));
  editor.set_attribute(editor.top(), "bwMode", "auto");
  // Finds the ln added above, although it is not in the source, so w and round end up in one
  // element.
  editor.set_child(editor.ensure_child(editor.top(), a::ln), Element(a::round));
  // Replaces the noFill that is still only a pending insertion.
  editor.set_child(editor.top(), Element(a::solidFill));
  editor.prepend_child(editor.top(), Element(a::xfrm));
  EXPECT_EQ(editor.result(),
            "<p:spPr bwMode=\"auto\"><a:xfrm/><a:solidFill/><a:ln w=\"1\"><a:round/></a:ln><a:effectLst/></p:spPr>");
}

TEST(Editor, WhatItAddsInOneGoStaysWhereTargetsPointWhenSomeOfItGoes) {
  Fragment editor("<e/>");
  editor.append_child(editor.top(), {Element(a::ext), Element(a::t), Element(a::ln)});
  // The target points at the third of three elements added together. Removing the first must not
  // shift it, or w would land on the wrong element.
  const Target line = editor.ensure_child(editor.top(), a::ln);
  editor.remove_child(editor.top(), a::ext);
  editor.set_attribute(line, "w", 1);
  EXPECT_EQ(editor.result(), "<e><a:t/><a:ln w=\"1\"/></e>");
}

TEST(Editor, SetsAChildInPlaceOfItsAlternative) {
  Fragment editor("<p:spPr> <a:gradFill/> <a:effectDag/> <a:extLst/> </p:spPr>");
  editor.set_child(editor.top(), Element(a::noFill));
  editor.set_child(editor.top(), Element(a::ln));
  // The name given is effectLst, but what goes is effectDag, its alternative.
  editor.remove_alternatives(editor.top(), a::effectLst);
  EXPECT_EQ(editor.result(), "<p:spPr> <a:noFill/> <a:ln/> <a:extLst/> </p:spPr>");
}

TEST(Editor, AlternateContentStandsWhereItsContentWould) {
  Fragment editor("<p:sld><mc:AlternateContent><mc:Choice><p:transition/></mc:Choice></mc:AlternateContent></p:sld>",
                  declaration("p", Ns::p) + declaration("mc", Ns::mc));
  // The wrapper is ordered as the transition inside it, so clrMapOvr goes before it, and setting a
  // transition then replaces the wrapper as a whole.
  editor.set_child(editor.top(), Element(p::clrMapOvr));
  editor.set_child(editor.top(), Element(p::transition));
  EXPECT_EQ(editor.result(), "<p:sld><p:clrMapOvr/><p:transition/></p:sld>");
}

TEST(Editor, BindsThePrefixesOfWhatItInserts) {
  Fragment editor("<e/>", declaration("d", Ns::a) + " xmlns:r='urn:taken'");
  editor.append_child(editor.top(), element(p::blipFill, element(a::blip, {{r::embed, "x"}})));
  editor.set_attribute(editor.top(), p14::dur, 1);
  // The prefix d already stands for the namespace of blip and is reused. The prefix r is taken by
  // another URI, so r1 is made up instead, and each new declaration goes on the element that needs
  // it.
  EXPECT_EQ(editor.result(), "<e" + declaration("p14", Ns::p14) + " p14:dur=\"1\"><p:blipFill" +
                                 declaration("p", Ns::p) + declaration("r1", Ns::r) +
                                 "><d:blip r1:embed=\"x\"/></p:blipFill></e>");
}

TEST(Editor, MovesAnElementWithItsEditsAndBindings) {
  Fragment editor("<g xmlns:x='urn:x'><x:e/></g><h/>");
  const Node moved = editor.top().first_child();
  editor.set_attribute(moved, "k", 1);
  editor.set_text(moved, "t");
  // The copy is made before its source is removed and takes the pending attribute and text with
  // it. It also declares x itself, because the declaration on g goes away with g.
  editor.insert_after(editor.top().next_sibling(), editor.copy(moved));
  editor.remove(editor.top());
  EXPECT_EQ(editor.result(), "<h/><x:e xmlns:x=\"urn:x\" k=\"1\">t</x:e>");
}

}  // namespace
}  // namespace korvelin::xml
