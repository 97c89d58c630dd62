/*
 * Builds the deck that a new presentation starts from: the Office 2013 - 2022 theme, one master
 * and nine layouts. The parts are joined by ids, as the layouts name the master and the master
 * names the theme. Placeholders are joined by kind and index, so a layout can leave out a position
 * and take the master's. Only after the deck is put together does the last step mark the layouts
 * that the catalog has for this theme.
 */
#include "theme/defaults.h"

#include "theme/layout_catalog.h"
#include "theme/schemes.h"

namespace korvelin::theme {
namespace {

using enum PlaceholderKind;
using enum TextAnchor;

constexpr const char* theme_name = "Office 2013 - 2022 Theme";
constexpr const char* master_id = "master1";
// The key for the colour and font scheme lookups, distinct from default_theme_id, which the theme
// records as its own id. Both lookups are dereferenced directly, so the two tables need an entry
// under this key.
constexpr std::string_view scheme_id = "office-2013-2022";

// Every layout has the master's date, footer and slide number where the master puts them, as a presentation program's
// do, so that a slide's footers take their places from its layout.
Layout default_layout(std::string_view id, const char* name, const char* type, std::vector<Placeholder> placeholders) {
  // The indexes 10, 11 and 12 are those of the master's footers, and no position is given so that
  // the master's applies. The layouts' own placeholders have to keep off these three numbers.
  placeholders.insert(placeholders.end(), {{10, date}, {11, footer}, {12, number}});
  Layout layout;
  layout.id = id;
  layout.name = name;
  layout.master_id = master_id;
  layout.layout_type = type;
  layout.placeholders = std::move(placeholders);
  keep_subtitles_plain(layout);
  return layout;
}

}  // namespace

void keep_subtitles_plain(Layout& layout) {
  for (Placeholder& placeholder : layout.placeholders) {
    if (placeholder.kind != subtitle) continue;
    // A first-level style that is already there is kept, whatever it says. Otherwise the new one
    // goes to the front, because this test looks for level 0 only there.
    if (!placeholder.levels.empty() && placeholder.levels.front().level == 0) continue;
    LevelStyle first;
    // Bullet, margin and indent are set explicitly, even to zero. Left unset, they would let the
    // bulleted body style show through in a subtitle.
    first.bullet = ParagraphBullet{};
    first.margin_left = 0;
    first.indent = 0;
    placeholder.levels.insert(placeholder.levels.begin(), std::move(first));
  }
}

Theme default_office_theme() {
  const FontSchemeEntry& fonts = *find_font_scheme(scheme_id);
  const std::string id(default_theme_id);
  return {.id = id,
          .name = theme_name,
          .colors = find_color_scheme(scheme_id)->palette.colors(),
          .fonts = {std::string(fonts.major), std::string(fonts.minor)},
          .colors_id = id,
          .fonts_id = id};
}

Master default_office_master() {
  Master master;
  master.id = master_id;
  master.name = theme_name;
  master.theme_id = default_theme_id;
  master.background = "lt1";
  // Full title, bulleted body and other styles, as a presentation program gives its default master.
  master.text_styles = *design_text_styles(default_theme_id, default_office_theme().fonts);
  // Positions and sizes are in EMU, 914400 to the inch. The footers share the title's edges: the
  // date starts at 838200, and the number ends at 8610600 + 2743200 = 11353800, which is also
  // 838200 + 10515600. The gaps between the three are 457200 each.
  master.placeholders = {
      {0, title, Transform{838200, 365125, 10515600, 1325563}, 44},
      {1, body, Transform{838200, 1825625, 10515600, 4351338}, 28},
      {10, date, Transform{838200, 6356350, 2743200, 365125}, 12, ParagraphAlign::left, middle},
      {11, footer, Transform{4038600, 6356350, 4114800, 365125}, 12, ParagraphAlign::center, middle},
      {12, number, Transform{8610600, 6356350, 2743200, 365125}, 12, ParagraphAlign::right, middle},
  };
  return master;
}

std::vector<Shared<Layout>> default_layouts() {
  // Shared by the two caption layouts. The title ends at 457200 + 1600200 = 2057400, just where
  // the caption below starts, so the two have to be moved together.
  const Placeholder caption_title{0, title, Transform{839788, 457200, 3932237, 1600200}, 32, {}, bottom};
  const Placeholder caption{2, body, Transform{839788, 2057400, 3932237, 3811588}, 16};
  const Transform beside_caption{5183188, 987425, 6172200, 4873625};
  return {
      default_layout(title_layout_id, "Title Slide", "title",
                     {{0, title, Transform{1524000, 1122363, 9144000, 2387600}, 60, ParagraphAlign::center, bottom},
                      {1, subtitle, Transform{1524000, 3602038, 9144000, 1655762}, 24, ParagraphAlign::center}}),
      default_layout("title-and-content", "Title and Content", "obj", {{0, title}, {1, body}}),
      default_layout("section-header", "Section Header", "secHead",
                     {{0, title, Transform{831850, 1709738, 10515600, 2852737}, 60, {}, bottom},
                      {1, body, Transform{831850, 4589463, 10515600, 1500187}, 24}}),
      default_layout("two-content", "Two Content", "twoObj",
                     {{0, title},
                      {1, body, Transform{838200, 1825625, 5181600, 4351338}},
                      {2, body, Transform{6172200, 1825625, 5181600, 4351338}}}),
      default_layout("comparison", "Comparison", "twoTxTwoObj",
                     {{0, title, Transform{839788, 365125, 10515600, 1325563}},
                      {1, body, Transform{839788, 1681163, 5157787, 823912}, 24, {}, bottom},
                      {2, body, Transform{839788, 2505075, 5157787, 3684588}},
                      {3, body, Transform{6172200, 1681163, 5183188, 823912}, 24, {}, bottom},
                      {4, body, Transform{6172200, 2505075, 5183188, 3684588}}}),
      default_layout("title-only", "Title Only", "titleOnly", {{0, title}}),
      default_layout("blank", "Blank", "blank", {}),
      default_layout("content-with-caption", "Content with Caption", "objTx",
                     {caption_title, {1, body, beside_caption, 32}, caption}),
      default_layout("picture-with-caption", "Picture with Caption", "picTx",
                     {caption_title, {1, picture, beside_caption, {}, {}, top}, caption}),
  };
}

Deck default_deck() {
  Deck deck{.theme = default_office_theme(), .masters = {default_office_master()}, .layouts = default_layouts()};
  // What the default theme states on the pages that it builds.
  for (auto& shared : deck.layouts) {
    Layout& layout = shared.edit();
    // An empty design marks a layout that the catalog doesn't have for this theme.
    layout.theme_design = catalog_has_layout(deck.theme->id, layout) ? deck.theme->id : std::string();
  }
  return deck;
}

}  // namespace korvelin::theme
