// Field tables: one for each record type, from which both its reader and its writer are made at compile time.
//
//   constexpr auto describe(Tag<TabStop>) {
//     return record("TabStop", required("position", &TabStop::position), omit_default("align", &TabStop::align));
//   }
//
// The fields stand in the order of the array form. A type with an odd form adds `read_form` or `write_form` overloads.
// These templates are slow to compile: include them only where RecordCodec is instantiated.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "json/codec.h"
#include "json/record_reader.h"
#include "support/names.h"

namespace korvelin::json {

// `Form` reads and writes the member; it is the Codec of the member's type unless a table names another.
template <Presence P, class Owner, class Member, class Form = Codec<Member>>
struct Field {
  static constexpr Presence presence = P;
  using MemberForm = Form;

  std::string_view key;
  Member Owner::* member;

  template <class OtherForm>
  constexpr Field<P, Owner, Member, OtherForm> through() const {
    return {key, member};
  }

  // A record that holds its members' owner rather than deriving from it hands it out through `as`.
  template <class T>
  auto& of(T& record) const {
    if constexpr (std::derived_from<std::remove_const_t<T>, Owner>) {
      return record.*member;
    } else {
      return record.template as<Owner>()->*member;
    }
  }
};

template <class Owner, class Member>
constexpr Field<Presence::required, Owner, Member> required(std::string_view key, Member Owner::* member) {
  return {key, member};
}
template <class Owner, class Member>
constexpr Field<Presence::nullable, Owner, Member> nullable(std::string_view key, Member Owner::* member) {
  return {key, member};
}
template <class Owner, class Member>
constexpr Field<Presence::omit_default, Owner, Member> omit_default(std::string_view key, Member Owner::* member) {
  return {key, member};
}
template <class Owner>
constexpr Field<Presence::omit_true, Owner, bool> omit_true(std::string_view key, bool Owner::* member) {
  return {key, member};
}
template <class Owner, class Member>
constexpr Field<Presence::defaulted, Owner, Member> defaulted(std::string_view key, Member Owner::* member) {
  return {key, member};
}

namespace detail {

// A tuple without recursion, which compiles far faster than std::tuple at thirty members.
template <std::size_t I, class T>
struct Slot {
  T item;
};
template <class Indexes, class... Ts>
struct Slots;
template <std::size_t... Is, class... Ts>
struct Slots<std::index_sequence<Is...>, Ts...> : Slot<Is, Ts>... {};
template <class... Ts>
using Pack = Slots<std::index_sequence_for<Ts...>, Ts...>;

template <std::size_t I, class T>
constexpr const T& item(const Slot<I, T>& slot) {
  return slot.item;
}

}  // namespace detail

template <class... Fields>
struct Record {
  static constexpr std::size_t size = sizeof...(Fields);
  static constexpr std::array<Presence, size> presences{Fields::presence...};
  static_assert(size <= max_record_fields);

  std::string_view name;  // As errors give it, after "struct ".
  std::array<std::string_view, size> keys;
  detail::Pack<Fields...> fields;
  UnknownKeys unknown_keys = UnknownKeys::skip;

  constexpr Record deny_unknown() const { return {name, keys, fields, UnknownKeys::deny}; }
};

template <class... Fields>
constexpr Record<Fields...> record(std::string_view name, Fields... fields) {
  return {name, {fields.key...}, {{fields}...}};
}

// The fields of `base` and one more.
template <class... Fields, class Extra>
constexpr auto extend(const Record<Fields...>& base, Extra extra) {
  return [&]<std::size_t... Is>(std::index_sequence<Is...>) {
    return record(base.name, detail::item<Is>(base.fields)..., extra);
  }(std::index_sequence_for<Fields...>{});
}

// A type whose members depend on its kind, which stands among them under the key `tag`.
template <class Kind, class T, class... Variants>
struct Tagged {
  static constexpr std::size_t size = sizeof...(Variants);
  static_assert(size == names_of<Kind>.size());

  std::string_view name;
  std::string_view tag;
  Kind (*get_kind)(const T&);
  void (*set_kind)(T&, Kind);
  detail::Pack<Variants...> variants;  // One record for each enumerator of Kind.
};

template <class Kind, class T, class... Variants>
constexpr Tagged<Kind, T, Variants...> tagged(std::string_view name, std::string_view tag, Kind (*get_kind)(const T&),
                                              void (*set_kind)(T&, Kind), Variants... variants) {
  return {name, tag, get_kind, set_kind, {{variants}...}};
}

// For a type that keeps its kind in a member.
template <auto KindMember, class... Variants>
constexpr auto tagged_by(std::string_view name, std::string_view tag, Variants... variants) {
  return [&]<class Kind, class T>(Kind T::*) {
    return tagged(
        name, tag, +[](const T& value) { return value.*KindMember; },
        +[](T& value, Kind kind) { value.*KindMember = kind; }, variants...);
  }(KindMember);
}

template <class T>
inline constexpr auto form_of = describe(Tag<T>{});

template <class T, std::size_t I>
inline constexpr auto field_of = detail::item<I>(form_of<T>.fields);

template <class T, std::size_t I>
inline constexpr auto variant_of = detail::item<I>(form_of<T>.variants);

namespace detail {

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
  std::array<std::size_t, N + 1> order{};
  for (std::size_t i = 0; i <= N; ++i) order[i] = i;
  const auto key = [&](std::size_t i) { return i == N ? tag : keys[i]; };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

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

template <class T>
using Reader = Status (*)(const Value&, T&, Nesting);

template <const auto& Table, class T, std::size_t... Is>
constexpr std::array<Reader<T>, sizeof...(Is)> member_readers(std::index_sequence<Is...>) {
  return {&read_member<Table, Is, T>...};
}

}  // namespace detail

// Reads the members of `Table` into `value`. With a `tag`, the JSON must carry it.
template <const auto& Table, class T>
Status read_record(const Value& json, T& value, Nesting nesting, std::string_view tag = {}) {
  static constexpr auto readers = detail::member_readers<Table, T>(std::make_index_sequence<Table.size>{});
  const RecordShape shape{Table.name, Table.keys, Table.presences, Table.unknown_keys, tag};
  return read_fields(json, shape, nesting,
                     [&](std::size_t field, const Value& member) { return readers[field](member, value, nesting); });
}

namespace detail {

template <class T, std::size_t... Is>
void write_tagged(Writer& out, const T& value, std::index_sequence<Is...>) {
  static constexpr std::array writers{&write_record<variant_of<T, Is>, T>...};
  writers[static_cast<std::size_t>(form_of<T>.get_kind(value))](out, value);
}

template <class T, std::size_t... Is>
Status read_tagged(const Value& json, T& value, std::index_sequence<Is...>) {
  static constexpr std::array readers{&read_record<variant_of<T, Is>, T>...};
  constexpr const auto& form = form_of<T>;
  using Kind = decltype(form.get_kind(value));
  const std::size_t index = TRY(read_tag(json, form.name, form.tag, names_of<Kind>));
  form.set_kind(value, static_cast<Kind>(index));
  return readers[index](json, value, Nesting::tagged, form.tag);
}

}  // namespace detail

template <class T>
void RecordCodec<T>::write(Writer& out, const T& value) {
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
  if constexpr (requires { read_form(json, value, nesting); }) {
    return read_form(json, value, nesting);
  } else if constexpr (detail::tag_of<T>().empty()) {
    return read_record<form_of<T>>(json, value, nesting);
  } else {
    return detail::read_tagged(json, value, std::make_index_sequence<form_of<T>.size>{});
  }
}

}  // namespace korvelin::json
