/*
 * Turns request parameters into the values that the model stores for fills and opacity. Each
 * reader either returns a checked value or refuses, so handlers can call them before they edit.
 * Only store_picture_fill changes the document.
 */
#include "operations/format/look_params.h"

#include "drawingml/units.h"
#include "operations/checks/media_data.h"
#include "operations/checks/paint.h"
#include "operations/checks/value_domains.h"

namespace korvelin {
namespace {

Result<std::optional<PictureTile>> read_tile_param(Param tile) {
  return tile.read<PictureTile>()
      .where([&](const PictureTile& read) { return tile.object() && in_domain(read); })
      .if_present("tile must be { x, y: whole EMU; scaleX, scaleY: percent above 0; flip; align }");
}

}  // namespace

Result<std::vector<Param>> shape_ids_param(const Params& params) {
  TRY(params["elementIds"].strings().where(not_empty).required("elementIds must be a non-empty list of element ids"));
  // The check above guarantees a list here. The entries stay Params, so callers can pass them on
  // to find_element.
  return *params["elementIds"].list();
}

Result<std::optional<std::int64_t>> transparency_param(const Params& params) {
  const auto percent =
      TRY(params["transparency"].whole_number(0, 100).required("transparency must be a whole percent 0…100"));
  // A transparency of 30 becomes an opacity of 70 percent.
  return drawingml::translucency(100 - percent);
}

Result<std::optional<BackgroundGradient>> gradient_param(const Params& params) {
  return or_refuse(Code::invalid_params, parse_gradient_param(params["gradient"].get()));
}

Result<PictureFill> store_picture_fill(Document& document, const Params& params) {
  const auto source = TRY(read_picture_source(params));
  PictureFill fill;
  // Read before the picture is stored, so a bad tile adds no media.
  fill.tile = TRY(read_tile_param(params["tile"]));
  fill.media_id = TRY(store_picture_media(document, source)).media_id;
  return fill;
}

}  // namespace korvelin
