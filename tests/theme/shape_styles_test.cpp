/*
 * Looks up shape style tiles by index and compares the result, flattened to JSON, with literal
 * expectations for the built-in theme and for a theme carrying its own format scheme.
 */
#include "theme/shape_styles.h"

#include <gtest/gtest.h>

#include "harness/printing.h"
#include "model/json.h"
#include "theme/defaults.h"

namespace korvelin::theme {
namespace {

// The array order is fill, fill alpha, line, text colour, and the expected strings rely on it.
// Gradient and effects are left out and need checks of their own.
json::Value look_of(const Theme& theme, int index) {
  const TileLook look = style_tile(theme, index).value();
  return json::Array{look.fill, look.fill_alpha, json::to_value(look.line), look.text_color};
}

TEST(ShapeStyles, ColoursWithoutTransformsStaySymbolic) {
  const Theme theme = default_office_theme();
  EXPECT_EQ(look_of(theme, 2), R"(["lt1",null,{"color":"accent1","dash":"solid","width":12700},"#000000"])"_json);
  EXPECT_EQ(look_of(theme, 43), R"([null,null,{"color":null,"dash":"solid","width":9525},"#000000"])"_json);
  EXPECT_EQ(look_of(theme, 51), R"([null,null,{"color":"accent1","dash":"solid","width":9525},"#4472C4"])"_json);
  EXPECT_EQ(look_of(theme, 57), R"(["dk1",50,{"color":null,"dash":"solid","width":9525},"#FFFFFF"])"_json);
  // Tile 9 changes its line colour, so a slot name can no longer express it and a literal "#"
  // colour is expected.
  EXPECT_TRUE(style_tile(theme, 9)->line->color->starts_with('#'));
  EXPECT_EQ(style_tile(theme, 77)->gradient->stops.size(), 3u);
}

TEST(ShapeStyles, ThemeTilesUseTheThemesOwnFormatScheme) {
  Theme theme = default_office_theme();
  theme.id = "theme1";
  // Under this id, and before any formats are set, tile 42 has nothing to draw on, while 43 still
  // resolves.
  EXPECT_EQ(style_tile(theme, 42).error(), TileError::no_format_scheme);
  EXPECT_TRUE(style_tile(theme, 43));

  theme.formats = json::read<ThemeFormats>(R"([[["none"],["other"]], [],
      [{},{},{"shadow":["inner",1,2,2.5,[null,[],100]],"glow":[3,["#FF0000",[],40]]}]])"_json)
                      .value();
  EXPECT_EQ(look_of(theme, 23), R"(["accent1",null,null,"#000000"])"_json);
  EXPECT_EQ(look_of(theme, 37), R"([null,null,null,"#FFFFFF"])"_json);
  // The shadow's null colour comes out as the tile's accent1, and its direction 2.5 is written as
  // 3.
  EXPECT_EQ(json::to_value(style_tile(theme, 37)->effects),
            R"({"glow":{"alpha":40,"color":"#FF0000","radius":3},
                "shadow":{"alpha":100,"blur":1,"color":"accent1","direction":3,"distance":2,"kind":"inner"}})"_json);
}

}  // namespace
}  // namespace korvelin::theme
