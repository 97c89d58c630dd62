#include "pptx/write/text/line_up.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "model/text/run_list.h"
#include "pptx/vocabulary/text_layout.h"
#include "support/hash.h"
#include "support/utf.h"
#include "theme/fonts.h"

namespace korvelin::pptx {
namespace {

struct SourceCharacter {
  xml::Node properties;
  xml::Node line_break;
  std::size_t paragraph;
  bool ends_paragraph = false;
  bool is_unmarked_end = false;  // A paragraph's end without an end mark, which looks like the text before it.

  // The line that begins after this character, when it is a line feed.
  LineUp::Line line_after(bool is_reformatted) const {
    return {paragraph + (ends_paragraph ? 1 : 0), line_break, is_reformatted, is_unmarked_end};
  }

  // Only the text of a run or field carries a link.
  xml::Node click_sound() const {
    return line_break || ends_paragraph ? xml::Node() : properties.child(a::hlinkClick, a::snd);
  }
};

std::vector<SourceCharacter> source_characters(xml::Node text_body) {
  std::vector<SourceCharacter> characters;
  std::size_t index = 0;
  // An end without an end mark looks like the text before it: the last run or field that has text, or end mark.
  xml::Node before;
  for (const xml::Node paragraph : text_body.children(a::p)) {
    for (const xml::Node piece : paragraph.children()) {
      const std::string_view name = piece.local_name();
      if (name == "br") characters.push_back({piece.child(a::rPr), piece, index});
      if (name != "r" && name != "fld") continue;
      const std::size_t count = code_point_count(piece.child(a::t).text());
      characters.insert(characters.end(), count, {piece.child(a::rPr), {}, index});
      if (count > 0) before = piece.child(a::rPr);
    }
    const xml::Node end_mark = paragraph.child(a::endParaRPr);
    if (end_mark) before = end_mark;
    characters.push_back({before, {}, index++, true, !end_mark});
  }
  if (!characters.empty()) characters.pop_back();
  return characters;
}

bool names_typeface(const RunFormat& run) { return run.font || run.font_theme || run.font_script.code; }

bool names_same_typeface(const RunFormat& first, const RunFormat& second) {
  return first.font == second.font && first.font_theme == second.font_theme &&
         first.font_script.code == second.font_script.code;
}

// A text with the format of each of its characters.
class FormattedCharacters {
 public:
  explicit FormattedCharacters(StyledText text)
      : characters(to_utf32(text.rich.text)), runs_(runs_or_plain_run(text.rich)), typeface_(text.typeface) {
    for (std::size_t run = 0; run < runs_.size(); ++run) {
      run_of_.insert(run_of_.end(), code_point_count(runs_[run].text), run);
    }
    run_of_.resize(characters.size());
  }

  const RunFormat& format(std::size_t position) const { return runs_[run_of_[position]]; }

  std::optional<std::string_view> latin_font(std::size_t position) const {
    const RunFormat& run = format(position);
    if (run.font_theme) return stored_name(*run.font_theme);
    if (run.font_script.code) return theme::stored_code(*run.font_script.code);
    if (run.font) return *run.font;
    return typeface_;
  }

  const std::u32string characters;

 private:
  std::vector<TextRun> runs_;
  std::vector<std::size_t> run_of_;
  std::optional<std::string_view> typeface_;
};

// A character keeps what its markup names for a typeface, or that it names none, while it shows the same one. A
// character whose markup names none showed the one that it inherited, which a typeface that its run now names of its
// own is not, though it may be of the same name: left unnamed, it would follow what the text inherits.
bool keeps_latin(xml::Node properties, const FormattedCharacters& from, std::size_t old, const FormattedCharacters& to,
                 std::size_t position) {
  const RunFormat &was = from.format(old), &is = to.format(position);
  if (!properties.child(a::latin) && names_typeface(is) && !names_same_typeface(was, is)) return false;
  return from.latin_font(old) == to.latin_font(position);
}

class CommonEnds {
 public:
  CommonEnds(std::u32string_view old_text, std::u32string_view new_text)
      : old_size_(old_text.size()), new_size_(new_text.size()), prefix_(common_length(old_text, new_text)) {
    suffix_ =
        common_length(old_text.substr(prefix_) | std::views::reverse, new_text.substr(prefix_) | std::views::reverse);
  }

  std::optional<std::size_t> counterpart(std::size_t position) const {
    if (position < prefix_) return position;
    if (position >= new_size_ - suffix_) return position + old_size_ - new_size_;
    return std::nullopt;
  }

  // The positions of the new text that line up with nothing, and of the old text that they took the place of.
  std::pair<std::size_t, std::size_t> new_middle() const { return {prefix_, new_size_ - suffix_}; }
  std::pair<std::size_t, std::size_t> old_middle() const { return {prefix_, old_size_ - suffix_}; }

 private:
  static std::size_t common_length(const auto& first, const auto& second) {
    return static_cast<std::size_t>(std::ranges::mismatch(first, second).in1 - first.begin());
  }

