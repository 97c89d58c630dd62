#include "json/reader.h"

#include <fmt/core.h>
#include <simdjson.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "support/ascii.h"
#include "support/limits.h"
#include "support/number_text.h"

namespace korvelin::json {
namespace {

namespace ondemand = simdjson::ondemand;
using Parsed = Result<Value, std::string_view>;

// Where simdjson reads, and where strings that stay in place lie, which is elsewhere when the text had to be copied.
struct Source {
  const char* parsed = nullptr;
  const char* text = nullptr;
  bool borrow = false;

  std::string_view original(std::string_view inside_parsed) const {
    return {text + (inside_parsed.data() - parsed), inside_parsed.size()};
  }
};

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
Parsed read_string(ondemand::value source, const Source& where) {
  const std::string_view token = without_trailing_blanks(source.raw_json_token());
  if (token.contains('\\')) return Value(TRY(checked(source.get_string())));
  TRY(checked(source.get_raw_json_string()));
  const std::string_view text = token.substr(1, token.size() - 2);
  return where.borrow ? Value::borrowing(where.original(text)) : Value(text);
}

// The members or items of the objects and arrays being read are gathered on a stack, and moved into a vector of their
// exact size once each is whole: one allocation for each object and array, where growing a vector of its own took
// several. The stacks are kept for the next text, unless a large one made them large.
template <class T>
class Gathering {
 public:
  explicit Gathering(std::vector<T>& stack) : stack_(stack), first_(stack.size()) {}
  Gathering(const Gathering&) = delete;
  Gathering& operator=(const Gathering&) = delete;
  ~Gathering() {
    constexpr std::size_t most_kept = 1024;
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(first_), stack_.end());
    if (first_ == 0 && stack_.capacity() > most_kept) stack_ = {};
  }

  template <class... Parts>
  void add(Parts&&... parts) {
    stack_.emplace_back(std::forward<Parts>(parts)...);
  }
  std::vector<T> take() {
    const auto first = stack_.begin() + static_cast<std::ptrdiff_t>(first_);
    return {std::make_move_iterator(first), std::make_move_iterator(stack_.end())};
  }

 private:
  std::vector<T>& stack_;
  std::size_t first_;
};

struct Stacks {
  std::vector<Member> members;
  std::vector<Value> items;
};

Stacks& stacks() {
  thread_local Stacks kept;
  return kept;
}

Parsed read_value(ondemand::value source, std::size_t depth, const Source& where);

// Each value is moved from its result straight to its place on the stack.
Parsed read_array(ondemand::array source, std::size_t depth, const Source& where) {
  Gathering<Value> items(stacks().items);
  for (auto item : source) {
    const auto element = TRY(checked(std::move(item)));
    auto value = read_value(element, depth, where);
    if (!value) return fail(value.error());
    items.add(std::move(*value));
  }
  return Value(items.take());
}

Parsed read_object(ondemand::object source, std::size_t depth, const Source& where) {
  Gathering<Member> members(stacks().members);
  for (auto entry : source) {
    auto field = TRY(checked(std::move(entry)));
    const auto key = TRY(checked(field.unescaped_key()));
    auto value = read_value(field.value(), depth, where);
    if (!value) return fail(value.error());
    members.add(std::string(key), std::move(*value));
  }
  return Value(Object(members.take()));
}

// `depth` counts the arrays and objects around the value.
Parsed read_value(ondemand::value source, std::size_t depth, const Source& where) {
  const auto type = TRY(checked(source.type()));
  if (type == ondemand::json_type::string) return read_string(source, where);
  if (type != ondemand::json_type::array && type != ondemand::json_type::object) {
    return read_literal(without_trailing_blanks(source.raw_json_token()));
  }
  if (depth == limits::json_depth) return fail("nested too deeply");
  if (type == ondemand::json_type::array) return read_array(TRY(checked(source.get_array())), depth + 1, where);
  return read_object(TRY(checked(source.get_object())), depth + 1, where);
}

Parsed read_document(ondemand::document& document, std::string_view text, const Source& where) {
  const bool scalar = TRY(checked(document.is_scalar()));
  if (scalar) {
    const auto token = without_trailing_blanks(TRY(checked(document.raw_json_token())));
    if (token.data() + token.size() != without_trailing_blanks(text).end()) return fail("trailing characters");
    return token.starts_with('"') ? Value(TRY(checked(document.get_string()))) : read_literal(token);
  }
  const auto root = TRY(checked(document.get_value()));
  Value value = TRY(read_value(root, 0, where));
  if (checked(document.current_location())) return fail("trailing characters");
  return value;
}

std::string describe(std::string_view fault, std::string_view text_before) {
  const std::size_t line = std::ranges::count(text_before, '\n') + 1;
  const std::size_t column = text_before.size() - text_before.rfind('\n');
  return fmt::format("{} at line {} column {}", fault, line, column);
}

// simdjson may read up to its padding past the end. That cannot fault while it stays on the text's last page, and what
// lies there changes no result; the sanitizers would see it all the same, so they get a copy.
bool padding_is_readable(std::string_view text) {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#endif
#endif
  constexpr std::uintptr_t page = 4096;
  const auto last = reinterpret_cast<std::uintptr_t>(text.data() + text.size()) - 1;
  return !text.empty() && last / page == (last + simdjson::SIMDJSON_PADDING) / page;
}

// Setting a parser up costs more than reading a short text, so each thread keeps one for the short texts, which are
// nearly all requests, and its buffers stay small.
constexpr std::size_t longest_kept = std::size_t{16} << 10;

Result<Value, std::string> parse_padded(simdjson::padded_string_view padded, std::string_view text, bool borrow) {
  thread_local ondemand::parser kept;
  std::optional<ondemand::parser> own;
  ondemand::parser& parser = text.size() <= longest_kept ? kept : own.emplace();
  auto document = checked(parser.iterate(padded));
  if (!document) return fail(describe(document.error(), text));

  const Source where{.parsed = padded.data(), .text = text.data(), .borrow = borrow};
  auto value = read_document(*document, padded, where);
  if (value) return std::move(*value);
  const auto location = checked(document->current_location());
  return fail(describe(value.error(), location ? text.substr(0, *location - padded.data()) : text));
}

// A short text is copied into a buffer that the thread keeps, which spares an allocation for each. Its padding is
// zeroed, as in simdjson's own copy.
Result<Value, std::string> parse_copy(std::string_view text, bool borrow) {
  if (text.size() > longest_kept) {
    const simdjson::padded_string padded(text);
    return parse_padded(padded, text, borrow);
  }
  thread_local std::vector<char> kept(longest_kept + simdjson::SIMDJSON_PADDING);
  const auto padding = std::ranges::copy(text, kept.begin()).out;
  std::fill_n(padding, simdjson::SIMDJSON_PADDING, '\0');
  return parse_padded(simdjson::padded_string_view(kept.data(), text.size(), kept.size()), text, borrow);
}

}  // namespace

Result<Value, std::string> parse(std::string_view text) { return parse_copy(text, false); }

Result<Value, std::string> parse_in_place(std::string_view text) {
  if (!padding_is_readable(text)) return parse_copy(text, true);
  return parse_padded(simdjson::padded_string_view(text.data(), text.size(), text.size() + simdjson::SIMDJSON_PADDING),
                      text, true);
}

}  // namespace korvelin::json
