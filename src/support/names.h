// Names for enumerations and lookups in constant tables.
//
//   enum class TabAlign { left, center };
//   constexpr auto names(Tag<TabAlign>) {
//     using enum TabAlign;
//     return name_rows<TabAlign>({{left, "left"}, {center, "center"}});
//   }
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace korvelin {

// Selects an overload by type, found by argument-dependent lookup in the namespace of `T`.
template <class T>
struct Tag {};

template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> name_table(const Texts&... texts) {
  return {std::string_view(texts)...};
}

// A name beside the enumerator that it stands for, so that neither can move without the other.
template <class E>
struct NameRow {
  E value;
  std::string_view name;
};

template <class E, std::size_t N>
constexpr std::array<NameRow<E>, N> name_rows(const NameRow<E> (&rows)[N]) {
  return std::to_array(rows);
}

// Whether each row of a table that its enumeration indexes holds the enumerator of its place, counting from 0.
template <class Row, std::size_t N, class E>
constexpr bool in_enumerator_order(const std::array<Row, N>& rows, E Row::* enumerator) {
  for (std::size_t index = 0; index < N; ++index) {
    if (static_cast<std::size_t>(rows[index].*enumerator) != index) return false;
  }
  return true;
}

// The names of rows that stand in the order of their enumerators. A row out of place does not compile, where it would
// otherwise rename every enumerator after it.
template <class E, std::size_t N>
consteval std::array<std::string_view, N> names_in_order(const std::array<NameRow<E>, N>& rows) {
  if (!in_enumerator_order(rows, &NameRow<E>::value)) throw "each name stands at the place of its enumerator";
  std::array<std::string_view, N> names;
  for (std::size_t index = 0; index < N; ++index) names[index] = rows[index].name;
  return names;
}

template <class E>
concept Named = requires { names(Tag<E>{}); };

// The names of an enumeration, in the order of its enumerators.
template <Named E>
inline constexpr auto names_of = names_in_order(names(Tag<E>{}));

template <class Table, class Value>
constexpr std::optional<std::size_t> index_of(const Table& table, const Value& value) {
  std::size_t index = 0;
  for (const auto& item : table) {
    if (item == value) return index;
    ++index;
  }
  return std::nullopt;
}

template <class Table, class Value>
constexpr bool contains(const Table& table, const Value& value) {
  return index_of(table, value).has_value();
}

// The first row whose `column` equals `value`, or null.
template <class Table, class Row, class Column, class Value>
constexpr const Row* find_row(const Table& table, Column Row::* column, const Value& value) {
  for (const Row& row : table) {
    if (row.*column == value) return &row;
  }
  return nullptr;
}

template <Named E>
constexpr std::string_view name_of(E value) {
  return names_of<E>[static_cast<std::size_t>(value)];
}

template <Named E>
constexpr std::optional<E> from_name(std::string_view name) {
  const auto index = index_of(names_of<E>, name);
  return index ? std::optional(static_cast<E>(*index)) : std::nullopt;
}

}  // namespace korvelin
