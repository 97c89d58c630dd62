#include "drawingml/shape_style_refs.h"

#include "drawingml/theme/style_refs.h"
#include "xml/names.h"

namespace korvelin::drawingml {
namespace {

// Above it, fill references count into the background fill styles, which no shape style takes from a format scheme.
constexpr std::int64_t last_fill_index = 999;

}  // namespace

ShapeStyleRefs read_shape_style_refs(const Context& context, const ShapeLook& look) {
  ShapeStyleRefs refs;
  if (!look.properties || !look.style) return refs;
  if (!first_fill_child(look.properties)) {
    auto fill = lent_style(context, read_style_ref(look.style.child(a::fillRef)));
    if (fill && fill->index <= last_fill_index) refs.fill = std::move(fill);
  }
  if (!find_fill(look.properties.child(a::ln)))
    refs.line = lent_style(context, read_style_ref(look.style.child(a::lnRef)));
  if (!look.properties.child(a::effectLst) && !look.properties.child(a::effectDag))
    refs.effects = lent_style(context, read_style_ref(look.style.child(a::effectRef)));
  return refs;
}

}  // namespace korvelin::drawingml
