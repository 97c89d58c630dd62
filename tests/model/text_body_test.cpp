/*
 * Checks how the settings of a text body are read from JSON parameters, merged over a stored body
 * and written back, and how thousandths are read from text. The first two tests go through
 * `merged`, which takes the whole path from parameters to JSON; the others call `non_default` and
 * `parse_thousandths` directly.
 */
#include <gtest/gtest.h>

#include "harness/printing.h"
#include "model/json.h"
#include "model/text/body.h"

namespace korvelin {
namespace {

// An error comes back as a JSON string, cut at the first space or colon from index 5 on. The space
// at index 4 of `body must` is thus passed over and both words stay, while `insets` ends at index
// 6.
json::Value merged(const json::Value& base, const json::Value& params) {
  const auto update = TextBody::from_params(params);
  if (!update) return update.error().substr(0, update.error().find_first_of(" :", 5));
  return json::to_value(TextBody::merged_over(json::read<std::optional<TextBody>>(base).value(), *update));
}

// Rows with two faults show the order: `insets` is reported before `autofit`, and `autofit` before
// `wrap`. A column count of 17 is refused, where the next test takes 16.
TEST(TextBody, ParametersAreCheckedInOrder) {
  const std::pair<json::Value, const char*> cases[] = {
      {"[]"_json, "body must"},
      {R"({"fontScale":50000})"_json, "body names"},
      {R"({"autofit":"x","insets":{"left":0,"top":0,"right":0,"bottom":2147483648}})"_json, "insets"},
      {R"({"columns":{"count":2.0,"spacing":0}})"_json, "columns"},
      {R"({"columns":{"count":17,"spacing":0}})"_json, "columns"},
      {R"({"vertical":null})"_json, "vertical"},
      {R"({"wrap":1,"autofit":{"none":null}})"_json, "autofit"},
      {R"({"wrap":null})"_json, "wrap must"},
  };
  for (const auto& [params, start] : cases) EXPECT_EQ(merged(nullptr, params), json::Value(start)) << params;
}

// A setting equal to its default is left out, and a body with none left becomes null.
TEST(TextBody, MergingGivesTheNormalFormWithoutShrinkFactors) {
  EXPECT_EQ(merged(R"({"wrap":false})"_json, R"({"wrap":true})"_json), json::Value());
  EXPECT_EQ(merged(R"({"autofit":"shrink","fontScale":62500,"vertical":"vert"})"_json,
                   R"({"vertical":"horz","columns":{"count":16,"spacing":0}})"_json),
            R"({"autofit":"shrink","columns":{"count":16,"spacing":0}})"_json);
}

TEST(TextBody, ShrinkFactorsCountOnlyWhileTheTextShrinks) {
  EXPECT_EQ(json::to_value(TextBody::non_default({.autofit = TextAutofit::resize, .font_scale = 90000})),
            R"({"autofit":"resize"})"_json);
  EXPECT_EQ(json::to_value(TextBody::non_default({.autofit = TextAutofit::shrink, .line_spacing_reduction = 20000})),
            R"({"autofit":"shrink","lineSpacingReduction":20000})"_json);
}

// A percentage is multiplied by 1000 and rounded, so 33.3336% is 33333.6 and gives 33334. A plain
// number loses its fraction, and 5000000000 exceeds 32 bits.
TEST(TextBody, ThousandthsAreReadPlainOrAsPercent) {
  EXPECT_EQ(parse_thousandths("33.3336%"), 33334u);
  EXPECT_EQ(parse_thousandths("12.7"), 12u);
  for (const char* text : {"", "%", "-1%", "5000000000", "inf", "NaN%"}) EXPECT_FALSE(parse_thousandths(text)) << text;
}

}  // namespace
}  // namespace korvelin
