// New pictures, sounds and videos.
#include <algorithm>

#include "drawingml/units.h"
#include "operations/checks/media_data.h"
#include "operations/checks/transform.h"
#include "operations/content/handlers.h"
#include "operations/content/placement.h"
#include "support/text.h"

namespace korvelin {
namespace {

// 612 points are 8.5 inches. The cap bears only on the default frame, so a box or a placeholder
// may make a picture wider.
constexpr Emu widest_new_picture = 612 * emu_per_point;
constexpr Emu sound_icon_side = 64 * emu_per_point;
constexpr std::uint32_t new_media_volume = 80 * drawingml::units_per_percent;

enum class Fillable : std::uint8_t { content, picture_or_content };

// A request gives a new picture a box, or a placeholder to replace, or leaves its place to us.
struct Destination {
  std::size_t slide = 0;
  std::optional<Transform> box = {};
  std::optional<ElementRef> placeholder = {};
};

// Needs a text element, since the cast is dereferenced unchecked. can_be_filled has ruled out
// other kinds before it calls this, and picture_insert passes only a placeholder that went through
// can_be_filled.
bool is_picture_placeholder(const Element& element) {
  return element.as<TextElement>()->placeholder == PlaceholderKind::picture;
}

bool can_be_filled(const Element& element, Fillable fillable) {
  const auto* text = element.as<TextElement>();
  // Replacing discards the old element, so one that holds text, is hidden or sits in a group does
  // not qualify.
  if (!text || !text->text.empty() || element.hidden == true || element.group_id) return false;
  return text->placeholder == PlaceholderKind::body ||
         (fillable == Fillable::picture_or_content && is_picture_placeholder(element));
}

Result<Destination> read_destination(const Document& document, std::size_t slide, const Params& params,
                                     Fillable fillable) {
  const auto* box = params["box"].get();
  const auto id = TRY(params["placeholderId"].string().if_present("placeholderId must be a string"));
  // Refusing the pair here means that a Destination holds a box or a placeholder or neither, which
  // place_picture relies on.
  if (id && box) return refuse(Code::invalid_params, "box and placeholderId exclude each other");
  if (box) return Destination{slide, TRY(or_refuse(Code::invalid_element, read_transform(*box, TransformForm::box)))};
  if (!id) return Destination{slide};

  auto placeholder = TRY(find_element(document, slide, params["placeholderId"]));
  // The reference keeps the element's index, where replace_element will later put the picture.
  if (can_be_filled(*placeholder, fillable)) return Destination{slide, {}, std::move(placeholder)};
  const auto* kinds = fillable == Fillable::content ? "content" : "picture or content";
  return refuse(Code::invalid_params, concat({*id, " is not an empty ", kinds, " placeholder"}));
}

// `frame` counts when the request gave no box.
Answer place_picture(Document& document, const Destination& destination, const Transform& frame,
                     PictureElement picture) {
  // Set after the caller has filled in the picture, so every picture and medium placed here keeps
  // its proportions when resized.
  picture.lock_aspect = true;
  auto element = new_element(document, destination.slide, destination.box.value_or(frame), std::move(picture));
  // A replacement takes over the placeholder's index in the slide; without a placeholder the
  // picture is appended as a further element.
  if (destination.placeholder) return replace_element(document, *destination.placeholder, std::move(element));
  return append_element(document, destination.slide, std::move(element));
}

Transform default_picture_frame(Extent natural, const Transform& page) {
  auto extent = shrunk_to(natural, page);
  // Scales from the natural size again, not from the shrunk one, so that rounding happens once. A
  // picture of 1600 by 900 points on a page of 960 by 540 first shrinks to 960 by 540, then
  // becomes 612 by 344.25 and starts at x = 174.
  if (extent.width > widest_new_picture) extent = scaled_to_width(natural, widest_new_picture);
  return centered(extent, page);
}

// What must be hidden, evenly at two opposite edges, for the picture to fill the frame undistorted.
std::optional<Crop> crop_to_fill(Extent natural, const Transform& frame) {
  // A frame without width or height cannot be filled. With width 0 alone, visible would be 0 and
  // each edge a half, which hides the whole picture.
  if (frame.width <= 0 || frame.height <= 0) return std::nullopt;
  // The cross products compare the two aspect ratios without a division, and as doubles they do
  // not overflow an integer.
  const double across = static_cast<double>(natural.width) * static_cast<double>(frame.height);
  const double down = static_cast<double>(natural.height) * static_cast<double>(frame.width);
  if (across == down) return std::nullopt;
  // A picture of 400 by 300 in a frame of 200 by 200 gives across = 80000 and down = 60000, so
  // 0.75 of its width stays visible and 0.125 is hidden at the left and at the right.
  const double visible = std::min(across, down) / std::max(across, down);
  // The trip through the stored form rounds the edge to a value that this form can hold.
  const double edge = drawingml::to_fraction(drawingml::stored_fraction((1 - visible) / 2));
  return across < down ? Crop{0, edge, 0, edge} : Crop{edge, 0, edge, 0};
}

// A video takes a point for each pixel of its poster, and grows only to fill a placeholder.
Transform media_frame(const Deck& deck, media::PlaybackKind kind, const media::ImageInfo& poster,
                      const std::optional<ElementRef>& placeholder) {
  const auto area = placeholder ? (*placeholder)->transform : page_frame(deck);
  // A sound shows as a square icon of fixed size, whatever the size of its poster.
  if (kind == media::PlaybackKind::audio) return centered({sound_icon_side, sound_icon_side}, area);
  const Extent natural{poster.width * emu_per_point, poster.height * emu_per_point};
  // A poster of 1280 by 720 pixels counts as 1280 by 720 points, and shrinks to 960 by 540 on a
  // page of that size. One of 320 by 180 keeps its size on the page but would be enlarged in a
  // larger placeholder.
  return centered(placeholder ? scaled_to(natural, area) : shrunk_to(natural, area), area);
}

}  // namespace

Result<Answer> picture_insert(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  const auto source = TRY(read_picture_source(params));
  // The destination is settled before the picture is stored, so a refused destination leaves no
  // new media in the document.
  const auto destination = TRY(read_destination(document, slide, params, Fillable::picture_or_content));
  const auto stored = TRY(store_picture_media(document, source));

  PictureElement picture;
  picture.media_id = stored.media_id;
  const Extent natural{stored.size.width, stored.size.height};
  auto frame = default_picture_frame(natural, page_frame(document.deck()));
  // A picture placeholder is filled to its edges by cropping, while a content placeholder shows
  // the whole picture, centered and never enlarged. With a box neither branch applies: the picture
  // takes the box uncropped.
  if (const auto& placeholder = destination.placeholder) {
    frame = (*placeholder)->transform;
    if (is_picture_placeholder(**placeholder)) {
      picture.crop = crop_to_fill(natural, frame);
    } else {
      frame = centered(shrunk_to(natural, frame), frame);
    }
  }
  return place_picture(document, destination, frame, std::move(picture));
}

Result<Answer> media_insert(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  // The strings are dereferenced without further checks below, so this test has to come first.
  if (!all_members(params.value(), {"name", "data", "poster"}, is_string)) {
    return refuse(Code::invalid_params, "name, data and poster must be strings");
  }
  const auto name = *params["name"].string();
  const auto kind = TRY(params["kind"].named<media::PlaybackKind>().required("kind must be video or audio"));
  const auto destination = TRY(read_destination(document, slide, params, Fillable::content));
  // Measures the strings as they arrived, so that an oversized one is refused before any work goes
  // into decoding it.
  for (const auto* key : {"data", "poster"}) {
    TRY(check_media_size(*params[key].string(), largest_inserted_media, name, "media"));
  }
  auto data = TRY(decode_media(*params["data"].string(), "data"));
  auto poster_data = TRY(decode_media(*params["poster"].string(), "poster"));
  const auto type = TRY(playback_type(data, kind, name));
  const auto poster = media::sniff_image(poster_data);
  if (!poster)
    return refuse(Code::picture_format_unknown, concat({name, ": the poster is not a png, jpeg or gif picture"}));

  PictureElement picture;
  // The element is a picture whose own image is the poster; the sound or video hangs on it as a
  // link. The reference points into `picture`, so it must not be used after the move at the end.
  auto& link = picture.media.edit();
  link.kind = name_of(kind);
  // Media enters the document only from here on, when nothing can be refused any more.
  link.media_id = document.intern_media(MediaRole::playback, type, std::move(data));
  link.volume = new_media_volume;
  picture.media_id = document.intern_media(MediaRole::image, poster->type, std::move(poster_data));
  const auto frame = media_frame(document.deck(), kind, *poster, destination.placeholder);
  return place_picture(document, destination, frame, std::move(picture));
}

}  // namespace korvelin
