/*
 * Estimates the bytes that elements, runs and loss records take: the fixed size of each struct
 * plus the contents of the strings and lists it holds. Spare capacity and the allocator's own
 * overhead are not counted.
 */
#include "pptx/read/footprint.h"

namespace korvelin::pptx {
namespace {

// The size_of helpers count only what lies outside the struct, because the owner's sizeof already
// covers the fixed part. Adding sizeof here would count it twice.
std::size_t size_of(const std::optional<std::string>& text) { return text ? text->size() : 0; }

template <class Reference>
std::size_t theme_size_of(const Reference& color) {
  // Colours without a theme reference add nothing; the others add their list of colour operations.
  return color ? color->ops.size() * sizeof(ColorOp) : 0;
}

std::size_t size_of(const TextStyle& style) { return style.font_family.size() + theme_size_of(style.color_theme); }

std::size_t size_of(const TextShape& shape) {
  return theme_size_of(shape.fill_theme) + theme_size_of(shape.line_theme) +
         (shape.gradient ? shape.gradient->stops.size() * sizeof(GradientStop) : 0) +
         (shape.picture_fill ? shape.picture_fill->media_id.size() : 0);
}

}  // namespace

std::size_t footprint(const Element& element) {
  std::size_t bytes = sizeof element + element.id.size() + size_of(element.group_id);
  // These tests are not alternatives. An element that answers to several of the types is charged
  // for what each of them holds.
  if (const auto* figure = element.as<Figure>()) {
    bytes += figure->preset.size();
    for (const ShapePath& path : figure->paths) bytes += sizeof path + path.d.size();
  }
  if (const auto* shape = element.as<TextShape>()) bytes += size_of(*shape);
  // Only the style is counted here, not the text.
  if (const auto* text = element.as<TextElement>()) bytes += size_of(text->style);
  if (const auto* opaque = element.as<OpaqueElement>()) bytes += size_of(opaque->preview);
  if (const auto* picture = element.as<PictureElement>())
    bytes += picture->media_id.size() + (picture->media ? picture->media->media_id.size() : 0);
  return bytes;
}

std::size_t footprint(const RunFormat& format) {
  // Starts from the size of a whole TextRun, not of the format alone, since each run takes that
  // much.
  return sizeof(TextRun) + size_of(format.font) + size_of(format.east_asian_font) + size_of(format.complex_font) +
         size_of(format.lang) + theme_size_of(format.color_theme);
}

std::size_t footprint(std::span<const LossRecord> records) {
  std::size_t bytes = 0;
  for (const LossRecord& record : records)
    bytes += sizeof record + record.location.size() + record.kind.size() + record.name.size();
  return bytes;
}

}  // namespace korvelin::pptx
