// The reader against expat: the same verdict, and the same elements, attributes and text.
#include <expat.h>
#include <gtest/gtest.h>

#include <random>

#include "tests/xml/sample_parts.h"
#include "xml/document.h"

namespace korvelin::xml {
namespace {

// Not a character of XML, so no namespace URI holds it.
constexpr char separator = '\1';

// Writes the parse as one string that describe reproduces on the other side, so comparing the
// strings compares elements, attributes and text at once.
std::optional<std::string> content_by_expat(std::string_view text) {
  std::string content;
  // Expat hands out a name as its URI, the separator and the local part, or as the local part
  // alone when it has no namespace. The encoding given here overrides the one the document
  // declares.
  XML_Parser parser = XML_ParserCreateNS("UTF-8", separator);
  // The handlers are plain function pointers and cannot capture, so the output string reaches them
  // through the user data.
  XML_SetUserData(parser, &content);
  XML_SetElementHandler(
      parser,
      [](void* out, const char* name, const char** attributes) {
        auto& content = static_cast<std::string*>(out)->append("<").append(name);
        // Names and values alternate in one array that ends with a null pointer.
        for (; *attributes; attributes += 2)
          content.append(" ").append(attributes[0]).append("=").append(attributes[1]);
        content += '>';
      },
      [](void* out, const char*) { static_cast<std::string*>(out)->append("</>"); });
  // Expat may deliver a run of text in several pieces, and appending them makes the split
  // invisible.
  XML_SetCharacterDataHandler(
      parser, [](void* out, const char* data, int size) { static_cast<std::string*>(out)->append(data, size); });
  const bool accepted = XML_Parse(parser, text.data(), static_cast<int>(text.size()), true) == XML_STATUS_OK;
  XML_ParserFree(parser);
  // The handlers may have written content before an error was met, and a refused document must not
  // return that.
  return accepted ? std::optional(content) : std::nullopt;
}

// Looked up by the prefix as written, which tells whether the reader resolved the namespace it names.
std::string_view namespace_of(Node element, const SourceAttribute& attribute) {
  // Attribute spans count from the start of the document but source() starts at the element, hence
  // the subtraction.
  const std::string_view written = element.source().substr(attribute.span.begin - element.span().begin);
  const std::string_view prefix = written.substr(0, written.find(':'));
  // Bindings come nearest first, so the first match is the one in force.
  for (const Binding& binding : element.bindings()) {
    if (binding.prefix == prefix) return binding.uri;
  }
  // The prefix xml is bound without a declaration. The question mark stands for a prefix that
  // could not be resolved, so that the comparison with expat fails.
  return prefix == "xml" ? uri_of(Ns::xml) : "?";
}

void describe(Node node, std::string& content) {
  if (!node.is_element()) {
    content += node.text();
    return;
  }
  content.append("<").append(node.namespace_uri());
  // Leaves the separator out for names without a namespace, as expat does.
  if (node.ns() != Ns::none) content += separator;
  content += node.local_name();
  for (const SourceAttribute& attribute : node.attributes()) {
    content += ' ';
    if (attribute.name.ns != Ns::none) {
      const std::string_view uri = namespace_of(node, attribute);
      // For a namespace outside the known ones the enumeration has no URI to compare, so the check
      // passes and the string comparison decides.
      EXPECT_TRUE(attribute.name.ns == Ns::other || uri == uri_of(attribute.name.ns)) << uri;
      content.append(uri) += separator;
    }
    content.append(attribute.name.local).append("=").append(attribute.value);
  }
  content += '>';
  for (const Node child : node.content()) describe(child, content);
  content += "</>";
}

std::optional<std::string> content_by_reader(std::string_view text) {
  const auto document = Document::parse(text);
  if (!document) return std::nullopt;
  std::string content;
  describe(document->root(), content);
  return content;
}

// The text must not be empty, since the position is taken modulo its size. The generator is passed
// by reference so that successive calls go on to new mutations.
void expect_agreement_on_mutations(const std::string& text, int count, std::mt19937& random) {
  constexpr std::string_view insertions[] = {"<",
                                             ">",
                                             "&",
                                             "\"",
                                             "'",
                                             "/",
                                             ":",
                                             "=",
                                             " ",
                                             "\r\n",
                                             "\r",
                                             "\t",
                                             "\v",
                                             "]]>",
                                             "--",
                                             "?",
                                             "!",
                                             "é",
                                             "\xC3",
                                             "\xEF\xBF\xBF",
                                             "&#x41;",
                                             "&#0;",
                                             "&#13;",
                                             "&lt;",
                                             "&nbsp;",
                                             "<!-- c -->",
                                             "<?p i?>",
                                             "<![CDATA[<\r\n]]>",
                                             " xmlns=''",
                                             " xmlns:a=''",
                                             " a:x='1'",
                                             " id='1'",
                                             " xml:space='preserve'",
                                             "<x/>"};
  for (int i = 0; i < count; ++i) {
    std::string mutated = text;
    const std::size_t at = random() % text.size();
    const std::size_t erased = random() % 3;
    // With erased at 0 the piece is inserted, at 1 it replaces one byte, and at 2 two bytes go and
    // nothing comes in. Cuts fall on bytes, so they can split a character and test invalid UTF-8
    // as well.
    mutated.replace(at, erased, erased == 2 ? "" : insertions[random() % std::size(insertions)]);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(content_by_reader(mutated), content_by_expat(mutated)) << mutated;
  }
}

TEST(AgainstExpat, EveryConstructAndItsMutations) {
  const std::string text =
      "<?xml version='1.0' encoding=\"UTF-8\" standalone='yes'?>\r\n<!-- head --><?pi data?>"
      "<a:r xmlns:a='urn:a' xmlns='urn:d' xmlns:b='urn:a' id=\"x\ty\r\n&#10;'\" a:k='&quot;'>one&amp;<![CDATA[<]]]>"
      "two<!-- c -->\r\n<e b:x='1'/><имя xmlns=''>]&#x1F600;</имя ></a:r>\n<!-- tail -->";
  // Two refusals would compare equal, so the text must first be shown to be accepted.
  ASSERT_TRUE(content_by_reader(text));
  EXPECT_EQ(content_by_reader(text), content_by_expat(text));
  // A fixed seed gives the same mutations in each run, so a failure can be repeated.
  std::mt19937 random(1);
  expect_agreement_on_mutations(text, 20000, random);
}

// Plain runs are passed a word at a time: each byte that ends one, or that only the byte-wise reading takes, at each
// place of a word, in a value between either quote and in text.
TEST(AgainstExpat, LongRunsEndedAtEachPlace) {
  for (const std::string_view sign : {"<", "&amp;", "\"", "'", "]", "]]>", "\t", "\r\n", "\x7F", "é", "\x01"}) {
    // Positions 0 to 16 in a run of 24 cover two stretches of eight bytes and the start of a
    // third, with plain bytes left after the sign.
    for (std::size_t at = 0; at <= 16; ++at) {
      std::string run(24, 'x');
      run.insert(at, sign);
      for (const std::string_view quote : {"\"", "'"}) {
        const std::string text = "<a v=" + std::string(quote) + run + std::string(quote) + ">" + run + "</a>";
        EXPECT_EQ(content_by_reader(text), content_by_expat(text)) << text;
      }
    }
  }
}

TEST(AgainstExpat, SamplePartsAndTheirMutations) {
  SKIP_WITHOUT_SAMPLES();
  constexpr std::size_t largest_mutated = 4000;
  std::mt19937 random(2);
  const auto parts = test::sample_xml_parts();
  // Without this a sample set that failed to load would pass with nothing compared.
  ASSERT_GT(parts.size(), 1000u);
  for (const std::string& part : parts) {
    ASSERT_EQ(content_by_reader(part), content_by_expat(part));
    // An empty part would mean a division by zero in the choice of position, and the size limit
    // keeps the repeated parsing short.
    if (!part.empty() && part.size() < largest_mutated) expect_agreement_on_mutations(part, 3, random);
  }
}

}  // namespace
}  // namespace korvelin::xml
