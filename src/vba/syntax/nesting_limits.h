// How deep source text may nest, so that no module can exhaust the native stack.
#pragma once

#include <string_view>

namespace korvelin::vba {

// Of blocks, and separately of parentheses, argument lists and prefix operators.
inline constexpr int max_nesting = 256;
// Of an expression tree; chains such as `1 + 1 + …` and `a.b.c…` grow tall without nesting.
inline constexpr int max_expression_height = 1000;

inline constexpr std::string_view expression_too_complex = "expression is too complex";
inline constexpr std::string_view blocks_too_deep = "blocks are nested too deeply";

}  // namespace korvelin::vba
