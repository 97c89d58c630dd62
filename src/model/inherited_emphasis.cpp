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

// What a run states of its own: an emphasis that its level gave it is not.
template <class T>
std::optional<T> own_emphasis(std::optional<T> shown, std::optional<T> inherited, T off) {
  return shown && *shown != off && shown == inherited ? std::nullopt : shown;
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
    piece.bold = shown_toggle(own_emphasis(piece.bold, old.bold, false), fresh.bold, look.bold);
    piece.italic = shown_toggle(own_emphasis(piece.italic, old.italic, false), fresh.italic, look.italic);
    piece.cap = shown_cap(own_emphasis(piece.cap, old.cap, TextCap::none), fresh.cap, look.caps);
    if (piece.text.ends_with('\n')) ++line;
  }
  rich.runs = normalize_runs(rich.text, std::move(pieces));
}

}  // namespace korvelin
