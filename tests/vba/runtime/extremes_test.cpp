#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/utf.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/operators.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/collection.h"

namespace korvelin::vba {
namespace {

std::vector<Variant> extreme_values() {
  using Real = std::numeric_limits<double>;
  std::vector<Variant> values = {Variant(),
                                 Variant::null(),
                                 Variant::missing(),
                                 Variant::integer(2),
                                 Variant::integer(-32768),
                                 Variant::long_integer(std::numeric_limits<std::int32_t>::max()),
                                 Variant::long_integer(std::numeric_limits<std::int32_t>::min()),
                                 Variant::currency(std::numeric_limits<std::int64_t>::min()),
                                 Variant::double_precision(-Real::infinity()),
                                 Variant::double_precision(Real::quiet_NaN()),
                                 Variant::double_precision(Real::denorm_min()),
                                 Variant::double_precision(8e15),
                                 Variant::date(1e300),
                                 array_from_list({Variant::string("😀"), Variant()}).value(),
                                 collection_new()};
  for (const char* text : {"", "😀😀", "yyyy", "ww", "s", "#,0.0%E+0", "1/1/2147483647", "1/1/-2147483648"}) {
    values.push_back(Variant::string(text));
  }
  return values;
}

bool is_sound(const Fallible<Variant>& result) {
  return !result || !result->is_string() || to_utf16(to_utf8(result->as_string())) == result->as_string();
}

// Under the sanitizers this also finds a number that reaches an integer cast or overflows.
TEST(Extremes, NoBuiltinOrOperatorCrashesOrSplitsACharacter) {
  const RunHeap heap(1 << 20);
  const LibrarySettings settings;
  const std::vector<Variant> values = extreme_values();
  std::vector<Builtin> builtins = {*find_builtin("format")};
  for (const auto table : {character_builtins(), conversion_builtins(), date_builtins(), inspection_builtins(),
                           number_builtins(), search_builtins(), substring_builtins()}) {
    builtins.insert(builtins.end(), table.begin(), table.end());
  }
  const auto try_builtins = [&](const std::vector<Variant>& arguments) {
    for (const Builtin& builtin : builtins) {
      if (arguments.size() < builtin.arity.least || arguments.size() > builtin.arity.most) continue;
      ASSERT_TRUE(is_sound(call_builtin(builtin, arguments, settings, CompareMode::text))) << builtin.name;
    }
  };
  for (const Variant& first : values) {
    try_builtins({first});
    for (const Variant& second : values) {
      try_builtins({first, second});
      for (const Variant& third : values) try_builtins({first, second, third});
      for (int op = 0; op <= std::to_underlying(BinaryOp::pow); ++op) {
        ASSERT_TRUE(is_sound(binary_op(static_cast<BinaryOp>(op), first, second, settings.locale)));
      }
    }
  }
}

}  // namespace
}  // namespace korvelin::vba
