// Changing the character format and the letter case of a range of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/text/rich_text.h"
#include "model/text/splice.h"
#include "support/names.h"

namespace korvelin {

inline constexpr double smallest_font_size = 1;
inline constexpr double largest_font_size = 4000;

enum class SizeStep : std::uint8_t { grow, shrink };
constexpr auto names(Tag<SizeStep>) {
  using enum SizeStep;
  return name_rows<SizeStep>({{grow, "grow"}, {shrink, "shrink"}});
}

enum class LetterCase : std::uint8_t { sentence, lower, upper, title, toggle };
constexpr auto names(Tag<LetterCase>) {
  using enum LetterCase;
  return name_rows<LetterCase>(
      {{sentence, "sentence"}, {lower, "lower"}, {upper, "upper"}, {title, "title"}, {toggle, "toggle"}});
}

// Absent: the run keeps what it has. Present but empty: the run's own value is removed.
template <class T>
using Setting = std::optional<std::optional<T>>;

struct RunPatch {
  Setting<bool> bold;
  Setting<bool> italic;
  Setting<bool> underline;
  Setting<bool> strike;
  Setting<double> size;
  std::optional<SizeStep> size_step;
  Setting<std::string> font;
  Setting<std::string> color;
  Setting<double> baseline;
  Setting<std::string> highlight;
  Setting<double> spacing;
  Setting<Hyperlink> link;
  Setting<std::string> lang;
  Setting<bool> fill_none;
  Setting<std::int64_t> color_alpha;
  Setting<std::string> underline_style;
  Setting<std::string> strike_style;
  Setting<TextCap> cap;
  bool operator==(const RunPatch&) const = default;
};

struct TextFormat {
  RunPatch runs;
  std::optional<LetterCase> letter_case;
};

// White space, or the zero-width no-break space.
bool is_blank(char32_t c);

// The next size up or down the ladder that font size menus offer.
double step_font_size(double size, SizeStep step);

// A character whose other case has another UTF-16 length, such as "ß", stays as it is, so positions stay valid.
// Sentences and words are told from the whole text, not from the range.
std::string change_case_in_range(std::string_view text, TextRange range, LetterCase letter_case);

// `base_size` is where a size step starts in a run that has no size of its own.
void format_text_range(RichText& rich, TextRange range, const TextFormat& format, double base_size);

// Inserts a field of type `field` that shows `shown`, in the format of the text before it.
void insert_field_run(RichText& rich, std::uint64_t position, std::string_view shown, std::string field);

}  // namespace korvelin
