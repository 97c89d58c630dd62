// Letter case as UCase, LCase and StrConv change it: one character to one, and only where that can be undone.
#pragma once

namespace korvelin::vba {

char32_t char_to_upper(char32_t character);
char32_t char_to_lower(char32_t character);

}  // namespace korvelin::vba
