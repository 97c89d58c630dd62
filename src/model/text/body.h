// The frame in which text is laid out: insets, columns, direction, fitting and wrapping.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/geometry.h"
#include "support/names.h"
#include "support/result.h"

namespace korvelin {

namespace json {
class Value;
}

enum class TextAnchor : std::uint8_t { top, middle, bottom };
constexpr auto names(Tag<TextAnchor>) {
  using enum TextAnchor;
  return name_rows<TextAnchor>({{top, "top"}, {middle, "middle"}, {bottom, "bottom"}});
}

enum class TextAutofit : std::uint8_t { none, shrink, resize };
constexpr auto names(Tag<TextAutofit>) {
  using enum TextAutofit;
  return name_rows<TextAutofit>({{none, "none"}, {shrink, "shrink"}, {resize, "resize"}});
}

// The names are those of DrawingML's `vert` attribute.
enum class TextVertical : std::uint8_t {
  horz,
  vert,
  vert270,
  word_art_vert,
  ea_vert,
  mongolian_vert,
  word_art_vert_rtl
};
constexpr auto names(Tag<TextVertical>) {
  using enum TextVertical;
  return name_rows<TextVertical>({{horz, "horz"},
                                  {vert, "vert"},
                                  {vert270, "vert270"},
                                  {word_art_vert, "wordArtVert"},
                                  {ea_vert, "eaVert"},
                                  {mongolian_vert, "mongolianVert"},
                                  {word_art_vert_rtl, "wordArtVertRtl"}});
}

// TextInsets{} are the default margins of DrawingML.
struct TextInsets {
  Emu left = 91440;
  Emu top = 45720;
  Emu right = 91440;
  Emu bottom = 45720;
  bool operator==(const TextInsets&) const = default;
};

struct TextColumns {
  std::uint8_t count = 1;
  Emu spacing = 0;
  bool operator==(const TextColumns&) const = default;
};

// A text body with every default filled in.
struct BodyProperties {
  TextInsets insets;
  TextColumns columns;
  TextVertical vertical = TextVertical::horz;
  TextAutofit autofit = TextAutofit::none;
  bool wrap = true;
  std::uint32_t font_scale = 100000;         // Thousandths of a percent; counts only when the text shrinks.
  std::uint32_t line_spacing_reduction = 0;  // Likewise.
  bool operator==(const BodyProperties&) const = default;
};

// In the normal form a member that has its default is absent, and a body without members is no body.
struct TextBody {
  std::optional<TextInsets> insets;
  std::optional<TextColumns> columns;
  std::optional<TextVertical> vertical;
  std::optional<TextAutofit> autofit;
  std::optional<bool> wrap;
  std::optional<std::uint32_t> font_scale;
  std::optional<std::uint32_t> line_spacing_reduction;
  bool operator==(const TextBody&) const = default;

  // These members laid over `base`, by default over the defaults.
  BodyProperties filled(BodyProperties base = {}) const;

  // The "body" parameter of a request, or the sentence that refuses it. Pass null for a missing one.
  static Result<TextBody, std::string> from_params(const json::Value& body);
  // The normal form of `update` laid over `base`. The shrink factors of the old layout are dropped.
  static std::optional<TextBody> merged_over(const std::optional<TextBody>& base, const TextBody& update);
  // The normal form of `properties`.
  static std::optional<TextBody> non_default(const BodyProperties& properties);
};

// Reads "62500" or "62.5%" as thousandths of a percent.
std::optional<std::uint32_t> parse_thousandths(std::string_view text);

}  // namespace korvelin
