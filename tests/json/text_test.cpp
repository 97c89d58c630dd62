/*
 * Checks that JSON text is read, refused and written as expected, and that parse and
 * parse_in_place agree. Values go through to_text to compare their written form, or are compared
 * directly where the kind of a number matters. The in-place test also looks at addresses, since
 * strings read that way may point into the caller's buffer, which must then outlive the value.
 */
#include <gmock/gmock.h>

#include "harness/printing.h"
#include "json/reader.h"
#include "json/writer.h"

namespace korvelin::json {
namespace {

using Reader = Result<Value, std::string> (*)(std::string_view);
constexpr Reader readers[] = {parse, parse_in_place};

// Compares addresses, not contents: an equal string stored elsewhere does not count.
bool lies_in(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

TEST(JsonText, ReadsAndWritesBack) {
  // Writing sorts the keys by byte, so "B" comes before "a", and the last of two equal keys wins.
  // A number stays an integer only if written as one and within 64 bits: 2^64 - 1 is kept, one
  // more becomes 1.8446744073709552e19. A result too small for a double becomes 0.0, whereas 1e999
  // is refused in the next test.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" {\"b\" : 1 ,\n\"a\":[true , false,null ],\"b\":2, \"B\":{}} ", R"({"B":{},"a":[true,false,null],"b":2})"},
      {"[2,-2,2.0,1e3,-0,0.00001,1e-7,1.5e300,1e16]", "[2,-2,2.0,1000.0,-0.0,0.00001,1e-7,1.5e300,1e16]"},
      {"[18446744073709551615,18446744073709551616]", "[18446744073709551615,1.8446744073709552e19]"},
      {"[-9223372036854775808,-9223372036854775809]", "[-9223372036854775808,-9.223372036854776e18]"},
      {R"("\u0000\u001f\n\"\\\/\ud83d\ude00я")", R"("\u0000\u001f\n\"\\/😀я")"},
      {" 7 ", "7"},
      {"null", "null"},
      {"1e-999", "0.0"},
  };
  for (const Reader read : readers) {
    for (const auto& [text, written] : cases) {
      const auto value = read(text);
      ASSERT_TRUE(value) << text << ": " << value.error();
      EXPECT_EQ(to_text(*value), written);
    }
  }
}

TEST(JsonText, RefusesWhatIsNotOneValue) {
  for (const std::string_view text : {"",
                                      " ",
                                      "{",
                                      "[1,]",
                                      "{\"a\":1,}",
                                      "{\"a\" 1}",
                                      "{1:1}",
                                      "[1 2]",
                                      "{} {}",
                                      "[]]",
                                      "[[]",
                                      "1 2",
                                      "\"a\" \"b\"",
                                      "01",
                                      "[1.]",
                                      "[-]",
                                      "[+1]",
                                      "[1e]",
                                      "1e999",
                                      "[nul]",
                                      "[truex]",
                                      "\"\\x\"",
                                      "[\"\\ud800\"]",
                                      "[\"\\udc00\"]",
                                      "\"a\nb\"",
                                      "\"\xff\"",
                                      "[1\"a\"]",
                                      "[\"a\":1]",
                                      "{\"a\":}",
                                      "{\"a\":1]",
                                      "[1}",
                                      "]",
                                      "{\"a\":\"b\":1}"}) {
    const auto value = parse(text);
    ASSERT_FALSE(value) << text;
    EXPECT_THAT(value.error(), testing::ContainsRegex("at line [0-9]+ column [0-9]+$"));
    // Compares the error texts too, so both readers must report the same position.
    EXPECT_EQ(parse_in_place(text), value);
  }
}

// Both well inside a page, where the text is read in place, and at the end of one, where it is copied.
TEST(JsonText, LeavesStringsWithoutEscapesInTheText) {
  constexpr std::size_t page = 4096;
  const std::string_view request = R"({"op":"x","data":"QUJD","n":"a\nb","list":["yz"]})";
  std::string buffer(3 * page, ' ');
  // Gives the index in the buffer at which a page ends. If the buffer starts 100 bytes into a
  // page, that is 8192 - 100 = 8092. The result lies between one and two pages, so the request
  // fits in front of it even half a page earlier.
  const std::size_t page_end = 2 * page - reinterpret_cast<std::uintptr_t>(buffer.data()) % page;
  for (const std::size_t end : {page_end - page / 2, page_end}) {
    buffer.replace(end - request.size(), request.size(), request);
    const std::string_view text = std::string_view(buffer).substr(end - request.size(), request.size());
    const auto value = parse_in_place(text);
    ASSERT_TRUE(value) << value.error();
    EXPECT_EQ(*value, parse(text).value());
    EXPECT_TRUE(lies_in(*(*value)["data"].as_string(), text));
    EXPECT_TRUE(lies_in(*(*value)["list"][0].as_string(), text));
    // The escape has to be decoded, so this string cannot be a slice of the text and only its
    // content is compared.
    EXPECT_EQ((*value)["n"].as_string(), "a\nb");

    const Value copy = Value(*value);  // which takes its own text
    // Overwriting the request shows whether the copy still points into it. The strings of value
    // do, so value must not be read after this.
    buffer.replace(end - request.size(), request.size(), request.size(), '#');
    EXPECT_EQ(copy["data"].as_string(), "QUJD");
    EXPECT_EQ(copy["list"][0].as_string(), "yz");
  }
}

TEST(JsonText, LimitsNesting) {
  // The depth counts open brackets: 127 are accepted and 128 are not. With 100000 the reader has
  // to give up at the limit, before the depth can use up the stack.
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parse(nested(127)));
  EXPECT_FALSE(parse(nested(128)));
  EXPECT_FALSE(parse(nested(100000)));
}

TEST(JsonText, StreamsBase64BetweenOtherValues) {
  Writer writer;
  writer.begin_array();
  writer.integer(-1);
  // 3000 bytes are a multiple of 3, so they encode to 4000 characters without padding, and zero
  // bits encode as 'A'.
  writer.base64(std::string(3000, '\0'));
  writer.string("end");
  writer.end_array();
  EXPECT_EQ(std::move(writer).take(), "[-1,\"" + std::string(4000, 'A') + "\",\"end\"]");
}

TEST(JsonValue, KeepsNumberKindsApart) {
  EXPECT_EQ("2"_json, 2);
  EXPECT_EQ("-2"_json, -2);
  EXPECT_NE("2.0"_json, 2);
  EXPECT_EQ("2.0"_json.as_i64(), std::nullopt);
  // This is 2^63, one more than a signed 64-bit integer holds; as_i64 gives nothing instead of
  // wrapping, and it does not convert 2.0 either.
  EXPECT_EQ("9223372036854775808"_json.as_i64(), std::nullopt);
  EXPECT_EQ(R"({"a":[0,{"b":"c"}]})"_json["a"][1]["b"], "c");
}

}  // namespace
}  // namespace korvelin::json
