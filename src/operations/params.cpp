/*
 * Backs the request view with its range checks, conversions and printing. Its readers pair a
 * parsed value, or none, with the pointer they were asked about, and that pointer is how the
 * refusing members of `Reading` later tell a missing parameter from a bad one. Whatever is read by
 * view still points into the request's JSON.
 */
#include "operations/params.h"

#include <algorithm>
#include <cmath>

#include "json/writer.h"
#include "support/saturating.h"
#include "support/text.h"

namespace korvelin {
namespace {

// Both bounds are inclusive. A value outside them empties the reading but keeps its source, so it
// is refused as bad, not taken for missing.
template <class T>
Reading<T> within(Reading<T> reading, T min, T max) {
  return std::move(reading).where([&](T value) { return value >= min && value <= max; });
}

}  // namespace

// One shared null stands in for a missing parameter, so a reader can ask it for any form without a
// check. `value_` stays null, which keeps the two cases apart.
const json::Value& Param::value() const {
  static const json::Value null;
  return value_ ? *value_ : null;
}

Reading<double> Param::number(double min, double max) const { return within(number(), min, max); }

Reading<std::int64_t> Param::integer(std::int64_t min, std::int64_t max) const {
  return within({value().as_i64(), value_}, min, max);
}

Reading<std::int64_t> Param::whole_number(std::int64_t min, std::int64_t max) const {
  auto whole = value().as_i64();
  // 2.0 and 2e0 get through here as 2, while 2.5 differs from its truncation and stays empty. The
  // range is tested after the cast, so 1e30 becomes the highest integer and then fails a limit
  // such as 8.
  if (const auto real = value().as_f64(); !whole && real && *real == std::trunc(*real)) {
    whole = saturating_cast<std::int64_t>(*real);
  }
  return within({whole, value_}, min, max);
}

Reading<std::vector<Param>> Param::list() const {
  const json::Array* items = value().as_array();
  if (!items) return {std::nullopt, value_};
  return {std::vector<Param>(items->begin(), items->end()), value_};
}

Reading<std::vector<std::string_view>> Param::strings() const {
  // A single item that is no string empties the whole reading. An empty list passes, and callers
  // that mind add `not_empty`.
  if (!value().is_array() || !std::ranges::all_of(value().items(), &json::Value::is_string)) {
    return {std::nullopt, value_};
  }
  std::vector<std::string_view> texts;
  for (const json::Value& item : value().items()) texts.push_back(*item.as_string());
  return {std::move(texts), value_};
}

bool Param::has_only(std::initializer_list<std::string_view> keys) const {
  return object() &&
         std::ranges::all_of(*object(), [&](const json::Member& member) { return contains(keys, member.key); });
}

std::string js_string(Param param) {
  if (!param.present()) return "undefined";
  if (const auto text = param.string()) return std::string(*text);
  if (param.object()) return "[object Object]";
  if (!param.value().is_array()) return json::to_text(param.value());
  std::vector<std::string> items;
  // A null inside a list prints as nothing, though a lone null prints as "null": [1,null,[2,3]]
  // gives "1,,2,3".
  for (const json::Value& item : param.value().items()) items.push_back(item.is_null() ? "" : js_string(item));
  return join(items, ",");
}

}  // namespace korvelin
