// The things placed on a slide, a layout or a master.
//
// An Element holds what every kind has and one of six contents. The contents are built from shared bases, so that code
// for lines, fills or text is written once:
//
//   Figure     shape, text, picture    geometry, outline, effects, link
//   TextShape  shape, text             a Figure with a fill and RichText
//   Flips      shape, picture, opaque
//
//   if (auto* figure = element.as<Figure>()) figure->line.reset();
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/chart/view.h"
#include "model/element/media_link.h"
#include "model/element/table.h"
#include "model/geometry.h"
#include "model/hyperlink.h"
#include "model/mark.h"
#include "model/paint/color.h"
#include "model/paint/effects.h"
#include "model/paint/fill.h"
#include "model/paint/line.h"
#include "model/placeholder.h"
#include "model/text/body.h"
#include "model/text/rich_text.h"
#include "model/text/style.h"
#include "model/theme/table_style.h"
#include "support/names.h"
#include "support/shared.h"

namespace korvelin {

struct Element;

// In stacking order, the backmost first.
using Elements = std::vector<Shared<Element>>;

struct Flips {
  bool flip_h = false;
  bool flip_v = false;
  bool operator==(const Flips&) const = default;
};

// The theme's fill and effect styles, and the line style whose paint, that a shape shows where its own properties
// state none, each with the colour that the shape's style lends it. A theme of other formats gives its own styles of
// those numbers. A mark, as the line style is. No JSON form.
struct ShapeStyleRefs : Mark<ShapeStyleRefs, 3> {
  SharedOptional<ThemeStyleRef> fill;
  SharedOptional<ThemeStyleRef> line;
  SharedOptional<ThemeStyleRef> effects;
};

struct Figure {
  // A DrawingML preset, or "custGeom" for the outline in `paths`. Empty for a plain text box or picture.
  std::string preset;
  std::vector<ShapePath> paths;
  std::optional<ShapeLine> line;
  std::optional<std::int64_t> line_alpha;
  SharedOptional<ThemeColorRef> line_theme;
  SharedOptional<ShapeGradient> line_gradient;
  LineStyleRef line_style;
  SharedOptional<ShapeEffects> effects;
  ShapeStyleRefs style_refs;
  std::optional<Hyperlink> link;
  bool lock_aspect = false;
  bool operator==(const Figure&) const = default;
};

// A picture fill is painted in preference to a gradient, and a gradient in preference to the solid fill. The theme
// references and the body are shared, as an element is copied whole whenever it is edited and they seldom change.
struct TextShape : Figure, RichText {
  std::optional<std::string> fill;
  SharedOptional<ThemeColorRef> fill_theme;
  std::optional<std::int64_t> fill_alpha;
  SharedOptional<BackgroundGradient> gradient;
  SharedOptional<PictureFill> picture_fill;
  SharedOptional<TextBody> body;
  std::optional<TextRect> text_rect;  // Absent: the whole box.
  ParagraphAlign align = ParagraphAlign::left;
  TextAnchor anchor = TextAnchor::top;
  bool operator==(const TextShape&) const = default;
};

// The colour that a drawn shape's text shows where its runs state none, which its list style or its style reference
// gives. The file keeps it, so it has no JSON form, and it is a mark, which makes no two shapes differ.
struct InheritedTextColor : Mark<InheritedTextColor, 1> {
  struct Given {
    std::string color;
    std::optional<ThemeColorRef> theme;
    std::optional<std::int64_t> alpha;
    bool operator==(const Given&) const = default;
  };
  SharedOptional<Given> given;
};

struct ShapeElement : TextShape, Flips {
  SharedOptional<LineEnd> line_head;
  SharedOptional<LineEnd> line_tail;
  SharedOptional<PatternFill> pattern_fill;  // Painted in preference to every other fill.
  std::vector<ShapeAdjust> adjust;
  InheritedTextColor text_color;
  bool operator==(const ShapeElement&) const = default;
};

// Something that only the save needs to know. It has no JSON form, and it is a mark, which makes no two elements
// differ.
struct SaveHint : Mark<SaveHint, 1> {
  bool holds = false;
};

// A text box, or a placeholder that a slide fills.
struct TextElement : TextShape {
  TextStyle style;
  // Last, beside the element's kind, so that finding the placeholders of a slide reads little of each element.
  std::optional<PlaceholderKind> placeholder;
  std::optional<std::uint32_t> placeholder_idx;
  bool inherited = false;  // The frame is that of the layout's placeholder.
  // Tells a placeholder that was set to the default body from one that has none in order to inherit its layout's.
  SaveHint body_was_set;
  bool operator==(const TextElement&) const;
};

struct PictureElement : Figure, Flips {
  std::string media_id;  // For audio and video, the poster.
  SharedOptional<MediaLink> media;
  std::optional<Crop> crop;
  std::optional<std::int64_t> alpha;
  SharedOptional<PictureRecolor> recolor;
  bool operator==(const PictureElement&) const = default;
};

struct InkElement {
  PathSpace path;
  std::vector<SlidePoint> points;
  std::string color;
  Emu width = 0;
  bool operator==(const InkElement&) const = default;
};

enum class OpaqueKind : std::uint8_t { chart, smartart, equation, ole, other };
constexpr auto names(Tag<OpaqueKind>) {
  using enum OpaqueKind;
  return name_rows<OpaqueKind>(
      {{chart, "chart"}, {smartart, "smartart"}, {equation, "equation"}, {ole, "ole"}, {other, "other"}});
}

enum class OpaqueReasonKind : std::uint8_t { chart_kind, no_drawing, no_preview, too_large };
constexpr auto names(Tag<OpaqueReasonKind>) {
  using enum OpaqueReasonKind;
  return name_rows<OpaqueReasonKind>(
      {{chart_kind, "chartKind"}, {no_drawing, "noDrawing"}, {no_preview, "noPreview"}, {too_large, "tooLarge"}});
}

// Why an opaque element has nothing to draw.
struct OpaqueReason {
  OpaqueReasonKind kind = OpaqueReasonKind::no_preview;
  std::string value;  // For chart_kind, the type that the chart model cannot hold.
  bool operator==(const OpaqueReason&) const = default;
};

// A graphic frame whose content is carried along, with whatever can be shown of it.
struct OpaqueElement : Flips {
  OpaqueKind part = OpaqueKind::other;
  std::optional<std::string> title;
  std::optional<std::string> preview;  // A media id.
  Elements shapes;                     // The drawing of a SmartArt diagram; all of kind shape.
  std::optional<std::string> equation;
  SharedOptional<ChartView> chart;
  std::optional<OpaqueReason> reason;
  bool operator==(const OpaqueElement&) const;
};

enum class ElementKind : std::uint8_t { shape, text, picture, table, ink, opaque };
constexpr auto names(Tag<ElementKind>) {
  using enum ElementKind;
  return name_rows<ElementKind>(
      {{shape, "shape"}, {text, "text"}, {picture, "picture"}, {table, "table"}, {ink, "ink"}, {opaque, "opaque"}});
}

struct Element {
  // In the order of ElementKind.
  using Content = std::variant<ShapeElement, TextElement, PictureElement, TableElement, InkElement, OpaqueElement>;

