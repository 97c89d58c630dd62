// The sentences with which reading a typed value fails. Hosts see them, so their wording is part of the protocol.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "json/value.h"
#include "support/result.h"

namespace korvelin::json {

using Status = Result<void, std::string>;
using ReadError = std::unexpected<std::string>;
using Names = std::span<const std::string_view>;

// Everything inside a tagged or flattened value is read by slightly different rules and with other wording.
enum class Nesting : std::uint8_t { plain, tagged };

ReadError invalid_type(const Value& found, std::string_view expected);
ReadError invalid_value(const Value& found, std::string_view expected);
ReadError invalid_length(std::size_t length, std::string_view expected);
ReadError too_many_items(std::size_t length, std::size_t wanted, Nesting nesting);
ReadError missing_field(std::string_view key);
ReadError unknown_field(std::string_view key, Names keys);

// The index of `name`, or the error that lists the names.
Result<std::size_t, std::string> find_variant(std::string_view name, Names names);

// "1 element", "2 elements".
std::string element_count(std::size_t count);

}  // namespace korvelin::json
