/*
 * Classifies code points and maps letter case from two sources: the general categories and simple
 * mappings of utf8proc, and tables for the characters that those do not cover. The tables are
 * searched by halving, so their rows have to be in ascending order. Whole texts are decoded one
 * code point at a time and rebuilt from the full mappings, while pure ASCII text takes a shorter
 * way.
 */
#include "support/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <span>

#include "support/ascii.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// Both ends belong to the range.
struct Range {
  char32_t first;
  char32_t last;
};

struct Expansion {
  char32_t from;
  std::u32string_view to;
};

#include "data/unicode_tables.inc"

constexpr char32_t capital_sigma = 0x3A3;
constexpr char32_t final_sigma = 0x3C2;

// The search finds the first range that ends at or after `c`, the one range that can hold it while
// the ranges are sorted and do not overlap. With 5 to 8 and 12 to 20, the value 10 finds the
// second and fails, as 12 is above it.
bool in(std::span<const Range> ranges, char32_t c) {
  const auto range = std::ranges::lower_bound(ranges, c, {}, &Range::last);
  return range != ranges.end() && range->first <= c;
}

const Expansion* find_expansion(std::span<const Expansion> table, char32_t c) {
  const auto row = std::ranges::lower_bound(table, c, {}, &Expansion::from);
  return row != table.end() && row->from == c ? &*row : nullptr;
}

// Relies on utf8proc numbering Lu, Ll, Lt, Lm and Lo one after another, and likewise Nd, Nl and
// No.
bool in_categories(char32_t c, utf8proc_category_t first, utf8proc_category_t last) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  return category >= first && category <= last;
}

bool is_cased(char32_t c) {
  return in_categories(c, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LT) || is_uppercase(c) || is_lowercase(c);
}

// The condition Final_Sigma of the Unicode Standard, section 3.13, for the character from `start` to `end`.
bool ends_word(std::string_view text, std::size_t start, std::size_t end) {
  // Zero stands for the edge of the text. It is neither case-ignorable nor cased, so it stops each
  // loop, and a sigma that stands alone does not end a word.
  char32_t before = 0;
  do {
    before = start > 0 ? previous_code_point(text, start) : 0;
  } while (in(case_ignorable, before));
  char32_t after = 0;
  do {
    after = end < text.size() ? next_code_point(text, end) : 0;
  } while (in(case_ignorable, after));
  return is_cased(before) && !is_cased(after);
}

}  // namespace

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c);
  return in_categories(c, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO) ||
         in_categories(c, UTF8PROC_CATEGORY_NL, UTF8PROC_CATEGORY_NL) || in(other_alphabetic, c);
}

bool is_uppercase(char32_t c) {
  return in_categories(c, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LU) || in(other_uppercase, c);
}

bool is_lowercase(char32_t c) {
  return in_categories(c, UTF8PROC_CATEGORY_LL, UTF8PROC_CATEGORY_LL) || in(other_lowercase, c);
}

bool is_numeric(char32_t c) { return in_categories(c, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_NO); }

std::u32string full_uppercase(char32_t c) {
  const Expansion* expansion = find_expansion(uppercase_expansions, c);
  return expansion ? std::u32string(expansion->to) : std::u32string(1, single_uppercase(c));
}

std::u32string full_lowercase(char32_t c) {
  const Expansion* expansion = find_expansion(lowercase_expansions, c);
  return expansion ? std::u32string(expansion->to) : std::u32string(1, single_lowercase(c));
}

char32_t single_uppercase(char32_t c) {
  if (c < 0x80) return to_ascii_upper(c);
  if (find_expansion(uppercase_expansions, c)) return c;
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

char32_t single_lowercase(char32_t c) {
  if (c < 0x80) return to_ascii_lower(c);
  if (find_expansion(lowercase_expansions, c)) return c;
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

std::string to_uppercase(std::string_view text) {
  if (is_ascii(text)) return ascii_uppercase(text);
  std::string out;
  for (std::size_t offset = 0; offset < text.size();) out += to_utf8(full_uppercase(next_code_point(text, offset)));
  return out;
}

std::string to_lowercase(std::string_view text) {
  if (is_ascii(text)) return ascii_lowercase(text);
  std::string out;
  for (std::size_t offset = 0; offset < text.size();) {
    // Decoding moves `offset`, and ends_word needs both sides of the character.
    const std::size_t start = offset;
    const char32_t c = next_code_point(text, offset);
    out += to_utf8(full_lowercase(c == capital_sigma && ends_word(text, start, offset) ? final_sigma : c));
  }
  return out;
}

}  // namespace korvelin
