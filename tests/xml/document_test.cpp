/*
 * Parses short XML strings and checks what the nodes report: byte spans, namespace bindings,
 * lookups by name and attribute values read as numbers. Literals go through parse, while strings
 * that would die before their document go through parse_owned. Lookups that find nothing give an
 * empty node or value, which the tests check as false.
 */
#include "xml/document.h"

#include <gmock/gmock.h>

namespace korvelin::xml {
namespace {

using testing::ElementsAre;

// The result is a view into the document's source and must not outlive it.
std::string_view text_at(const Document& document, Span span) {
  return document.source().substr(span.begin, span.end - span.begin);
}

TEST(Document, GivesByteSpansThatCountTheByteOrderMark) {
  const auto document = Document::parse("\xEF\xBB\xBF<r> <e  k = 'a&amp;b' ><f/></e ></r>").value();
  const Node element = document.root().first_child();
  // The mark takes three bytes, and spans are offsets into the source with those bytes included.
  EXPECT_EQ(document.root().span().begin, 3u);
  EXPECT_EQ(element.source(), "<e  k = 'a&amp;b' ><f/></e >");
  EXPECT_EQ(text_at(document, element.content_span()), "<f/>");
  EXPECT_EQ(text_at(document, element.attributes()[0].span), "k = 'a&amp;b'");
  // The value span covers the text as written, while attribute() gives it with references decoded.
  EXPECT_EQ(text_at(document, element.attributes()[0].value_span), "a&amp;b");
  EXPECT_EQ(element.attribute("k"), "a&b");
  EXPECT_EQ(element.parent(), document.root());
  EXPECT_TRUE(element.first_child().is_self_closing());
  EXPECT_EQ(document.root().text(), " ");
}

TEST(Document, ListsBindingsNearestFirst) {
  const auto document = Document::parse("<r xmlns:a='1' xmlns:b='2'><e xmlns='3' xmlns:a='4'/></r>").value();
  // The inner a='4' hides the outer a='1', and b is inherited from the root.
  EXPECT_THAT(document.root().first_child().bindings(),
              ElementsAre(Binding{"", "3"}, Binding{"a", "4"}, Binding{"b", "2"}));
}

TEST(Document, RefusesDocumentTypesAndDeepNesting) {
  EXPECT_FALSE(Document::parse("<!DOCTYPE r><r/>"));
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text = "<e>" + text + "</e>";
    return Document::parse_owned(text);
  };
  // The limit is inclusive: 256 open elements pass and one more is refused.
  EXPECT_TRUE(nested(256));
  EXPECT_FALSE(nested(257));
}

TEST(Node, FindsByNamespaceWhateverThePrefix) {
  const auto document =
      Document::parse_owned("<s xmlns:d='" + std::string(uri_of(Ns::a)) + "' xmlns:q='" + std::string(uri_of(Ns::r)) +
                            "'><ln/><g><d:blip q:embed='x'/></g>text<d:ln w='1'/><d:ln w='2'/></s>");
  const Node root = document->root();
  EXPECT_EQ(root.child(a::ln).integer("w"), 1);
  EXPECT_EQ(root.child(a::ln).next_sibling().integer("w"), 2);
  EXPECT_EQ(root.child_named("ln"), root.first_child());
  EXPECT_EQ(root.children(a::ln).count(), 2u);
  // Text counts too: five elements and one text node, without the root itself.
  EXPECT_EQ(root.descendants().count(), 6u);
  EXPECT_FALSE(root.child(a::blip));
  EXPECT_EQ(root.find(a::blip).attribute(r::embed), "x");
  EXPECT_FALSE(root.find(a::blip).attribute("embed"));
  // The names form a path. The root has no direct blip, so the first step yields an empty node,
  // and the later calls on it stay empty.
  EXPECT_FALSE(root.child(a::blip, a::ln).parent().find(a::ln).integer("w"));
}

TEST(Node, ReadsNumbersStrictly) {
  const auto with_value = [](std::string text) { return Document::parse_owned("<e v='" + text + "'/>").value(); };
  EXPECT_EQ(with_value("+5").root().integer("v"), 5);
  EXPECT_EQ(with_value("-9223372036854775808").root().integer("v"), INT64_MIN);
  for (const char* text : {"", "+", "+-1", " 5", "5 ", "5.0", "1e3", "9223372036854775808", "75%"}) {
    EXPECT_FALSE(with_value(text).root().integer("v")) << text;
  }
  // Percentages are in thousandths of a percent: 75% gives 75 * 1000, and a plain 75000 is taken
  // as already scaled.
  EXPECT_EQ(with_value("75%").root().percentage("v"), 75000);
  EXPECT_EQ(with_value("-12.5%").root().percentage("v"), -12500);
  EXPECT_EQ(with_value("75000").root().percentage("v"), 75000);
  EXPECT_FALSE(with_value("TRUE").root().is_true("v"));
}

}  // namespace
}  // namespace korvelin::xml