  std::size_t old_size_;
  std::size_t new_size_;
  std::size_t prefix_;
  std::size_t suffix_ = 0;
};

}  // namespace

LineUp line_up(xml::Node text_body, StyledText source, StyledText model, const HyperlinkIds& links) {
  const std::vector<SourceCharacter> marked_up = source_characters(text_body);
  const FormattedCharacters from(source), to(model);
  const CommonEnds common(from.characters, to.characters);
  const bool agrees = marked_up.size() == from.characters.size();

  LineUp result{std::vector<std::optional<CharacterFonts>>(to.characters.size()), {}, {{}}};
  std::optional<bool> sized;
  std::vector<bool> plays_on(marked_up.size());  // Whether the sound of the source's character there is played on.
  const auto fonts_of = [&](std::size_t old, std::size_t position) {
    const SourceCharacter& character = marked_up[old];
    const RunFormat &was = from.format(old), &is = to.format(position);
    CharacterFonts fonts{character.properties, keeps_latin(character.properties, from, old, to, position),
                         was.east_asian_font == is.east_asian_font, was.complex_font == is.complex_font};
    // The model holds no sound of a click: a link put in place of the old one plays it on, as a shape's does, and one
    // that has no markup, such as a link to a slide that is gone, takes it along.
    if (const xml::Node sound = character.click_sound(); sound && hyperlink_click_markup(is.link, links)) {
      fonts.click_sound = sound;
      plays_on[old] = true;
    }
    return fonts;
  };
  // A line goes by its first character that lines up, and without one by the line feed before it.
  bool is_settled = false;
  for (std::size_t position = 0; position < to.characters.size(); ++position) {
    const auto old = agrees ? common.counterpart(position) : std::nullopt;
    const bool ends_line = to.characters[position] == U'\n';
    LineUp::Line next;
    if (old) {
      const SourceCharacter& character = marked_up[*old];
      const RunFormat &was = from.format(*old), &is = to.format(position);
      result.fonts[position] = fonts_of(*old, position);
      const bool states_size = character.properties.attribute("sz").has_value();
      if (!sized) result.sized.assign(position, states_size);
      sized = states_size;
      if (!std::exchange(is_settled, true)) result.lines.back().paragraph = character.paragraph;
      if (ends_line) next = character.line_after(was != is);
    }
    if (sized) result.sized.push_back(*sized);
    if (ends_line) {
      result.lines.push_back(next);
      is_settled = false;
    }
  }
  // Text typed into the text of a link, or over all of it, is of the same link and plays its sound too: it goes by the
  // text of its run before or after it, or else by the text of the link that it took the place of.
  const auto [typed, typed_end] = common.new_middle();
  const auto [replaced, replaced_end] = common.old_middle();
  const auto sounds_in_run = [&](std::size_t neighbour, const RunFormat& run) {
    return neighbour < to.characters.size() && result.fonts[neighbour] && result.fonts[neighbour]->click_sound &&
           to.format(neighbour) == run;
  };
  // The first character of each link with a sound among the text that was taken away.
  using LinkKey = std::pair<HyperlinkKind, std::string_view>;
  std::map<LinkKey, std::size_t> replaced_sounds;
  for (std::size_t old = replaced; agrees && old < replaced_end; ++old) {
    const std::optional<Hyperlink>& link = from.format(old).link;
    if (link && marked_up[old].click_sound()) replaced_sounds.try_emplace({link->kind, link->target}, old);
  }
  for (std::size_t position = typed; agrees && position < typed_end; ++position) {
    const RunFormat& is = to.format(position);
    if (!is.link || to.characters[position] == U'\n') continue;
    if (typed > 0 && sounds_in_run(typed - 1, is)) {
      result.fonts[position] = result.fonts[typed - 1];
    } else if (sounds_in_run(typed_end, is)) {
      result.fonts[position] = result.fonts[typed_end];
    } else if (const std::size_t* old = find_value(replaced_sounds, LinkKey(is.link->kind, is.link->target))) {
      result.fonts[position] = fonts_of(*old, position);
    }
  }
  // A sound is that of one run, whose characters stand together: it goes when none of them plays it on.
  for (std::size_t start = 0, end = 0; start < marked_up.size() && !result.drops_click_sound; start = end) {
    const xml::Node sound = marked_up[start].click_sound();
    bool is_played = false;
    for (; end < marked_up.size() && marked_up[end].click_sound() == sound; ++end) {
      is_played = is_played || plays_on[end];
    }
    result.drops_click_sound = sound && !is_played;
  }
  return result;
}

std::vector<std::size_t> paragraphs_of_source_lines(xml::Node text_body) {
  std::vector<std::size_t> paragraphs;
  std::size_t index = 0;
  for (const xml::Node paragraph : text_body.children(a::p)) {
    paragraphs.insert(paragraphs.end(), 1 + paragraph.children(a::br).count(), index++);
  }
  return paragraphs;
}

}  // namespace korvelin::pptx
