// The slots that masters and layouts offer to the slides below them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/paint/color.h"
#include "model/paint/fill.h"
#include "model/text/body.h"
#include "model/text/paragraph.h"
#include "model/text/style.h"
#include "support/names.h"

namespace korvelin {

enum class PlaceholderKind : std::uint8_t { title, subtitle, body, picture, date, footer, number };
constexpr auto names(Tag<PlaceholderKind>) {
  using enum PlaceholderKind;
  return name_rows<PlaceholderKind>({{title, "title"},
                                     {subtitle, "subtitle"},
                                     {body, "body"},
                                     {picture, "picture"},
                                     {date, "date"},
                                     {footer, "footer"},
                                     {number, "number"}});
}

// The fill and the geometry of a slot, which a placeholder in it shows where it states neither.
struct SlotShape {
  std::optional<std::string> fill;
  std::optional<ThemeColorRef> fill_theme;  // The theme colour that the fill names, where it names one.
  std::optional<std::int64_t> fill_alpha;
  std::optional<BackgroundGradient> gradient;
  std::optional<PictureFill> picture_fill;
  std::string preset;            // "custGeom" for a custom geometry.
  std::vector<ShapePath> paths;  // At the size of the slot's frame; empty where the preset's name says it all.
  bool operator==(const SlotShape&) const = default;
};

// The geometry of the slot alone, which a shape that states that it has no fill takes from it.
inline SlotShape geometry_of(const SlotShape& shape) { return {.preset = shape.preset, .paths = shape.paths}; }

struct Placeholder {
  std::uint32_t idx = 0;
  PlaceholderKind kind = PlaceholderKind::body;
  std::optional<Transform> transform;  // Absent: the frame of the master's placeholder.
  std::optional<double> font_size;     // Points.
  std::optional<ParagraphAlign> align;
  std::optional<TextAnchor> anchor;
  std::vector<LevelStyle> levels;
  // The colour that text in the slot inherits. No JSON form.
  std::optional<std::string> text_color;
  // Where that colour comes from. Absent: not stated. Present but empty: it is no theme colour. No JSON form.
  std::optional<std::optional<ThemeColorRef>> text_color_theme;
  // Whether that colour is the one that the shape style of the slot, or of the master's, gives its text, where its list
  // styles give none. No JSON form.
  bool text_color_by_style = false;
  // Whether a layout's slot shows that colour from the master's slot or text styles, stating none of its own. No JSON
  // form.
  bool text_color_inherited = false;
  // Whether a built-in theme gave a master's slot that colour when it built or restyled the master, for the file to
  // state where its text styles would give another. No JSON form.
  bool text_color_built = false;
  // Whether a built-in theme stated that colour on a layout's slot when it built or restyled the layout, as the file of
  // that layout states it. No JSON form.
  bool text_color_by_theme = false;
  // That colour as the file states it, in the slot or in what the slot inherits from. No JSON form.
  StatedColor text_color_stated;
  // What the text body of a placeholder in the slot shows where it states nothing, a layout's laid over its master's.
  // No JSON form.
  std::optional<TextBody> body;
  // What a placeholder in the slot shows that states neither a fill nor a geometry: that of the slot where it states a
  // fill colour or a geometry, else, on a layout, that of its master's slot, whose geometry alone where the slot states
  // that it has no fill. No JSON form.
  std::optional<SlotShape> shape;
  bool operator==(const Placeholder&) const = default;
};

}  // namespace korvelin
