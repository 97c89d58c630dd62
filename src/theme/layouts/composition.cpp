/*
 * Turns a design and a recipe into placeholders with boxes, sizes and alignment. Boxes come from a
 * grid of columns and rows with gutters, laid over the page inside its margins or over the
 * master's body frame. The design picks a heading arrangement and a cover arrangement from two
 * tables; the master is built from the first, and each cell of a recipe becomes a placeholder
 * according to its role. Whatever a layout's placeholder leaves unset is meant to come from the
 * master.
 */
#include "theme/layouts/composition.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "model/deck.h"
#include "model/inheritance.h"

namespace korvelin::theme {
namespace {

using Kind = PlaceholderKind;
using enum ParagraphAlign;

// In EMU, 914400 to the inch: half an inch above the grid and three quarters below. On a page
// 6858000 high the grid ends at 6172200, which leaves 137160 before the footers at 6309360.
constexpr Emu top_margin = 457200;
constexpr Emu bottom_margin = 685800;
constexpr Emu column_gutter = 228600;
constexpr Emu row_gutter = 91440;
constexpr Emu footer_top = 6309360;
constexpr Emu footer_height = 320040;
constexpr double footer_size = 11;

// Spans are counted in grid tracks and exclude their end, so rows {0, 5} and {5, 24} are
// neighbours with one gutter between them.
struct Block {
  Span columns;
  Span rows;
  TextAnchor anchor = TextAnchor::top;
};

// A title and the text that goes with it.
struct Pairing {
  Block title;
  Block text;
  // On a cover this aligns both the title and the text; with a heading it reaches only the title.
  ParagraphAlign align = left;
};

// In the order of Heading.
constexpr std::array<Pairing, 3> headings{{
    {{{0, 12}, {0, 5}, TextAnchor::middle}, {{0, 12}, {5, 24}}, left},
    {{{0, 12}, {0, 5}, TextAnchor::middle}, {{0, 12}, {5, 24}}, center},
    {{{0, 4}, {1, 24}, TextAnchor::top}, {{4, 12}, {1, 24}}, left},
}};

// In the order of Cover.
constexpr std::array<Pairing, 6> covers{{
    {{{0, 12}, {3, 14}, TextAnchor::bottom}, {{1, 11}, {14, 20}}, center},
    {{{0, 11}, {0, 14}, TextAnchor::top}, {{0, 8}, {18, 24}, TextAnchor::bottom}, left},
    {{{0, 11}, {3, 14}, TextAnchor::bottom}, {{0, 9}, {14, 20}}, left},
    {{{0, 11}, {7, 20}, TextAnchor::bottom}, {{0, 11}, {20, 24}}, left},
    {{{1, 12}, {5, 17}, TextAnchor::bottom}, {{3, 12}, {17, 23}}, right},
    {{{0, 8}, {8, 23}, TextAnchor::bottom}, {{8, 12}, {14, 23}, TextAnchor::bottom}, left},
}};

// In the order of footer_slots.
constexpr std::array<Span, footer_slots.size()> footer_columns{{{0, 3}, {3, 9}, {9, 12}}};

// The start and length of a span of `count` tracks that share `length` with gutters between them.
std::pair<Emu, Emu> track(Span span, Emu start, Emu length, int count, Emu gutter, Emu page_length) {
  // Adding one gutter to the length makes all tracks equally wide, gutter included. With a start
  // of 0, a length of 2300, 12 tracks and a gutter of 100, each step is 200, so {0, 3} covers 0 to
  // 500 and {3, 9} covers 600 to 1700.
  const Emu from = span.from == bleed ? 0 : start + (length + gutter) * span.from / count;
  // The last gutter is taken off again, so a span that ends at `count` stops exactly at the end of
  // the area. A bleeding end goes to the edge of the page instead, whatever the area is.
  const Emu to = span.to == bleed ? page_length : start + (length + gutter) * span.to / count - gutter;
  return {from, to - from};
}

Transform on_grid(const Transform& area, Span columns, Span rows) {
  const auto [x, width] = track(columns, area.x, area.width, grid_columns, column_gutter, default_page_size.width);
  const auto [y, height] = track(rows, area.y, area.height, grid_rows, row_gutter, default_page_size.height);
  return {x, y, width, height};
}

// Keeps a reference to the design, which must outlive it. Both callers use a composer only within
// their own call.
class Composer {
 public:
  explicit Composer(const Design& design)
      : design_(design),
        heading_(headings[static_cast<std::size_t>(design.heading)]),
        cover_(covers[static_cast<std::size_t>(design.cover)]),
        page_{design.margin, top_margin, default_page_size.width - 2 * design.margin,
              default_page_size.height - top_margin - bottom_margin} {}

