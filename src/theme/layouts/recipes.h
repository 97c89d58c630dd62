// The recipes of the built-in layouts: which placeholders each has, and where on a grid they stand.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace korvelin::theme {

// What a placeholder is for. With the theme's design it settles the kind, size, alignment and anchor.
enum class Role : std::uint8_t {
  none,
  heading,       // The title where the master has it.
  side_title,    // A title above a column of text.
  margin_title,  // A title level with the top of the text beside it.
  cover_title,   // Placed by the design's cover composition, like the next three.
  cover_subtitle,
  section_title,
  section_text,
  poster_title,  // A cover's title beside or below a picture.
  poster_subtitle,
  statement,  // One large sentence.
  figure,     // One very large number.
  byline,     // The line under a statement or a figure.
  content,    // The body where the master has it.
  column,
  label,  // The heading of a column.
  caption,
  picture,
};

// The grid has 12 columns and 24 rows. It spans the page within its margins, or only the master's body.
enum class Area : std::uint8_t { page, body };
inline constexpr int grid_columns = 12;
inline constexpr int grid_rows = 24;

// As a grid line: the edge of the page itself.
inline constexpr int bleed = -1;

// From one grid line to another.
struct Span {
  int from = 0;
  int to = 0;
};

struct Cell {
  Role role = Role::none;
  Area area = Area::page;
  Span columns;
  Span rows;
};

// A feature layout stands on the design's feature colour instead of the master's background.
enum class Ground : std::uint8_t { master, feature };

struct Recipe {
  std::string_view name;
  std::string_view type;  // Empty for none.
  Ground ground = Ground::master;
  std::array<Cell, 10> cells;  // Up to the first without a role.
};

// The lists of layouts that themes choose from, named by their length.
enum class LayoutList : std::uint8_t { of_11, of_14, of_16, of_17, of_27 };

std::span<const Recipe* const> recipes_of(LayoutList list);

// A layout that one theme offers under another name, without its type, or in place of another.
struct Substitution {
  std::string_view theme;
  const Recipe* replaced;
  const Recipe* recipe;
  std::string_view name;
  std::string_view type;
};

std::span<const Substitution> substitutions();

}  // namespace korvelin::theme