  Transform transform;
  std::optional<std::string> group_id;  // A group exists only through its members.
  std::optional<std::string> alt_text;
  std::optional<bool> decorative;
  std::optional<bool> hidden;
  std::optional<bool> no_select;
  Content content;
  // Last, beside the content's kind (and a text element's placeholder) and the count of holders that lies behind an
  // element, so that copying a slide and finding its placeholders and ids read one place in memory of each element.
  std::string id;

  bool operator==(const Element&) const;

  ElementKind kind() const { return static_cast<ElementKind>(content.index()); }

  // The content as one kind or as a base of several (Figure, TextShape, RichText, Flips); null when it is not one.
  template <class T>
  const T* as() const {
    return first_as<T, ShapeElement, TextElement, PictureElement, TableElement, InkElement, OpaqueElement>();
  }
  template <class T>
  T* as() {
    return const_cast<T*>(static_cast<const Element&>(*this).as<T>());
  }

 private:
  template <class T, class Kind, class... Others>
  const T* first_as() const {
    if constexpr (std::derived_from<Kind, T>) {
      if (const auto* found = std::get_if<Kind>(&content)) return found;
    }
    if constexpr (sizeof...(Others) > 0) {
      return first_as<T, Others...>();
    } else {
      return nullptr;
    }
  }
};
// Passes over the whole deck walk the elements of every slide.
template <>
inline constexpr bool kept_together<Element> = true;

// Gives an element a new id. The drawing shapes of an opaque element are named after it, as a file read again names
// them, so those named after `old_id` follow.
void set_element_id(Element& element, std::string id, std::string_view old_id);

// Editing an element copies it, and the allocator serves blocks of up to 1,032 bytes from a cache of its thread; a
// larger element would send every copy down its slow path.
static_assert(sizeof(detail::Counted<Element>) <= 1032);

}  // namespace korvelin
