/*
 * Reads media straight from the opened package, for three uses: fetching a whole part, offering
 * pictures to the document on demand, and measuring a clip's length. All of them go through one
 * check of the part's content type before any of its data is read. A media id doubles as the part
 * name, so it is looked up in the package as it stands.
 */
#include "operations/source_media.h"

#include <fmt/core.h>

#include <algorithm>

#include "media/duration.h"
#include "support/names.h"

namespace korvelin {
namespace {

constexpr auto media_type_prefixes = name_table("image/", "video/", "audio/");

// Null when the slide, the element or its media is missing. The link belongs to the element in the
// document, so the pointer must not outlive it.
const MediaLink* find_media_link(const Document& document, const Params& params) {
  const auto slide = params["slideId"].string();
  const auto index = slide ? document.slide_index(*slide) : std::nullopt;
  if (!index) return nullptr;
  for (const Shared<Element>& element : document.slide(*index).elements) {
    const auto* picture = element->as<PictureElement>();
    if (picture && picture->media && params["elementId"].value().as_string() == element->id)
      return picture->media.get();
  }
  return nullptr;
}

// The error says why the part is missing or is no picture, sound or video.
Result<std::string, std::string> media_part_type(const opc::Package& package, std::string_view name) {
  if (!package.contains(name)) return fail(fmt::format("the package has no part {}", name));
  // A failed lookup and a part without a type both become "no content type", which matches no
  // prefix and is refused below with that wording.
  std::string type = package.content_type(name).value_or(std::nullopt).value_or("no content type");
  if (std::ranges::none_of(media_type_prefixes, [&](auto prefix) { return type.starts_with(prefix); })) {
    return fail(fmt::format("{} is not an image: {}", name, type));
  }
  return type;
}

}  // namespace

Result<MediaPart, std::string> read_media_part(const opc::Package& package, std::string_view name) {
  std::string type = TRY(media_part_type(package, name));
  auto data = package.get(name);
  if (!data) return fail(data.error().display());
  return MediaPart{.content_type = std::move(type), .data = std::move(*data)};
}

SourcePictures source_pictures_of(std::shared_ptr<const OpenedPackage> source) {
  // The closure holds its own share of the package, which keeps it alive for as long as the
  // document keeps the function.
  return [source = std::move(source)](std::string_view name, std::size_t count,
                                      FunctionRef<void(ByteView, std::size_t)> use) {
    const opc::Package& package = source->package;
    const auto type = media_part_type(package, name);
    const auto size = package.fingerprint(name).value_or(opc::Fingerprint{}).size;
    // Sounds and videos pass the shared type check, so pictures are singled out here. On any
    // failure `use` is simply not called, and the caller gets no error.
    if (!type || !type->starts_with("image/") || size > max_payload_bytes) return;
    // `use` is told the full size even when it sees only the front: with a count of 100 and a part
    // of 5000 bytes, it gets a prefix and 5000. The view is good only during the call.
    const auto bytes = count < size ? package.get_prefix(name, count) : package.get(name);
    if (bytes) use(bytes->view(), size);
  };
}

void measure_source_clip(Document& document, const Params& params) {
  if (!document.source()) return;
  const MediaLink* link = find_media_link(document, params);
  // Leaves early when the document stores the media itself or already knows the length, which
  // spares reading the whole part again.
  if (!link || document.media().find(link->media_id) || document.media().length(link->media_id)) return;
  const auto part = read_media_part(document.source()->package, link->media_id);
  // A part that cannot be read or measured leaves the document as it was; the request goes on
  // without a length.
  if (const auto length = part ? media::media_duration_ms(part->data.view()) : std::nullopt) {
    document.set_media_duration(link->media_id, *length);
  }
}

}  // namespace korvelin
