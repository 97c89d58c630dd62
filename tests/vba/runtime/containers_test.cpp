#include <gtest/gtest.h>

#include <random>

#include "harness/small_stack.h"
#include "vba/runtime/builtins/builtin.h"
#include "vba/runtime/expressions.h"
#include "vba/runtime/operators.h"
#include "vba/runtime/sandbox/object_path.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/collection.h"
#include "vba/runtime/values/dictionary.h"

namespace korvelin::vba {
namespace {

const RunLocale locale;
const Variant omitted = Variant::missing();

Variant number(std::size_t value) { return Variant::long_integer(static_cast<std::int32_t>(value)); }

Fallible<void> append(const Variant& collection, Variant value) {
  return collection.as_collection().add(std::move(value), omitted, omitted, omitted, locale);
}

TEST(Arrays, AreValuesWithBounds) {
  const Context grid{.statements = R"(
    Dim visited
    ReDim a(1 To 2, 1 To 2) As Long: a(1, 1) = "1": a(1, 2) = 2: a(2, 1) = 3: a(2, 2) = 4
    b = a: b(1, 1) = 9
    ReDim Preserve a(1 To 2, 1 To 3)
    For Each v In a: visited = visited & v: Next
    On Error Resume Next
    ReDim Preserve a(0 To 2, 1 To 3): errors = Err.Number
    ReDim c(1 To 2049, 1 To 2048): errors = errors & Err.Number
    a(1, 1) = "x": errors = errors & Err.Number
    On Error GoTo 0)"};
  expect_values(
      {
          {"a", "Long()(1 To 2, 1 To 3)"},
          {R"(Join(a, "") & " " & Join(b, "") & " " & visited)", R"("120340 9234 132400")"},
          {"errors", R"("9713")"},
          {"a(1)", "error 9"},
      },
      grid);
}

TEST(Collection, AgreesWithAPlainListUnderRandomEdits) {
  const Variant value = collection_new();
  VbaCollection& collection = value.as_collection();
  const auto key_of = [](std::size_t item, const char* prefix) {
    return Variant::string(prefix + std::to_string(item));
  };
  std::vector<std::size_t> model;
  std::minstd_rand random;
  for (std::size_t item = 0; item < 2000; ++item) {
    // Half of the edits hit one spot, which uses up the ranks there.
    const std::size_t at = model.size() < 3 ? 0 : item % 2 == 0 ? 1 : random() % model.size();
    const auto place = model.begin() + static_cast<std::ptrdiff_t>(at);
    const Variant index = model.empty() ? omitted : random() % 2 == 0 ? number(at + 1) : key_of(*place, "KEY");
    if (!model.empty() && random() % 5 == 0) {
      ASSERT_TRUE(collection.remove(index, locale));
      model.erase(place);
    } else {
      ASSERT_TRUE(collection.add(number(item), key_of(item, "key"), index, omitted, locale));
      model.insert(place, item);
    }
  }
  CollectionCursor cursor;
  for (const std::size_t item : model) {
    ASSERT_EQ(collection.for_each_next(cursor), number(item));
    ASSERT_EQ(collection.item(key_of(item, "Key"), locale).value(), number(item));
    if (item % 3 == 0) {
      ASSERT_TRUE(collection.remove(key_of(item, "key"), locale));
    }
  }
  EXPECT_FALSE(collection.for_each_next(cursor));
}

TEST(Collection, ChecksItsArgumentsInOrder) {
  const Variant value = collection_new();
  const auto add = [&](const Variant& key, const Variant& before, const Variant& after) {
    const auto added = value.as_collection().add(key, key, before, after, locale);
    return added ? "added" : shown(fail(added.error()));
  };
  const Variant key = Variant::string("k");
  EXPECT_EQ(add(key, number(1), omitted), "error 5");
  EXPECT_EQ(add(key, omitted, omitted), "added");
  EXPECT_EQ(add(number(5), number(1), number(1)), "error 5");
  EXPECT_EQ(add(number(5), omitted, omitted), "error 13");
  EXPECT_EQ(add(key, Variant::double_precision(3e9), omitted), "error 6");
  EXPECT_EQ(add(key, number(0), omitted), "error 457");
  EXPECT_EQ(add(omitted, number(0), omitted), "error 9");
  EXPECT_EQ(add(omitted, omitted, key), "added");
  EXPECT_EQ(shown(value.as_collection().item(Variant::double_precision(1.5), locale)), "Missing");
}

TEST(Dictionary, KeysMatchByValueAndEmptyTakesTheEarliest) {
  const Context keys{.statements = R"(
    Set d = CreateObject("Scripting.Dictionary"): Set t = CreateObject("Scripting.Dictionary"): t.CompareMode = 1
    d(1) = "one": d("1") = "text": d("") = "blank": d(0) = "zero": d(True) = "true": d(Array(1)) = "array"
    d("A") = 1: t("A") = 1: d.Key("1") = "renamed")"};
  expect_values(
      {
          {"d(1#) & d(1@) & d(CDate(1)) & d(-1) & d(False) & d(Empty)", R"("oneoneonetruezeroblank")"},
          {"d(Array(1)) & d.Exists(Array(1#))", R"("arrayFalse")"},
          {R"(d.Exists("a") & t.Exists("a") & d.Exists("1") & d.Keys()(1))", R"("FalseTrueFalserenamed")"},
          {R"(d.Count & d("new") & d.Count)", R"("78")"},
          {"d.Add(Empty, 1)", "error 457"},
          {"d.Remove(2)", "error 32811"},
      },
      keys);

  const Context records{.options = "Type Pair\n  Left As Variant\n  Right As Long\nEnd Type", .statements = R"(
    Dim p As Pair, q As Pair: Set d = CreateObject("Scripting.Dictionary")
    For i = 1 To 3: p.Left = Array(i, "x"): p.Right = i: d.Add p, i: d.Add p.Left, -i: Next
    q.Left = Array(2, "x"): q.Right = 2)"};
  expect_values({{"d(q) & d(q.Left) & d.Exists(Array(2&, \"x\")) & d.Count", R"("2-2False6")"}}, records);
}

TEST(Memory, TextGrowsInPlaceWithoutDisturbingItsPrefixes) {
  const Text base = *Text(u"abcdefgh").followed_by(u"i");
  const Text one = *base.followed_by(u"1");
  const Text other = *base.followed_by(u"2");
  EXPECT_EQ(one.view().data(), base.view().data());
  EXPECT_EQ(base.utf8() + one.utf8() + other.utf8(), "abcdefghiabcdefghi1abcdefghi2");
}

TEST(Memory, TextGrowsInPlaceNearTheEndOfTheAllowance) {
  const RunHeap heap(1 << 20);
  Text text = *Text(std::u16string(250'000, u'x')).followed_by(u"y");
  const char16_t* const start = text.view().data();
  for (int piece = 0; piece < 1000; ++piece) text = *text.followed_by(u"y");
  EXPECT_EQ(text.view().data(), start);
}

TEST(Memory, TheAllowanceComesBackWhenValuesDie) {
  const RunHeap heap(1 << 20);
  for (int round = 0; round < 3; ++round) {
    const Variant big = array_new_default(ElementKind::variant, {{1, 40'000}}, ArraySizing::dynamic).value();
    Variant copy = big;
    const std::int32_t first[] = {1};
    EXPECT_FALSE(array_set(copy, first, number(1), locale));
    EXPECT_TRUE(copy.is_copy_of(big));

    const Variant collection = collection_new();
    while (append(collection, Variant::string(std::u16string(1000, u'x')))) {
    }
    EXPECT_GT(collection.as_collection().count(), 100);
    EXPECT_LT(collection.as_collection().count(), 250);
  }
}

TEST(Memory, WorkingCopiesOfATextAreBounded) {
  const RunHeap heap(1 << 20);
  const Variant text = Variant::string(std::u16string(400'000, u'x'));
  EXPECT_EQ(shown(binary_op(BinaryOp::like, text, Variant::string("*"), locale)), "error 7");
  const Variant arguments[] = {text, Variant::string(">")};
  EXPECT_EQ(shown(call_builtin(*find_builtin("format"), arguments, {}, CompareMode::binary)), "error 7");
  const ObjectPath path = {PathStep::root("F"), PathStep::call(std::vector(100, text))};
  EXPECT_LT(render_object_path(path).size(), 2'000'000U);
}

TEST(Memory, ArraysNestToAFixedDepthAndCompareInLinearTime) {
  const auto tower = [] {
    Variant top;
    while (const auto taller = array_from_list({top, top})) top = *taller;
    return top;
  };
  EXPECT_EQ(tower().nesting(), max_value_nesting);
  EXPECT_TRUE(tower() == tower());
}

TEST(Memory, LongChainsAndCyclesAreFreed) {
  test::run_on_small_stack([] {
    const Ref<VbaDictionary> witness = make_cell<VbaDictionary>();
    {
      const RunHeap heap;
      const Variant last = collection_new();
      ASSERT_TRUE(append(last, Variant(witness)));
      Variant head = last;
      for (int i = 0; i < 100'000; ++i) {
        const Variant link = collection_new();
        ASSERT_TRUE(append(link, array_from_list({head}).value()));
        head = link;
      }
      ASSERT_TRUE(append(last, head));
    }
    EXPECT_FALSE(witness->is_shared());
  });
}

}  // namespace
}  // namespace korvelin::vba