  std::vector<Placeholder> master() const {
    std::vector<Placeholder> places{{0, Kind::title, frame(heading_.title), design_.title_size},
                                    {1, Kind::body, frame(heading_.text), design_.body_size}};
    for (std::size_t i = 0; i < footer_slots.size(); ++i) {
      const auto [idx, kind, _] = footer_slots[i];
      // Only the column position and width of this box are used; the footers' top and height are
      // fixed.
      const Transform box = on_grid(page_, footer_columns[i], {});
      places.push_back({idx, kind, Transform{box.x, footer_top, box.width, footer_height}, footer_size});
    }
    return places;
  }

  // The index is 0 throughout, because `compose_layout` numbers the placeholders afterwards.
  Placeholder place(const Cell& cell) const {
    // Body cells divide the heading's text frame and other cells the whole grid area, so the same
    // columns come out narrower in a body beside a side heading.
    const Transform box = on_grid(cell.area == Area::body ? frame(heading_.text) : page_, cell.columns, cell.rows);
    // Only a centred cover centres these texts. A right-aligned cover leaves them on the left.
    const ParagraphAlign display_align = cover_.align == center ? center : left;
    switch (cell.role) {
      case Role::heading:
        // No box or size, since the master's title already has this frame and size.
        return {0, Kind::title, {}, {}, heading_.align, heading_.title.anchor};
      case Role::side_title:
        return {0, Kind::title, box, title_size(0.85), left, TextAnchor::bottom};
      case Role::margin_title:
        return {0, Kind::title, box, title_size(0.85), left, TextAnchor::top};
      case Role::cover_title:
        // Cover and section roles take their place from the design's cover and ignore the cell's
        // own spans.
        return on_cover(Kind::title, cover_.title, title_size(1.85));
      case Role::cover_subtitle:
        return on_cover(Kind::subtitle, cover_.text, design_.body_size + 2);
      case Role::section_title:
        return on_cover(Kind::title, cover_.title, title_size(1.45));
      case Role::section_text:
        return on_cover(Kind::body, cover_.text, design_.body_size);
      case Role::poster_title:
        return {0, Kind::title, box, title_size(1.25), left, TextAnchor::bottom};
      case Role::poster_subtitle:
        return {0, Kind::subtitle, box, design_.body_size, left, TextAnchor::top};
      case Role::statement:
        return {0, Kind::title, box, title_size(1.15), display_align, TextAnchor::middle};
      case Role::figure:
        return {0, Kind::title, box, title_size(3.5), display_align, TextAnchor::bottom};
      case Role::byline:
        return {0, Kind::body, box, design_.body_size - 2, display_align, TextAnchor::top};
      case Role::column:
        return {0, Kind::body, box};
      case Role::label:
        return {0, Kind::body, box, design_.body_size + 2, left, TextAnchor::bottom};
      case Role::caption:
        return {0, Kind::body, box, design_.body_size - 4};
      case Role::picture:
        return {0, Kind::picture, box};
      case Role::content:
      case Role::none:
        break;
    }
    // Plain content states nothing of its own and keeps the master's body frame and size. An empty
    // cell does not get here from `compose_layout`, which stops at the first one.
    return {0, Kind::body};
  }

 private:
  Transform frame(const Block& block) const { return on_grid(page_, block.columns, block.rows); }
  // Rounds to an even number of points: 44 at a scale of 0.85 is 37.4, which becomes 38.
  double title_size(double scale) const { return std::round(design_.title_size * scale / 2) * 2; }
  Placeholder on_cover(Kind kind, const Block& block, double size) const {
    return {0, kind, frame(block), size, cover_.align, block.anchor};
  }

  const Design& design_;
  const Pairing& heading_;
  const Pairing& cover_;
  Transform page_;
};

}  // namespace

std::vector<Placeholder> compose_master(const Design& design) { return Composer(design).master(); }

std::vector<Placeholder> compose_layout(const Design& design, const Recipe& recipe) {
  const Composer composer(design);
  std::vector<Placeholder> places;
  bool footers_covered = false;
  for (const Cell& cell : recipe.cells) {
    // The first empty cell ends the recipe, so a filled cell after it would not be read.
    if (cell.role == Role::none) break;
    places.push_back(composer.place(cell));
    // Indices follow the order of the cells, so reordering a recipe renumbers its placeholders.
    places.back().idx = static_cast<std::uint32_t>(places.size() - 1);
    // A cell that runs off the bottom of the page would lie over the footers, so one such cell
    // drops them all. Bleeding at the top or sides does not.
    footers_covered |= cell.rows.to == bleed;
  }
  if (!footers_covered) {
    // Index and kind only, the same as the master's footers, which hold the boxes and the size.
    for (const auto [idx, kind, _] : footer_slots) places.push_back({idx, kind});
  }
  return places;
}

}  // namespace korvelin::theme
