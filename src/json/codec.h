// Writes typed values as JSON and reads them back.
//
// Scalars, enumerations and containers are handled here. A record has a field table (json/fields.h), whose code is
// compiled once, in the file that instantiates its RecordCodec.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "json/read_error.h"
#include "json/value.h"
#include "json/writer.h"
#include "support/names.h"
#include "support/result.h"
#include "support/shared.h"

namespace korvelin::json {

// The two functions are only declared here, so using a record type that no file instantiates
// compiles but fails to link.
template <class T>
struct RecordCodec {
  static void write(Writer& out, const T& value);
  // Fills a default-constructed `value`.
  static Status read(const Value& json, T& value, Nesting nesting);
};

// The fallback: a type that matches none of the specializations below is taken for a record.
template <class T>
struct Codec : RecordCodec<T> {};

template <class T>
void write(Writer& out, const T& value) {
  Codec<T>::write(out, value);
}

// T must be default-constructible. A value filled in part before an error is dropped with it, so
// the caller sees a whole value or none.
template <class T>
Result<T, std::string> read(const Value& json) {
  T value{};
  TRY(Codec<T>::read(json, value, Nesting::plain));
  return value;
}

// None for a missing value (a null pointer) and for one that does not read.
template <class T>
std::optional<T> read_leniently(const Value* json) {
  T value{};
  // A Status is true on success, so the negation catches a failed read; the error text is lost.
  if (!json || !Codec<T>::read(*json, value, Nesting::plain)) return std::nullopt;
  return value;
}

// The tree of what has been written.
Value take_value(Writer&& out);

// Slower than `write`: for callers that go on to change the JSON.
template <class T>
Value to_value(const T& value) {
  // The value is written out as text and parsed again, which is where the extra cost lies.
  Writer out;
  write(out, value);
  return take_value(std::move(out));
}

template <>
struct Codec<bool> {
  static void write(Writer& out, bool value) { out.boolean(value); }
  static Status read(const Value& json, bool& value, Nesting nesting);
};

template <>
struct Codec<double> {
  static void write(Writer& out, double value) { out.number(value); }
  static Status read(const Value& json, double& value, Nesting nesting);
};

template <>
struct Codec<std::string> {
  static void write(Writer& out, const std::string& value) { out.string(value); }
  static Status read(const Value& json, std::string& value, Nesting nesting);
};

template <>
struct Codec<std::int64_t> {
  static void write(Writer& out, std::int64_t value) { out.integer(value); }
  static Status read(const Value& json, std::int64_t& value, Nesting nesting);
};

// `kind` names the type in an error.
Result<std::uint64_t, std::string> read_unsigned(const Value& json, std::uint64_t max, std::string_view kind);

// bool also satisfies std::unsigned_integral, but its full specialization above takes precedence
// over this partial one.
template <std::unsigned_integral T>
struct Codec<T> {
  static void write(Writer& out, T value) { out.unsigned_integer(value); }
  static Status read(const Value& json, T& value, Nesting) {
    constexpr std::string_view kind = sizeof(T) == 1 ? "u8" : sizeof(T) == 4 ? "u32" : "u64";
    // The cast loses nothing, because read_unsigned refuses a number above the maximum of T: for a
    // one-byte T, 255 is read and 256 is an error, not 0.
    value = static_cast<T>(TRY(read_unsigned(json, std::numeric_limits<T>::max(), kind)));
    return {};
  }
};

// Whether, inside a tagged value, an enumerator may also be given by its number.
template <class E>
inline constexpr bool readable_by_index = false;

// The index of the name that a string, or an object with that one key, gives.
Result<std::size_t, std::string> read_enumerator(const Value& json, Names names, Nesting nesting, bool by_index);

// The reader casts the index of a name straight to E, so the enumerators must count from 0 in the
// order of their names.
template <Named E>
struct Codec<E> {
  static void write(Writer& out, E value) { out.string(name_of(value)); }
  static Status read(const Value& json, E& value, Nesting nesting) {
    value = static_cast<E>(TRY(read_enumerator(json, names_of<E>, nesting, readable_by_index<E>)));
    return {};
  }
};

template <class T>
struct Codec<std::optional<T>> {
  // json::write is qualified because a bare `write` inside a codec finds the codec's own static
  // member, which takes the optional and not its content.
  static void write(Writer& out, const std::optional<T>& value) { value ? json::write(out, *value) : out.null(); }
  static Status read(const Value& json, std::optional<T>& value, Nesting nesting) {
    // Null leaves `value` untouched, so it comes out empty only if it was empty before; readers
    // therefore start from a default-constructed value. After a failed read it may hold a partly
    // filled T.
    return json.is_null() ? Status() : Codec<T>::read(json, value.emplace(), nesting);
  }
};

// A member that tells null from missing.
template <class T>
struct Codec<std::optional<std::optional<T>>> {
  static void write(Writer& out, const std::optional<std::optional<T>>& value) {
    value ? json::write(out, *value) : out.null();
  }
  // The outer optional is filled even for null, leaving the inner one empty: null reads as present
  // but empty. For a missing member the outer one stays empty, as long as this function is not
  // called.
  static Status read(const Value& json, std::optional<std::optional<T>>& value, Nesting nesting) {
    return Codec<std::optional<T>>::read(json, value.emplace(), nesting);
  }
};

// Follows the codec of std::optional: null stands for the empty state and leaves `value` as it was
// when read.
template <class T>
struct Codec<SharedOptional<T>> {
  static void write(Writer& out, const SharedOptional<T>& value) { value ? json::write(out, *value) : out.null(); }
  static Status read(const Value& json, SharedOptional<T>& value, Nesting nesting) {
    return json.is_null() ? Status() : Codec<T>::read(json, value.edit(), nesting);
  }
};

// The content is written as if it stood there itself. Sharing leaves no trace in the JSON: two
// holders of one object write it twice.
template <class T>
struct Codec<Shared<T>> {
  static void write(Writer& out, const Shared<T>& value) { json::write(out, *value); }
  static Status read(const Value& json, Shared<T>& value, Nesting nesting) {
    return Codec<T>::read(json, value.edit(), nesting);
  }
};

// Serves vectors and arrays alike; an empty container gives an empty JSON array.
template <class Items>
void write_items(Writer& out, const Items& items) {
  out.begin_array();
  for (const auto& item : items) write(out, item);
  out.end_array();
}

template <class T>
struct Codec<std::vector<T>> {
  static void write(Writer& out, const std::vector<T>& items) { write_items(out, items); }
  static Status read(const Value& json, std::vector<T>& items, Nesting nesting) {
    if (!json.is_array()) return invalid_type(json, "a sequence");
    // Items are appended, so `items` has to be empty at the start or the old ones stay in front.
    // The first item that fails ends the read, and those before it remain.
    for (const Value& item : json.items()) TRY(Codec<T>::read(item, items.emplace_back(), nesting));
    return {};
  }
};

template <class T, std::size_t Length>
struct Codec<std::array<T, Length>> {
  static void write(Writer& out, const std::array<T, Length>& items) { write_items(out, items); }
  static Status read(const Value& json, std::array<T, Length>& items, Nesting nesting) {
    const auto expected = [] { return "an array of length " + std::to_string(Length); };
    if (!json.is_array()) return invalid_type(json, expected());
    const Array& given = json.items();
    for (std::size_t i = 0; i < Length; ++i) {
      // Too few items are noticed at the first one lacking: with Length 4 and three items given, i
      // reaches 3 and the error reports a length of 3.
      if (i == given.size()) return invalid_length(i, expected());
      TRY(Codec<T>::read(given[i], items[i], nesting));
    }
    // Surplus items are looked at only after the first Length have been read, so a bad item among
    // those is reported first.
    return given.size() > Length ? too_many_items(given.size(), Length, nesting) : Status();
  }
};

// Entries are written in the order of the map, not in the order in which they were read or
// inserted.
template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  static void write(Writer& out, const std::map<std::string, T, Order>& entries) {
    out.begin_object();
    for (const auto& [key, value] : entries) {
      out.key(key);
      json::write(out, value);
    }
    out.end_object();
  }
  static Status read(const Value& json, std::map<std::string, T, Order>& entries, Nesting nesting) {
    if (!json.is_object()) return invalid_type(json, "a map");
    // entries[key] creates the entry before its value is read, and entries already in the map stay
    // unless the JSON has the same key.
    for (const auto& [key, value] : *json.as_object()) TRY(Codec<T>::read(value, entries[key], nesting));
    return {};
  }
};

}  // namespace korvelin::json
