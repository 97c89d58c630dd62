#include "json/reader.h"

#include <fmt/core.h>
#include <simdjson.h>

#include <algorithm>
#include <utility>

#include "support/ascii.h"
#include "support/limits.h"
#include "support/number_text.h"

namespace korvelin::json {
namespace {

namespace ondemand = simdjson::ondemand;
using Parsed = Result<Value, std::string_view>;

template <class T>
Result<T, std::string_view> checked(simdjson::simdjson_result<T>&& result) {
  T value;
  if (const auto error = std::move(result).get(value)) return fail(std::string_view(simdjson::error_message(error)));
  return value;
}

std::string_view without_trailing_blanks(std::string_view token) {
  return token.substr(0, token.find_last_not_of(" \t\n\r") + 1);
}

// number = [ "-" ] ( "0" | 1-9 { digit } ) [ "." digits ] [ ( "e" | "E" ) [ "+" | "-" ] digits ]
bool is_number(std::string_view token) {
  const auto accept = [&](std::string_view letters) {
    const bool found = !token.empty() && letters.contains(token.front());
    if (found) token.remove_prefix(1);
    return found;
  };
  const auto digits = [&] {
    const std::size_t before = token.size();
    while (!token.empty() && is_ascii_digit(token.front())) token.remove_prefix(1);
    return token.size() < before;
  };
  accept("-");
  if (!accept("0") && !digits()) return false;
  if (accept(".") && !digits()) return false;
  if (accept("eE")) {
    accept("+-");
    if (!digits()) return false;
  }
  return token.empty();
}

// Numbers are read here, because simdjson refuses an integer beyond 64 bits and we take it as a float.
Parsed read_literal(std::string_view token) {
  if (token == "null") return Value();
  if (token == "true" || token == "false") return Value(token == "true");
  if (!is_number(token)) return fail("expected a value");
  if (const auto value = parse_integer<std::uint64_t>(token)) return Value(*value);
  if (const auto value = parse_integer<std::int64_t>(token); value && *value != 0) return Value(*value);
  if (const auto value = parse_finite(token)) return Value(*value);
  return fail("number out of range");
}

// A string without escapes, such as a whole package in base64, skips simdjson's own copy of it.
Parsed read_string(ondemand::value source) {
  const std::string_view token = without_trailing_blanks(source.raw_json_token());
  if (token.contains('\\')) return Value(TRY(checked(source.get_string())));
  TRY(checked(source.get_raw_json_string()));
  return Value(token.substr(1, token.size() - 2));
}

Parsed read_value(ondemand::value source, std::size_t depth);

Parsed read_array(ondemand::array source, std::size_t depth) {
  Array items;
  for (auto item : source) {
    const auto value = TRY(checked(std::move(item)));
    items.push_back(TRY(read_value(value, depth)));
  }
  return Value(std::move(items));
}

Parsed read_object(ondemand::object source, std::size_t depth) {
  std::vector<Member> members;
  for (auto entry : source) {
    auto field = TRY(checked(std::move(entry)));
    const auto key = TRY(checked(field.unescaped_key()));
    auto value = TRY(read_value(field.value(), depth));
    members.push_back({.key = std::string(key), .value = std::move(value)});
  }
  return Value(Object(std::move(members)));
}

// `depth` counts the arrays and objects around the value.
Parsed read_value(ondemand::value source, std::size_t depth) {
  const auto type = TRY(checked(source.type()));
  if (type == ondemand::json_type::string) return read_string(source);
  if (type != ondemand::json_type::array && type != ondemand::json_type::object) {
    return read_literal(without_trailing_blanks(source.raw_json_token()));
  }
  if (depth == limits::json_depth) return fail("nested too deeply");
  if (type == ondemand::json_type::array) return read_array(TRY(checked(source.get_array())), depth + 1);
  return read_object(TRY(checked(source.get_object())), depth + 1);
}

Parsed read_document(ondemand::document& document, std::string_view text) {
  const bool scalar = TRY(checked(document.is_scalar()));
  if (scalar) {
    const auto token = without_trailing_blanks(TRY(checked(document.raw_json_token())));
    if (token.data() + token.size() != without_trailing_blanks(text).end()) return fail("trailing characters");
    return token.starts_with('"') ? Value(TRY(checked(document.get_string()))) : read_literal(token);
  }
  const auto root = TRY(checked(document.get_value()));
  Value value = TRY(read_value(root, 0));
  if (checked(document.current_location())) return fail("trailing characters");
  return value;
}

std::string describe(std::string_view fault, std::string_view text_before) {
  const std::size_t line = std::ranges::count(text_before, '\n') + 1;
  const std::size_t column = text_before.size() - text_before.rfind('\n');
  return fmt::format("{} at line {} column {}", fault, line, column);
}

}  // namespace

Result<Value, std::string> parse(std::string_view text) {
  const simdjson::padded_string padded(text);
  ondemand::parser parser;
  auto document = checked(parser.iterate(padded));
  if (!document) return fail(describe(document.error(), text));

  auto value = read_document(*document, padded);
  if (value) return std::move(*value);
  const auto location = checked(document->current_location());
  return fail(describe(value.error(), location ? text.substr(0, *location - padded.data()) : text));
}

}  // namespace korvelin::json
