/*
 * Reads the body parameter of a request into a sparse TextBody and converts between that form and
 * BodyProperties, where every member has a value. from_params passes one key after another through
 * take, with a parser from the anonymous namespace, and stops at the first refusal. merged_over
 * fills the base with the defaults, lays the update on top and has non_default strip whatever
 * equals a default again.
 */
#include "model/text/body.h"

#include <cmath>
#include <functional>
#include <limits>

#include "json/value.h"
#include "support/number_text.h"

namespace korvelin {
namespace {

constexpr std::int64_t max_columns = 16;

std::optional<std::int64_t> integer_within(const json::Value& value, std::int64_t low, std::int64_t high) {
  const std::int64_t number = TRY_OPTIONAL(value.as_i64());
  return number >= low && number <= high ? std::optional(number) : std::nullopt;
}

// The upper bound, 2147483647, keeps a length within a signed 32-bit integer.
std::optional<Emu> length(const json::Value& value) {
  return integer_within(value, 0, std::numeric_limits<std::int32_t>::max());
}

std::optional<TextInsets> insets_of(const json::Value& value) {
  return TextInsets{TRY_OPTIONAL(length(value["left"])), TRY_OPTIONAL(length(value["top"])),
                    TRY_OPTIONAL(length(value["right"])), TRY_OPTIONAL(length(value["bottom"]))};
}

std::optional<TextColumns> columns_of(const json::Value& value) {
  // The range check comes before the cast, so narrowing to eight bits cannot change the count.
  const auto count = static_cast<std::uint8_t>(TRY_OPTIONAL(integer_within(value["count"], 1, max_columns)));
  return TextColumns{count, TRY_OPTIONAL(length(value["spacing"]))};
}

template <Named E>
std::optional<E> enumerator_of(const json::Value& value) {
  return from_name<E>(TRY_OPTIONAL(value.as_string()));
}

// Leaves `member` absent for a missing key; a null is refused like any other wrong value.
template <class T, class Parse>
Result<void, std::string> take(const json::Value* given, std::optional<T>& member, Parse parse, const char* message) {
  if (given) member = parse(*given);
  // Tests whether a value is present, not what it is, so a wrap of false passes.
  if (given && !member) return fail(std::string(message));
  return {};
}

template <class T>
std::optional<T> unless(const T& value, const T& standard) {
  return value == standard ? std::nullopt : std::optional(value);
}

}  // namespace

BodyProperties TextBody::filled(BodyProperties base) const {
  return {insets.value_or(base.insets),
          columns.value_or(base.columns),
          vertical.value_or(base.vertical),
          autofit.value_or(base.autofit),
          wrap.value_or(base.wrap),
          font_scale.value_or(base.font_scale),
          line_spacing_reduction.value_or(base.line_spacing_reduction)};
}

Result<TextBody, std::string> TextBody::from_params(const json::Value& body) {
  if (!body.is_object()) return fail(std::string("body must be an object"));
  TextBody result;
  TRY(take(body.find("insets"), result.insets, insets_of,
           "insets must name left, top, right and bottom as whole non-negative EMU"));
  TRY(take(body.find("columns"), result.columns, columns_of,
           "columns must name a count from 1 to 16 and a whole non-negative spacing in EMU"));
  TRY(take(body.find("vertical"), result.vertical, enumerator_of<TextVertical>,
           "vertical must be one of horz, vert, vert270, wordArtVert, eaVert, mongolianVert, wordArtVertRtl"));
  TRY(take(body.find("autofit"), result.autofit, enumerator_of<TextAutofit>,
           "autofit must be one of none, shrink, resize"));
  TRY(take(body.find("wrap"), result.wrap, std::mem_fn(&json::Value::as_bool), "wrap must be true or false"));
  // Compares presence too: a body that states only a default, such as wrap true, is accepted,
  // while one with none of the five keys is refused.
  if (result != TextBody{}) return result;
  return fail(std::string("body names no property: insets, columns, vertical, autofit, wrap"));
}

std::optional<TextBody> TextBody::merged_over(const std::optional<TextBody>& base, const TextBody& update) {
  BodyProperties merged = update.filled(base.value_or(TextBody{}).filled());
  // A base that shrinks at 62500, updated with wrap false alone, still shrinks but loses its
  // 62500, which was fitted to the old layout.
  merged.font_scale = BodyProperties{}.font_scale;
  merged.line_spacing_reduction = 0;
  return non_default(merged);
}

std::optional<TextBody> TextBody::non_default(const BodyProperties& properties) {
  constexpr BodyProperties standard;
  TextBody body;
  body.insets = unless(properties.insets, standard.insets);
  body.columns = unless(properties.columns, standard.columns);
  body.vertical = unless(properties.vertical, standard.vertical);
  body.autofit = unless(properties.autofit, standard.autofit);
  body.wrap = unless(properties.wrap, standard.wrap);
  // The factors count only for shrinking text, so leftovers under another autofit are dropped and
  // cannot make two bodies differ.
  if (properties.autofit == TextAutofit::shrink) {
    body.font_scale = unless(properties.font_scale, standard.font_scale);
    body.line_spacing_reduction = unless(properties.line_spacing_reduction, standard.line_spacing_reduction);
  }
  return unless(body, TextBody{});
}

std::optional<std::uint32_t> parse_thousandths(std::string_view text) {
  const bool percent = text.ends_with('%');
  if (percent) text.remove_suffix(1);
  const double number = TRY_OPTIONAL(parse_finite(text));
  // "62.5%" gives 62500. Rounding matters because the product can land just below a whole number,
  // which the cast would cut down by one. Without a percent sign a fraction is simply cut off.
  const double value = percent ? std::round(number * 1000) : number;
  // Must precede the cast, since converting a double outside the target's range is undefined.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace korvelin
