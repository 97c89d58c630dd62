/*
 * Checks that the model is read from JSON and written back with exact texts, error messages
 * included. Most tests are tables of cases that go through one helper, which reads a value as a
 * given type and returns either its new JSON or the error. The others start from a stored deck and
 * use the round trip to test copying, sharing and comparison. Objects, arrays and tagged values
 * follow rules of their own, so the same type can appear in several tables.
 */
#include "model/json.h"

#include <gtest/gtest.h>

#include <limits>

#include "harness/printing.h"
#include "harness/samples.h"
#include "json/reader.h"
#include "model/lookup.h"

namespace korvelin {
namespace {

template <class T>
std::string text_of(const T& value) {
  // take is called on an rvalue, so the writer gives up its text and must not be used afterwards.
  json::Writer out;
  json::write(out, value);
  return std::move(out).take();
}

// What the JSON is written back as, or the error.
template <class T>
std::string reread(std::string_view text) {
  // Only errors from reading the type come back as text. The result of parsing is unwrapped
  // unchecked, so a case has to be well-formed JSON.
  const auto value = json::read<T>(json::parse(text).value());
  return value ? text_of(*value) : value.error();
}

// A plain function pointer stands for the type to read, so cases for different types fit in one
// list.
struct Case {
  std::string (*reread)(std::string_view);
  std::string json;
  std::string expected;
};

void check(std::initializer_list<Case> cases) {
  for (const auto& [reread, json, expected] : cases) EXPECT_EQ(reread(json), expected) << json;
}

// Members without the surrounding braces, to be spliced into the JSON of an element. The transform
// is in array form: x, y, width, height and rotation.
const std::string box = R"("id":"e","transform":[0,0,1,1,0])";

std::string opaque(const std::string& members) { return R"({"kind":"opaque",)" + box + "," + members + "}"; }

// The file is read anew on each call, so a test may change its value without affecting another.
json::Value full_deck() {
  return json::parse(test::read_file(test::project_path("tests/model/full_deck.json"))).value();
}

TEST(ModelJson, DeckWithEveryMemberIsWrittenBackUnchangedWithSortedKeys) {
  const auto deck = json::read<Deck>(full_deck());
  ASSERT_TRUE(deck) << deck.error();
  // Members equal to their default can be left out on writing, so the stored deck must hold a
  // different value for them or the texts would not match. A new member is covered here only once
  // the file contains it.
  EXPECT_EQ(text_of(*deck), json::to_text(full_deck()));
  EXPECT_TRUE(json::read<Deck>(json::to_value(*deck)) == deck);
}

TEST(ModelJson, ADeckGivenOtherSlidesKeepsEveryOtherMember) {
  const Deck deck = json::read<Deck>(full_deck()).value();
  EXPECT_TRUE(with_slides(deck, deck.slides) == deck);
  const Deck bare = with_slides(deck, {});
  EXPECT_TRUE(bare.slides.empty());
  // The slides pass through a deck without any and come back. A member that with_slides forgets is
  // lost on the way and missing from the text.
  EXPECT_EQ(text_of(with_slides(bare, deck.slides)), json::to_text(full_deck()));
}

TEST(ModelJson, EditingACopyOfADeckLeavesTheRestShared) {
  const Deck deck = json::read<Deck>(full_deck()).value();
  Deck copy = deck;
  // edit() is called at each shared level on the way down to the glow. The checks below want the
  // original unchanged, and the neighbouring element and the table styles still shared between the
  // two decks.
  copy.slides[0].edit().elements[0].edit().as<Figure>()->effects.edit().glow.reset();
  EXPECT_EQ(json::to_value(deck), full_deck());
  EXPECT_FALSE(copy == deck);
  EXPECT_TRUE(same(copy.slides[0]->elements[1], deck.slides[0]->elements[1]));
  EXPECT_TRUE(same(copy.table_styles, deck.table_styles));
}

TEST(ModelJson, MembersWithoutAFormDoNotMakeFormsDiffer) {
  const Deck deck = json::read<Deck>(full_deck()).value();
  Deck copy = deck;
  // The text colour counts for == but not for same_form, in a layout as well as in a master's
  // placeholder. The font size set further down counts for both.
  copy.layouts[0].edit().text_color = "#FF0000";
  copy.masters[0].edit().placeholders[0].text_color = "#FF0000";
  EXPECT_FALSE(copy.layouts == deck.layouts);
  EXPECT_TRUE(same_form(copy.layouts, deck.layouts));
  EXPECT_TRUE(same_form(copy.masters, deck.masters));
  copy.masters[0].edit().placeholders[0].font_size = 9;
  EXPECT_FALSE(same_form(copy.masters, deck.masters));
}

// A string or a flag changed, a list emptied, or the first flag of an object changed.
json::Value altered(const json::Value& value) {
  // Numbers and null have no branch and would reach the dereference of as_object below, so the
  // caller may pass only strings, flags, arrays and objects. An empty array, or an object without
  // a flag, comes back unchanged.
  if (value.is_string()) return std::string(*value.as_string()) + "x";
  if (value.is_bool()) return !*value.as_bool();
  if (value.kind() == json::Kind::array) return json::Array{};
  json::Value changed = value;
  // The loop runs over the original while the copy is changed, and stops after the first flag.
  for (const auto& [key, member] : *value.as_object()) {
    if (!member.is_bool()) continue;
    (*changed.as_object())[key] = !*member.as_bool();
    break;
  }
  return changed;
}

// Both compare member by member, so each member of the full slide has to make them differ.
TEST(ModelJson, SlideComparisonsLookAtEveryMember) {
  const json::Value full = full_deck()["slides"][0];
  const Slide slide = json::read<Slide>(full).value();
  // Members that do not affect how the slide looks. A new member of that sort has to be added
  // here, or the last check of the loop fails for it.
  constexpr std::string_view undrawn[] = {"notes", "comments", "animations", "transition", "hidden"};
  for (const auto& [key, value] : *full.as_object()) {
    json::Value changed = full;
    // Erasing is tried first and makes an optional member fall back to its default, so the stored
    // slide must hold something else there. If the slide cannot be read without the member, it is
    // required and gets an altered value instead.
    changed.as_object()->erase(key);
    if (!json::read<Slide>(changed)) (*changed.as_object())[key] = altered(value);
    const auto other = json::read<Slide>(changed);
    ASSERT_TRUE(other && !(*other == slide)) << key;
    // Holds for one key only: the two slides may count as equal but for their elements just when
    // the elements are what was changed.
    EXPECT_EQ(same_but_for_elements(slide, *other), key == "elements") << key;
    EXPECT_EQ(looks_the_same(slide, *other), contains(undrawn, key)) << key;
  }
}

TEST(ModelJson, DefaultsAreFilledInAndLeftOut) {
  // Being left out depends on the member: null is written for an element's `fill` and `groupId`
  // but dropped for a cell's `gridSpan`. Names that the type does not know, such as `x` on an
  // element or on "close", are ignored here. In the array for ShowSettings the missing fifth
  // member gets its default. A variant without content may be given as {"small":null} and is
  // written as "small".
  check({
      {reread<Element>, R"({"kind":"shape","preset":"rect","text":"","align":"left","flipH":false,"x":1,)" + box + "}",
       R"({"fill":null,"groupId":null,"id":"e","kind":"shape","preset":"rect","text":"",)"
       R"("transform":{"height":1,"rotation":0.0,"width":1,"x":0,"y":0}})"},
      {reread<ShowSettings>, "[true,false,true,false]",
       R"({"loop":false,"showAnimation":false,"showMediaControls":true,"showNarration":true,"useTimings":true})"},
      {reread<ChartLayer>, R"(["pie",[]])", R"({"gap":150,"kind":"pie","series":[]})"},
      {reread<TableCell>, R"({"text":"","borders":{},"gridSpan":null})", R"({"text":""})"},
      {reread<TextRun>, R"({"text":"a","size":18,"cap":{"small":null}})", R"({"cap":"small","size":18.0,"text":"a"})"},
      {reread<Hyperlink>, R"(["jump","next"])", R"({"jump":"next","kind":"jump"})"},
      {reread<PathCommand>, R"({"op":"close","x":1})", R"({"op":"close"})"},
      {reread<OpaqueReason>, R"(["noDrawing",null])", R"({"kind":"noDrawing"})"},
  });
  // JSON has no infinity, so it is written as null.
  EXPECT_EQ(text_of(SlideShare{std::numeric_limits<double>::infinity(), 1}), R"({"x":null,"y":1.0})");
}

TEST(ModelJson, ErrorsNameWhatWasFoundAndWhatWasExpected) {
  // "invalid type" means the wrong kind of value, "invalid value" a number of the right kind but
  // out of range: 256 is one too many for u8, and 9223372036854775808 one too many for i64. A
  // float is refused for an integer even when it is whole, as 3.0 is. The texts are compared
  // letter by letter, so backticks, quotes and the order of the names listed are part of what is
  // checked.
  check({
      {reread<Slide>, "7", "invalid type: integer `7`, expected struct Slide"},
      {reread<Section>, R"({"slideIds":null})", "invalid type: unit value, expected a sequence"},
      {reread<Section>, R"({"name":true})", "invalid type: boolean `true`, expected a string"},
      {reread<Section>, R"({"slideIds":[]})", "missing field `id`"},
      {reread<Transform>, R"({"x":3.0,"rotation":"a\"b"})", R"(invalid type: string "a\"b", expected f64)"},
      {reread<PageSize>, "[3.0,1]", "invalid type: floating point `3.0`, expected i64"},
      {reread<PageSize>, "[9223372036854775808]", "invalid value: integer `9223372036854775808`, expected i64"},
      {reread<TextColumns>, "[256,0]", "invalid value: integer `256`, expected u8"},
      {reread<ParagraphRange>, "[-1,0]", "invalid value: integer `-1`, expected u32"},
      {reread<ShowRange>, "[{},0]", "invalid type: map, expected usize"},
      {reread<CustomShow>, "[[]]", "invalid type: sequence, expected u64"},
      {reread<ThemeFontSlot>, R"("Major")", "unknown variant `Major`, expected `major` or `minor`"},
      {reread<ChartLegend>, "{}", "invalid value: map, expected map with a single key"},
      {reread<ChartLegend>, R"({"top":1})", "invalid type: integer `1`, expected unit"},
      {reread<TextSpacing>, "[12]", "data did not match any variant of untagged enum TextSpacing"},
      {reread<PatternFill>, R"({"":1})",
       "unknown field ``, expected one of `preset`, `foreground`, `background`, `foregroundAlpha`, `backgroundAlpha`, "
       "`foregroundTheme`, `backgroundTheme`"},
      {reread<PathCommand>, R"({"op":"move","x":1,"y":1,"z":1})", "unknown field `z`, expected `x` or `y`"},
      {reread<PathCommand>, R"({"op":1})", "invalid type: integer `1`, expected variant identifier"},
      {reread<Element>, "[]", "missing field `kind`"},
      {reread<Element>, "true", "invalid type: boolean `true`, expected internally tagged enum Element"},
      {reread<BackgroundGradient>, "[0,true,[]]", "invalid type: sequence, expected struct BackgroundGradient"},
      {reread<BackgroundGradient>, R"({"angle":"","path":1})",
       "invalid type: integer `1`, expected struct GradientPath"},
      {reread<OpaqueReason>, R"({"kind":"chartKind"})", "missing field `value`"},
      {reread<OpaqueReason>, R"(["noDrawing"])", "invalid length 1, expected adjacently tagged enum OpaqueReason"},
      {reread<OpaqueReason>, R"({"kind":"noPreview","value":0})",
       "invalid type: integer `0`, expected unit variant OpaqueReason::NoPreview"},
  });
}

TEST(ModelJson, ShortArraysReportTheFirstPositionWithoutADefault) {
  // The length reported is the index of the first missing member that has no default, not the
  // number of entries given. For a slide, position 0 may be absent but position 1, the id, may
  // not, so an empty array reports length 1. The deck row gives three entries and reports 5, since
  // positions 3 and 4 have defaults. For a hyperlink the tag is not counted: after "url" nothing
  // is left, so the length is 0.
  check({
      {reread<Slide>, "[]", "invalid length 1, expected struct Slide with 14 elements"},
      {reread<Deck>, R"(["d","t",[1,2]])", "invalid length 5, expected struct Deck with 19 elements"},
      {reread<Placeholder>, R"([0,"title",null])", "invalid length 3, expected struct Placeholder with 7 elements"},
      {reread<Element>, R"(["shape","e","rect",[0,0,1,1,0],null])",
       "invalid length 16, expected struct ShapeElement with 33 elements"},
      {reread<Element>, R"(["text","e",[0,0,1,1,0],null,""])",
       "invalid length 7, expected struct TextElement with 32 elements"},
      {reread<Element>, R"(["picture","e",[0,0,1,1,0],"m"])",
       "invalid length 5, expected struct PictureElement with 22 elements"},
      {reread<ChartView>, R"(["pie",[],[]])", "invalid length 8, expected struct ChartView with 29 elements"},
      {reread<Hyperlink>, R"(["url"])", "invalid length 0, expected struct variant Hyperlink::Url with 1 element"},
      {reread<PictureRecolor>, R"({"duotone":["a"]})", "invalid length 1, expected an array of length 2"},
  });
}

// The theme references that a colour keeps beside it are members of the object form alone: an array holds the members
// that stored data have always held there, and is counted by them.
TEST(ModelJson, ArraysHoldNoThemeReferences) {
  // A transition in object form, spliced into the array of a slide below. It lacks three members,
  // which come back as null in the expected text.
  const std::string transition = R"({"kind":"fade","duration":1,"soundLoop":false,"advanceOnClick":true})";
  // PatternFill shows the rule: as an object it knows seven names, two of them theme references,
  // but its array has five positions. Six entries are therefore too many, even when the last are
  // null, and the error gives the number supplied. With two entries the message gives the missing
  // position, 2, and the full count, 5. Where a row succeeds, the values must land on the members
  // that follow when the references are skipped, as 40 does on `backgroundAlpha` of the slide and
  // on `lineAlpha` of the picture.
  check({
      {reread<PictureRecolor>, "[false,null,null,20.0]", R"({"contrast":20.0})"},
      {reread<PictureRecolor>, R"([true,["#000000","#FFFFFF"],10])",
       R"({"brightness":10.0,"duotone":["#000000","#FFFFFF"],"grayscale":true})"},
      {reread<PictureRecolor>, "[false,null,null,null,null,null]",
       "invalid length 6, expected fewer elements in array"},
      {reread<PictureFill>, R"(["m",null,null,null,null,["#000000","#FFFFFF"]])",
       R"({"duotone":["#000000","#FFFFFF"],"mediaId":"m"})"},
      {reread<PictureFill>, R"(["m",null,null,null,null,null,null])",
       "invalid length 7, expected fewer elements in array"},
      {reread<PictureFill>, "[]", "invalid length 0, expected struct PictureFill with 6 elements"},
      {reread<ShapeShadow>, R"(["outer"])", "invalid length 2, expected struct ShapeShadow with 9 elements"},
      {reread<ShapeShadow>, R"(["outer",null,"#000000",40,5,3,90,null,null,null])",
       "invalid length 10, expected fewer elements in array"},
      {reread<ShapeGlow>, R"(["#FF0000",50,6,null])", "invalid length 4, expected fewer elements in array"},
      {reread<FillOverlay>, R"(["over",null,null,null,null])", "invalid length 5, expected fewer elements in array"},
      {reread<FillOverlay>, "[]", "invalid length 0, expected struct FillOverlay with 4 elements"},
      {reread<GradientStop>, R"([0.5,"#000000",40])", R"({"alpha":40,"color":"#000000","position":0.5})"},
      {reread<GradientStop>, "[0]", "invalid length 1, expected struct GradientStop with 3 elements"},
      {reread<PatternFill>, R"(["pct5","#000000","#FFFFFF",40,null,null])",
       "invalid length 6, expected fewer elements in array"},
      {reread<PatternFill>, R"(["pct5","#000000"])", "invalid length 2, expected struct PatternFill with 5 elements"},
      {reread<ChartSeries>, R"(["S",null,[1,2]])", R"({"name":"S","values":[1.0,2.0]})"},
      {reread<ChartSeries>, R"([null,null,[1],[],[],true])", R"({"noLine":true,"values":[1.0]})"},
      {reread<ChartSeries>, "[null,null]", "invalid length 2, expected struct ChartSeries with 11 elements"},
      {reread<ChartView>, R"(["bar",[],[],null,[],null,false,false,[0,10,2],150,null,null,false,0,null,null,[],9525])",
       R"({"axis":{"max":10.0,"min":0.0,"unit":2.0},"gap":150,"gridWidth":9525,"kind":"bar","series":[]})"},
      {reread<CellBorders>, "[null,null,null,null,null,null,null]",
       "invalid length 7, expected fewer elements in array"},
      {reread<TableCell>, R"(["x",[],null,[{"color":"#000000","width":12700,"dash":"solid"}]])",
       R"({"borders":{"left":{"color":"#000000","dash":"solid","width":12700}},"fill":null,"text":"x"})"},
      {reread<TableCell>, "[]", "invalid length 0, expected struct TableCell with 12 elements"},
      {reread<Slide>, R"([null,"s","l",[],"",false,)" + transition + R"(,null,null,40])",
       R"({"backgroundAlpha":40,"elements":[],"hidden":false,"id":"s","layoutId":"l","notes":"",)"
       R"("transition":{"advanceAfter":null,"advanceOnClick":true,"duration":1,"kind":"fade","option":null,"sound":null,)"
       R"("soundLoop":false}})"},
      {reread<Layout>, R"([null,"l","L","m",null])", "invalid length 5, expected struct Layout with 11 elements"},
      {reread<Master>, R"([null,"m","M","t"])", "invalid length 4, expected struct Master with 12 elements"},
      {reread<Element>,
       R"(["picture","e",[0,0,1,1,0],"m",null,null,null,null,null,null,null,null,"",[],null,)"
       R"(false,false,false,null,40])",
       R"({"groupId":null,"id":"e","kind":"picture","lineAlpha":40,"mediaId":"m",)"
       R"("transform":{"height":1,"rotation":0.0,"width":1,"x":0,"y":0}})"},
      {reread<TableStylePart>, R"([null,"#000000",true])", R"({"bold":true,"ink":"#000000"})"},
      {reread<TableStylePart>, "[null,null,null,null,{},null]", "invalid length 6, expected fewer elements in array"},
      {reread<StyleFill>, "[]", "invalid length 0, expected struct StyleFill with 2 elements"},
      {reread<StyleFill>, R"(["#000000",50,null])", "invalid length 3, expected fewer elements in array"},
      {reread<StyleBorders>, "[null,null,null,null,null,null,null]",
       "invalid length 7, expected fewer elements in array"},
  });
}

TEST(ModelJson, TaggedValuesAreReadByTheirOwnRules) {
  // The same mistake reads differently inside a tagged value: six numbers for a transform give
  // "fewer elements in array" on their own and "5 elements in sequence" within an element. A
  // placeholder kind is refused as a number on its own, but inside an element it is taken as an
  // index from 0 to 6. That is why 6 gets as far as the missing `id` while 7 is out of range. The
  // last row shows that the shapes of an opaque element are read as shapes whatever their `kind`
  // says, since `preset` is what it lacks.
  check({
      {reread<Transform>, "[0,0,1,1,0,0]", "invalid length 6, expected fewer elements in array"},
      {reread<Element>, R"(["ink","e",[0,0,1,1,0,0]])", "invalid length 6, expected 5 elements in sequence"},
      {reread<PathCommand>, R"(["close",1])", "invalid length 1, expected 0 elements in sequence"},
      {reread<BackgroundGradient>, R"({"stops":[[0,"dk1",1,1]]})", "invalid length 4, expected 3 elements in sequence"},
      {reread<PlaceholderKind>, "0", "invalid type: integer `0`, expected string or map"},
      {reread<Element>, R"({"kind":"text","placeholder":6})", "missing field `id`"},
      {reread<Element>, R"({"kind":"text","placeholder":7})",
       "invalid value: integer `7`, expected variant index 0 <= i < 7"},
      {reread<Element>, opaque(R"("part":0)"), "invalid type: integer `0`, expected string or map"},
      {reread<Element>, opaque(R"("part":{"ole":{}},"shapes":[{"kind":"text","id":"d"}])"), "missing field `preset`"},
  });
}

}  // namespace
}  // namespace korvelin
