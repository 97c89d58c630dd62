#include "model/inherited_emphasis.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/text/run_list.h"

namespace korvelin {
namespace {

std::uint8_t level_of_line(const RichText& rich, std::size_t line) {
  return line < rich.paragraphs.size() ? rich.paragraphs[line].level : 0;
}

// A run that states none of its own shows an emphasis that its level inherits, and says that it is without one only
// where something above it would give it, as a file's reader gives it them.
std::optional<bool> shown_toggle(std::optional<bool> own, std::optional<bool> level, std::optional<bool> style) {
  if (own.value_or(level == true)) return true;
  return level == true || style == true ? std::optional(false) : std::nullopt;
}

std::optional<TextCap> shown_cap(std::optional<TextCap> own, std::optional<TextCap> level, std::optional<bool> style) {
  const TextCap inherited = level.value_or(TextCap::none);
  const TextCap cap = own.value_or(inherited);
  return cap != TextCap::none || inherited != TextCap::none || style == true ? std::optional(cap) : std::nullopt;
}

// What a run holds of its own: an emphasis that it shows only because its level gave it is not, and neither is one
// that only names what its level gave it on.
template <class T>
std::optional<T> own_emphasis(std::optional<T> shown, bool given, std::optional<T> inherited, T off) {
  return given || (shown && *shown != off && shown == inherited) ? std::nullopt : shown;
}

}  // namespace

bool inherits_other_emphasis(const RichText& rich, const ResolvedPlaceholder& was, const ResolvedPlaceholder& now) {
  const auto differs = [&](std::uint8_t level) { return was.level_emphasis(level) != now.level_emphasis(level); };
  if (rich.paragraphs.empty()) return differs(0);
  return std::ranges::any_of(rich.paragraphs, [&](const ParagraphFormat& format) { return differs(format.level); });
}

void follow_level_emphasis(RichText& rich, const ResolvedPlaceholder& was, const ResolvedPlaceholder& now,
                           const TextStyle& look) {
  // An empty text has one piece too, whose format is what text typed into it takes.
  std::vector<TextRun> pieces = runs_cut_at_line_feeds(rich);
  std::size_t line = 0;
  for (TextRun& piece : pieces) {
    const std::uint8_t level = level_of_line(rich, line);
    const RunFormat old = was.level_emphasis(level);
    const RunFormat fresh = now.level_emphasis(level);
    const std::optional<bool> bold = own_emphasis(piece.bold, piece.given.bold, old.bold, false);
    const std::optional<bool> italic = own_emphasis(piece.italic, piece.given.italic, old.italic, false);
    const std::optional<TextCap> cap = own_emphasis(piece.cap, piece.given.cap, old.cap, TextCap::none);
    piece.bold = shown_toggle(bold, fresh.bold, look.bold);
    piece.italic = shown_toggle(italic, fresh.italic, look.italic);
    piece.cap = shown_cap(cap, fresh.cap, look.caps);
    piece.given = {.bold = !bold && piece.bold, .italic = !italic && piece.italic, .cap = !cap && piece.cap};
    if (piece.text.ends_with('\n')) ++line;
  }
  rich.runs = normalize_runs(rich.text, std::move(pieces));
}

}  // namespace korvelin
