// Field tables: one for each record type, from which both its reader and its writer are made at compile time.
//
//   constexpr auto describe(Tag<TabStop>) {
//     return record("TabStop", required("position", &TabStop::position), omit_default("align", &TabStop::align));
//   }
//
// The fields stand in the order of the array form. A field marked `object_only()` is one that the object form alone
// carries: the array form, in which stored data may hold a record, neither takes nor counts it. A type with an odd form
// adds `read_form` or `write_form` overloads.
// Members that several records share are declared once, as a pack of fields that each of them takes. A field may
// carry a note, in words that its owner gives, of how other code reads or changes the member; the codec ignores it.
//
//   constexpr auto edges() { return pack(required("left", &Edges::left), required("right", &Edges::right)); }
//   record("Frame", required("id", &Frame::id), edges(), omit_default("title", &Frame::title).noted(rule));
//
// This header only builds the tables, which other code may read; json/fields.h makes them into code.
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

// The note of a field that says nothing more than the codec does.
struct NoNote {
  constexpr bool operator==(const NoNote&) const = default;
};

// `Form` reads and writes the member; it is the Codec of the member's type unless a table names another.
template <Presence P, class Owner, class Member, class Form = Codec<Member>, class Note = NoNote>
struct Field {
  static constexpr Presence presence = P;
  using MemberForm = Form;
  using OwnerType = Owner;
  using MemberType = Member;

  std::string_view key;
  Member Owner::* member;
  Note note{};
  bool in_array_form = true;

  template <class OtherForm>
  constexpr Field<P, Owner, Member, OtherForm, Note> through() const {
    return {key, member, note, in_array_form};
  }

  template <class OtherNote>
  constexpr Field<P, Owner, Member, Form, OtherNote> noted(OtherNote other) const {
    return {key, member, other, in_array_form};
  }

  constexpr Field object_only() const { return {key, member, note, false}; }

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

// Fields that several records take in the same order.
template <class... Fields>
struct FieldPack {
  static constexpr std::size_t size = sizeof...(Fields);
  detail::Pack<Fields...> fields;
};

template <class... Fields>
constexpr FieldPack<Fields...> pack(Fields... fields) {
  return {{{fields}...}};
}

namespace detail {

template <class T>
constexpr auto as_pack(const T& field) {
  if constexpr (requires { T::size; }) {
    return field;
  } else {
    return pack(field);
  }
}

template <class... As, class... Bs>
constexpr FieldPack<As..., Bs...> operator+(const FieldPack<As...>& a, const FieldPack<Bs...>& b) {
  return [&]<std::size_t... Is, std::size_t... Js>(std::index_sequence<Is...>, std::index_sequence<Js...>) {
    return FieldPack<As..., Bs...>{{{item<Is>(a.fields)}..., {item<Js>(b.fields)}...}};
  }(std::index_sequence_for<As...>{}, std::index_sequence_for<Bs...>{});
}

// Calls `visit` with each field of a pack or record, in order.
template <class Fields, class Visit>
constexpr void for_each_field(const Fields& fields, Visit&& visit) {
  [&]<std::size_t... Is>(std::index_sequence<Is...>) {
    (visit(item<Is>(fields.fields)), ...);
  }(std::make_index_sequence<Fields::size>{});
}

}  // namespace detail

using detail::for_each_field;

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

namespace detail {

template <class... Fields>
constexpr Record<Fields...> record_of(std::string_view name, const FieldPack<Fields...>& fields) {
  return [&]<std::size_t... Is>(std::index_sequence<Is...>) {
    return Record<Fields...>{name, {item<Is>(fields.fields).key...}, {{item<Is>(fields.fields)}...}};
  }(std::index_sequence_for<Fields...>{});
}

}  // namespace detail

// The fields and packs of fields of a record, in the order of its array form.
template <class... Items>
constexpr auto record(std::string_view name, Items... items) {
  if constexpr ((!requires { Items::size; } && ...)) {
    return Record<Items...>{name, {items.key...}, {{items}...}};
  } else {
    using detail::operator+;
    return detail::record_of(name, (FieldPack<>{} + ... + detail::as_pack(items)));
  }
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
  detail::Pack<Variants...> variants;  // One record for each enumerator of Kind, in their order.
};

// The record of one kind of a tagged type, beside its kind.
template <class Kind, class Form>
struct Variant {
  Kind kind;
  Form form;
};

template <class Kind, class Form>
constexpr Variant<Kind, Form> variant(Kind kind, Form form) {
  return {kind, form};
}

// A variant out of the place of its kind does not compile, where it would otherwise give its members to another kind.
template <class Kind, class T, class... Forms>
constexpr Tagged<Kind, T, Forms...> tagged(std::string_view name, std::string_view tag, Kind (*get_kind)(const T&),
                                           void (*set_kind)(T&, Kind), Variant<Kind, Forms>... variants) {
  std::size_t place = 0;
  if (((static_cast<std::size_t>(variants.kind) != place++) || ...))
    throw "each variant stands at the place of its kind";
  return {name, tag, get_kind, set_kind, {{variants.form}...}};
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

}  // namespace korvelin::json
