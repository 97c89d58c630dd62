/*
 * Changes the case of one character at a time, in steps that go from special to general. ASCII
 * letters come first, then Greek letters with an iota, which pair by a bit or by their place in
 * two lists. Everything else goes through the single-character Unicode mappings, whose result is
 * taken only if it maps back and the character is not excluded.
 */
#include "vba/runtime/builtins/letter_case.h"

#include <algorithm>

#include "support/ascii.h"
#include "support/unicode.h"
#include "support/utf.h"

namespace korvelin::vba {
namespace {

// Both ends belong to the range. Given one number, last takes the value of first, so {0x019B}
// holds just that character.
struct Range {
  char32_t first;
  char32_t last = first;

  bool holds(char32_t character) const { return character >= first && character <= last; }
};

// Letters whose other case came to Unicode after the language's own tables were made.
constexpr Range uncased_ranges[] = {
    {0x019B},         {0x023F, 0x0240}, {0x0252},         {0x025C},         {0x0261},         {0x0264, 0x0266},
    {0x026A},         {0x026C},         {0x0282},         {0x0287},         {0x029D, 0x029E}, {0x037F},
    {0x03F3},         {0x0524, 0x052F}, {0x10C7},         {0x10CD},         {0x10D0, 0x10FA}, {0x10FD, 0x10FF},
    {0x13A0, 0x13F5}, {0x13F8, 0x13FD}, {0x1C89, 0x1C8A}, {0x1C90, 0x1CBA}, {0x1CBD, 0x1CBF}, {0x1D8E},
    {0x2C2F},         {0x2C5F},         {0x2C70},         {0x2C7E, 0x2C7F}, {0x2CEB, 0x2CEE}, {0x2CF2, 0x2CF3},
    {0x2D27},         {0x2D2D},         {0xA660, 0xA661}, {0xA698, 0xA69B}, {0xA78D},         {0xA790, 0xA794},
    {0xA796, 0xA7AE}, {0xA7B0, 0xA7DC}, {0xA7F5, 0xA7F6}, {0xAB53},         {0xAB70, 0xABBF},
};

constexpr Range deseret{0x10400, 0x1044F};

// Greek vowels with an iota subscript, whose full upper case would be two letters.
constexpr Range accented_with_iota{0x1F80, 0x1FAF};
// In this range a small letter and its capital differ only in this bit: 0x1F80 with it set is
// 0x1F88, and clearing it leads back.
constexpr char32_t capital_bit = 8;
// The two lists pair by position, so they must keep the same order and length.
constexpr std::u32string_view small_with_iota = U"ᾳῃῳ";
constexpr std::u32string_view capital_with_iota = U"ᾼῌῼ";

// A character that takes two UTF-16 units has no case here unless it is in the Deseret range.
bool is_uncased(char32_t character) {
  if (utf16_length(character) > 1) return !deseret.holds(character);
  return std::ranges::any_of(uncased_ranges, [&](Range range) { return range.holds(character); });
}

// Returns the character itself when the way back ends elsewhere. The long s, U+017F, has the upper
// case S, but S goes back to a plain s, so the long s stays as it is.
char32_t reversibly(char32_t character, char32_t (*there)(char32_t), char32_t (*back)(char32_t)) {
  const char32_t mapped = there(character);
  return mapped != character && back(mapped) == character && !is_uncased(character) ? mapped : character;
}

}  // namespace

char32_t char_to_upper(char32_t character) {
  if (is_ascii_letter(character)) return to_ascii_upper(character);
  if (accented_with_iota.holds(character)) return character | capital_bit;
  if (small_with_iota.contains(character)) return capital_with_iota[small_with_iota.find(character)];
  return reversibly(character, single_uppercase, single_lowercase);
}

char32_t char_to_lower(char32_t character) {
  if (is_ascii_letter(character)) return to_ascii_lower(character);
  if (accented_with_iota.holds(character)) return character & ~capital_bit;
  if (capital_with_iota.contains(character)) return small_with_iota[capital_with_iota.find(character)];
  return reversibly(character, single_lowercase, single_uppercase);
}

}  // namespace korvelin::vba
