// The reader and the writer of each record type, made at compile time from its field table (json/field_table.h).
// These templates are slow to compile: include them only where RecordCodec is instantiated.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "json/codec.h"
#include "json/field_table.h"
#include "json/record_reader.h"
#include "support/names.h"

namespace korvelin::json {

// `describe` is found through the namespace of T, since Tag<T> is its argument, so it belongs
// beside the record type. The table is a variable with static storage, which lets it serve as the
// `Table` reference parameter of the templates below.
template <class T>
inline constexpr auto form_of = describe(Tag<T>{});

template <class T, std::size_t I>
inline constexpr auto field_of = detail::item<I>(form_of<T>.fields);

// Gives the record of one kind a variable of its own, so that it too can be passed as `Table`.
template <class T, std::size_t I>
inline constexpr auto variant_of = detail::item<I>(form_of<T>.variants);

namespace detail {

// The order of the tests matters. An optional is judged by has_value alone, so one that holds an
// empty string is not default and is written. A pointer-like holder is judged by its content.
// Anything else is compared with T{}, not with an initializer that the owner gives the member, so
// a number is left out at 0.
template <class T>
bool is_default(const T& value) {
  if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else if constexpr (requires { value.empty(); }) {
    return value.empty();
  } else if constexpr (requires { value->empty(); }) {
    return value->empty();
  } else {
    return value == T{};
  }
}

}  // namespace detail

// Fields of the other presences are written whatever they hold, so an empty optional among them
// appears as null.
template <class Field, class T>
bool is_written(const Field& field, const T& record) {
  if constexpr (Field::presence == Presence::omit_default) return !detail::is_default(field.of(record));
  if constexpr (Field::presence == Presence::omit_true) return !field.of(record);
  return true;
}

template <class Field, class T>
void write_field(Writer& out, const Field& field, const T& record) {
  if (!is_written(field, record)) return;
  out.plain_key(field.key);
  Field::MemberForm::write(out, field.of(record));
}

namespace detail {

// The indexes of the keys in byte order. The tag, which may be empty, has the index after the last key.
template <std::size_t N>
constexpr std::array<std::size_t, N + 1> key_order(const std::array<std::string_view, N>& keys, std::string_view tag) {
  // With the keys "position" and "align" and the tag "kind", the indexes 0, 1 and 2 come out as 1,
  // 2, 0. An empty tag sorts to the front, and write_member then writes nothing for it.
  std::array<std::size_t, N + 1> order{};
  for (std::size_t i = 0; i <= N; ++i) order[i] = i;
  const auto key = [&](std::size_t i) { return i == N ? tag : keys[i]; };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

// An empty result is how the codec tells a plain record from a tagged type.
template <class T>
constexpr std::string_view tag_of() {
  if constexpr (requires { form_of<T>.tag; }) return form_of<T>.tag;
  return {};
}

template <const auto& Table, std::size_t I, class T>
void write_member(Writer& out, const T& value) {
  if constexpr (I < Table.size) {
    write_field(out, item<I>(Table.fields), value);
  } else if constexpr (!tag_of<T>().empty()) {
    out.plain_key(form_of<T>.tag);
    write(out, form_of<T>.get_kind(value));
  }
}

template <const auto& Table, class T>
void write_record(Writer& out, const T& value) {
  // The order is worked out at compile time, and the fold below expands to one call for each
  // index, so nothing is sorted while writing.
  static constexpr auto order = key_order(Table.keys, tag_of<T>());
  out.begin_object();
  [&]<std::size_t... Is>(std::index_sequence<Is...>) {
    (write_member<Table, order[Is]>(out, value), ...);
  }(std::make_index_sequence<order.size()>{});
  out.end_object();
}

template <const auto& Table, std::size_t I, class T>
Status read_member(const Value& json, T& value, Nesting nesting) {
  const auto& field = item<I>(Table.fields);
  return std::remove_cvref_t<decltype(field)>::MemberForm::read(json, field.of(value), nesting);
}

// The indexes of the fields that the array form holds, in its order.
template <const auto& Table>
constexpr auto array_fields() {
  // Counted in a first pass because the length of the array must be a constant. Of three fields
  // with the middle one object_only, the count is 2 and the result is 0, 2.
  constexpr std::size_t count = [] {
    std::size_t count = 0;
    for_each_field(Table, [&](const auto& field) { count += field.in_array_form ? 1 : 0; });
    return count;
  }();
  std::array<std::size_t, count> fields{};
  std::size_t index = 0;
  std::size_t position = 0;
  for_each_field(Table, [&](const auto& field) {
    if (field.in_array_form) fields[position++] = index;
    ++index;
  });
  return fields;
}

template <class T>
using Reader = Status (*)(const Value&, T&, Nesting);

// Entry i reads the field at place i of the table, whichever form the JSON has.
template <const auto& Table, class T, std::size_t... Is>
constexpr std::array<Reader<T>, sizeof...(Is)> member_readers(std::index_sequence<Is...>) {
  return {&read_member<Table, Is, T>...};
}

}  // namespace detail

// Reads the members of `Table` into `value`. With a `tag`, the JSON must carry it.
template <const auto& Table, class T>
Status read_record(const Value& json, T& value, Nesting nesting, std::string_view tag = {}) {
  static constexpr auto readers = detail::member_readers<Table, T>(std::make_index_sequence<Table.size>{});
  static constexpr auto array_fields = detail::array_fields<Table>();
  const RecordShape shape{Table.name, Table.keys, Table.presences, array_fields, Table.unknown_keys, tag};
  // read_fields deals with the shape of the JSON and passes back a field index with its value.
  // That index must count in table order, because it selects the reader.
  return read_fields(json, shape, nesting,
                     [&](std::size_t field, const Value& member) { return readers[field](member, value, nesting); });
}

namespace detail {

template <class T, std::size_t... Is>
void write_tagged(Writer& out, const T& value, std::index_sequence<Is...>) {
  // Indexed by the number of the kind. This relies on the variants standing in the order of the
  // enumerators, which `tagged` checks.
  static constexpr std::array writers{&write_record<variant_of<T, Is>, T>...};
  writers[static_cast<std::size_t>(form_of<T>.get_kind(value))](out, value);
}

template <class T, std::size_t... Is>
Status read_tagged(const Value& json, T& value, std::index_sequence<Is...>) {
  static constexpr std::array readers{&read_record<variant_of<T, Is>, T>...};
  constexpr const auto& form = form_of<T>;
  using Kind = decltype(form.get_kind(value));
  const std::size_t index = TRY(read_tag(json, form.name, form.tag, names_of<Kind>));
  // The kind is set before the members are read, since they are members of that kind and setting
  // it afterwards could disturb them.
  form.set_kind(value, static_cast<Kind>(index));
  // The members are read as tagged whatever surrounds the value, which lets enumerators in them
  // take the looser forms of read_enumerator. The tag is passed along because it stands among the
  // members in the same JSON.
  return readers[index](json, value, Nesting::tagged, form.tag);
}

}  // namespace detail

template <class T>
void RecordCodec<T>::write(Writer& out, const T& value) {
  // A `write_form` for the type takes precedence over its table. One whose parameters do not fit
  // raises no error here: the condition is merely false and the table is used.
  if constexpr (requires { write_form(out, value); }) {
    write_form(out, value);
  } else if constexpr (detail::tag_of<T>().empty()) {
    detail::write_record<form_of<T>>(out, value);
  } else {
    detail::write_tagged(out, value, std::make_index_sequence<form_of<T>.size>{});
  }
}

template <class T>
Status RecordCodec<T>::read(const Value& json, T& value, Nesting nesting) {
  // Tested apart from `write_form`, so a type may have an odd form in one direction and use its
  // table in the other. `read_form` also takes over the checks that read_fields would make.
  if constexpr (requires { read_form(json, value, nesting); }) {
    return read_form(json, value, nesting);
  } else if constexpr (detail::tag_of<T>().empty()) {
    return read_record<form_of<T>>(json, value, nesting);
  } else {
    return detail::read_tagged(json, value, std::make_index_sequence<form_of<T>.size>{});
  }
}

}  // namespace korvelin::json
