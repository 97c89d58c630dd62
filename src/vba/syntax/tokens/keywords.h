// The reserved words of the language.
#pragma once

#include <optional>
#include <string_view>

namespace korvelin::vba {

// The standard capitalisation of a reserved word written in any letter case; none for every other word.
std::optional<std::string_view> canonical_keyword(std::string_view word);

}  // namespace korvelin::vba
