// The text of numbers, as CStr writes them.
#pragma once

#include <cstdint>
#include <string>

#include "vba/runtime/settings.h"

namespace korvelin::vba {

inline constexpr int single_digits = 7;
inline constexpr int double_digits = 15;

std::u16string number_to_text(int digits, const RunLocale& locale, double value);
std::u16string currency_to_text(std::int64_t amount, char16_t separator);

// Decimal digits, with zeros after any sign until the text is `width` long.
std::u16string whole_to_text(std::int64_t value, int width = 0);

}  // namespace korvelin::vba
