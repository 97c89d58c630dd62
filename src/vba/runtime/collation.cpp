#include "vba/runtime/collation.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "support/ascii.h"
#include "support/hash.h"
#include "support/unicode.h"
#include "support/utf.h"
#include "vba/runtime/characters.h"

namespace korvelin::vba {
namespace {

// Digits and alphabets have bands of their own among the code points. Their weights are even and those of all other
// characters odd, so that the two never collide.
constexpr char32_t digit_band = 256;
constexpr char32_t latin_band = 512;
constexpr char32_t russian_band = 1024;
constexpr char32_t dotless_i_place = 131'377;
constexpr char32_t sigma_place = 197'571;

constexpr std::u32string_view russian_alphabet = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr char16_t combining_dot_above = u'\u0307';

enum Accent : std::uint8_t { no_accent, acute, grave, dots };

// Characters that weigh as one or two plain letters.
struct Spelling {
  char32_t character;
  std::u32string_view letters;
  Accent accent = no_accent;
};

constexpr Spelling spellings[] = {
    {U'à', U"a", grave}, {U'á', U"a", acute}, {U'ä', U"a", dots},  {U'è', U"e", grave}, {U'é', U"e", acute},
    {U'ì', U"i", grave}, {U'í', U"i", acute}, {U'İ', U"i", dots},  {U'ò', U"o", grave}, {U'ó', U"o", acute},
    {U'ö', U"o", dots},  {U'ù', U"u", grave}, {U'ú', U"u", acute}, {U'ü', U"u", dots},  {U'ß', U"ss"},
    {U'ﬀ', U"ff"},       {U'ﬁ', U"fi"},       {U'ﬂ', U"fl"},
};

char32_t primary_weight(char32_t lower) {
  if (lower >= U'a' && lower <= U'z') return 2 * (latin_band + (lower - U'a'));
  if (is_ascii_digit(lower)) return 2 * (digit_band + (lower - U'0'));
  if (lower == U'ı') return 2 * dotless_i_place;
  if (lower == U'σ' || lower == U'ς') return 2 * sigma_place;
  const std::size_t place = russian_alphabet.find(lower);
  return place == std::u32string_view::npos ? 2 * lower + 1 : 2 * (russian_band + static_cast<char32_t>(place));
}

const Spelling* find_spelling(char32_t lower) {
  if (lower < U'ß') return nullptr;
  for (const Spelling& spelling : spellings) {
    if (spelling.character == lower) return &spelling;
  }
  return nullptr;
}

bool is_ignorable(char32_t character) { return character == U'\'' || character == U'-'; }

// What a text has at one place of one level of the comparison; none sorts before anything.
using Weight = std::optional<std::uint64_t>;

// Reads the weights of a text as they are needed, so that comparing takes no memory and ends at the first difference.
class Weights {
 public:
  explicit Weights(std::u16string_view text) : text_(text) {}

  Weight next_primary() { return advance_to_letter() ? Weight(primary_weight(current_)) : std::nullopt; }

  Weight next_accent() {
    if (!advance_to_letter()) return std::nullopt;
    return current_ == U'i' && dot_follows() ? dots : accent_;
  }

  // By the number of letters before it, then by the character.
  Weight next_ignorable() {
    while (advance()) {
      if (is_ignorable(current_)) return letters_read_ * 2 + (current_ == U'-' ? 1 : 0);
    }
    return std::nullopt;
  }

 private:
  // Moves to the next letter or ignorable. A combining dot on an "i" is neither: it is that letter's accent.
  bool advance() {
    while (after_i_ && at_ < text_.size() && text_[at_] == combining_dot_above) ++at_;
    if (spelled_.empty()) {
      if (at_ == text_.size()) return false;
      current_ = single_lowercase(next_code_point(text_, at_));
      if (is_ignorable(current_)) return true;
      const Spelling* spelling = find_spelling(current_);
      accent_ = spelling ? spelling->accent : no_accent;
      if (spelling) spelled_ = spelling->letters;
    }
    if (!spelled_.empty()) current_ = std::exchange(spelled_, spelled_.substr(1)).front();
    after_i_ = current_ == U'i';
    ++letters_read_;
    return true;
  }

  bool advance_to_letter() {
    while (advance()) {
      if (!is_ignorable(current_)) return true;
    }
    return false;
  }

  bool dot_follows() const { return trim_start_if(text_.substr(at_), is_ignorable).starts_with(combining_dot_above); }

  std::u16string_view text_;
  std::size_t at_ = 0;
  std::u32string_view spelled_;  // The letters of a ligature that are still to come.
  char32_t current_ = 0;
  Accent accent_ = no_accent;
  bool after_i_ = false;
  std::uint64_t letters_read_ = 0;
};

std::strong_ordering compare_level(Weights left, Weights right, Weight (Weights::*next)()) {
  for (;;) {
    const Weight weight = (left.*next)();
    const auto order = weight <=> (right.*next)();
    if (order != 0 || !weight) return order;
  }
}

}  // namespace

std::strong_ordering compare_texts(std::u16string_view left, std::u16string_view right, CompareMode mode) {
  if (mode == CompareMode::binary || left == right) return left <=> right;
  for (const auto level : {&Weights::next_primary, &Weights::next_accent, &Weights::next_ignorable}) {
    if (const auto order = compare_level(Weights(left), Weights(right), level); order != 0) return order;
  }
  return std::strong_ordering::equal;
}

std::size_t hash_text(std::u16string_view text, CompareMode mode) {
  if (mode == CompareMode::binary) return std::hash<std::u16string_view>()(text);
  std::uint64_t hash = fnv_offset_basis;
  for (Weights weights(text); const Weight weight = weights.next_primary();) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(char32_t)>>(static_cast<char32_t>(*weight));
    hash = fnv1a({bytes.data(), bytes.size()}, hash);
  }
  return static_cast<std::size_t>(hash);
}

}  // namespace korvelin::vba
