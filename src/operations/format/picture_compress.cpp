// Replacing pictures by smaller ones that still have the pixels their frames need.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "media/compress.h"
#include "operations/checks/media_data.h"
#include "operations/format/handlers.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

using media::CroppedParts;

constexpr std::array resolutions{96, 150, 220};
// An inch has 72 points. With 12700 EMU to the point this gives 914400.
constexpr double emu_per_inch = 72 * emu_per_point;
constexpr std::string_view selection_fault =
    "elementIds needs a slideId, and both must be a string and a list of strings";

using Pictures = std::vector<ElementRef>;

void add_pictures_of(const Document& document, std::size_t slide, Pictures& pictures) {
  const auto& elements = document.slide(slide).elements;
  for (std::size_t index = 0; index < elements.size(); ++index) {
    // The slide and element positions are kept beside the element because repoint uses them to
    // reach it again. They hold only while no element is added, removed or moved in between.
    if (elements[index]->as<PictureElement>()) pictures.push_back({slide, index, elements[index]});
  }
}

Result<Pictures> named_pictures(const Document& document, std::size_t slide, Param list) {
  const auto ids = TRY(list.strings().required(selection_fault));
  // The set absorbs ids that are named twice.
  const std::set named(ids.begin(), ids.end());
  for (const auto& element : document.slide(slide).elements) {
    // A named element of another type is refused here, since add_pictures_of would otherwise skip
    // it silently.
    if (named.contains(element->id) && !element->as<PictureElement>()) {
      return refuse(Code::picture_not_applicable, element->id + " is not a picture");
    }
  }
  // Run only for its errors: it catches ids that match nothing on the slide.
  for (const Param id : list.value().items()) TRY(find_element(document, slide, id));
  Pictures pictures;
  // Collecting all pictures and dropping the unnamed ones gives slide order, with each picture
  // once, however the request ordered its ids.
  add_pictures_of(document, slide, pictures);
  std::erase_if(pictures, [&](const ElementRef& picture) { return !named.contains(picture->id); });
  return pictures;
}

// In deck order.
Result<Pictures> choose_pictures(const Document& document, const Params& params) {
  Pictures pictures;
  if (params["slideId"].given()) {
    const auto slide = TRY(find_slide(document, params["slideId"]));
    if (params["elementIds"].given()) return named_pictures(document, slide, params["elementIds"]);
    add_pictures_of(document, slide, pictures);
    return pictures;
  }
  // Ids are looked up within one slide, so they cannot be used without naming it. With neither
  // parameter, the whole deck is chosen.
  if (params["elementIds"].given()) return refuse(Code::invalid_params, std::string(selection_fault));
  for (std::size_t slide = 0; slide < document.deck().slides.size(); ++slide)
    add_pictures_of(document, slide, pictures);
  return pictures;
}

Result<StringMap<Bytes>> parse_media_list(Param list) {
  StringMap<Bytes> sent;
  for (const Param entry : TRY(read_media_list(list))) {
    const auto item = TRY(read_media_item(entry));
    auto bytes = TRY(decode_media(item.data, fmt::format("media {}", item.media_id)));
    // If an id is sent twice, emplace keeps the first bytes.
    sent.emplace(item.media_id, std::move(bytes));
  }
  return sent;
}

// A cropped picture needs more pixels of its whole than its frame shows.
std::uint32_t pixel_need(Emu side, double visible_share, std::int64_t ppi) {
  // A side of 914400 EMU at 96 ppi shows 96 pixels. The minimum of 1 keeps a very thin or empty
  // frame from asking for none.
  const auto shown =
      std::max(round_to<std::uint32_t>(static_cast<double>(side) / emu_per_inch * static_cast<double>(ppi)), 1U);
  // If half of the picture is visible, those 96 pixels call for 192 across the whole. A share of 0
  // or less would make the division meaningless, so the crop is then ignored; a tiny share
  // saturates and does not overflow.
  return visible_share > 0 ? saturating_cast<std::uint32_t>(std::ceil(shown / visible_share)) : shown;
}

media::CompressTarget need_of(const Element& element, std::int64_t ppi) {
  const auto crop = element.as<PictureElement>()->crop.value_or(Crop{});
  const media::CropShares shares{crop.left, crop.top, crop.right, crop.bottom};
  // A negative share pads the picture, which new pixels cannot express, so such a crop has to stay on the element.
  const bool can_be_cut =
      element.as<PictureElement>()->crop && std::min({crop.left, crop.top, crop.right, crop.bottom}) >= 0;
  return {can_be_cut ? std::optional(shares) : std::nullopt,
          pixel_need(element.transform.width, shares.visible_width(), ppi),
          pixel_need(element.transform.height, shares.visible_height(), ppi)};
}

// The chosen pictures that show one media part.
struct SharedPicture {
  std::string media_id;
  // Covers all the pictures of the group: the largest width and height that one of them needs, and
  // a crop only if they all have the same one.
  media::CompressTarget target;
  Pictures pictures = {};
};

StringMap<std::size_t> count_media_uses(const Deck& deck) {
  StringMap<std::size_t> uses;
  for (const auto& slide : deck.slides) {
    if (slide->background_picture) ++uses[slide->background_picture->media_id];
    for (const auto& element : slide->elements) {
      if (const auto* shape = element->as<TextShape>(); shape && shape->picture_fill)
        ++uses[shape->picture_fill->media_id];
      if (const auto* picture = element->as<PictureElement>()) {
        ++uses[picture->media_id];
        // A sound or video counts twice, once for the picture that it shows and once for the clip
        // itself.
        if (picture->media) ++uses[picture->media->media_id];
      }
    }
  }
  return uses;
}

// In the order of their first use, and without the parts that anything else on a slide shows too.
std::vector<SharedPicture> group_by_media(const Deck& deck, const Pictures& pictures, std::int64_t ppi) {
  std::vector<SharedPicture> groups;
  StringMap<std::size_t> positions;
  for (const auto& picture : pictures) {
    const auto& media_id = picture->as<PictureElement>()->media_id;
    const auto need = need_of(*picture, ppi);
    // Maps a media id to an index and not to a pointer, because `groups` may move its items as it
    // grows.
    const auto [position, is_first] = positions.emplace(media_id, groups.size());
    auto& group = is_first ? groups.emplace_back(SharedPicture{media_id, need}) : groups[position->second];
    group.pictures.push_back(picture);
    // The sides are raised separately: needs of 96 by 50 and 40 by 80 give 96 by 80, which is
    // enough for both frames.
    group.target.max_width = std::max(group.target.max_width, need.max_width);
    group.target.max_height = std::max(group.target.max_height, need.max_height);
    // Pixels that one picture hides may be visible in another, so differing crops rule out
    // cutting. Once reset the crop stays empty, because a later crop differs from none.
    if (group.target.crop != need.crop) group.target.crop.reset();
  }
  auto uses = count_media_uses(deck);
  // If a part has three uses and only two are chosen, the third still needs the old bytes, and a
  // smaller copy would come on top of them. Uses are therefore counted over the whole deck and not
  // just over the chosen slides.
  std::erase_if(groups, [&](const SharedPicture& group) { return uses[group.media_id] != group.pictures.size(); });
  return groups;
}

struct Outcome {
  std::size_t was = 0;
  // Empty when compression gave nothing to replace the picture with; `was` then stands for the
  // size afterwards too.
  std::optional<Bytes> smaller;
};

// None when nobody has the picture's bytes.
std::optional<Outcome> compress(const MediaStore& store, const StringMap<Bytes>& sent, const SharedPicture& group,
                                CroppedParts cropped_parts) {
  std::optional<Outcome> outcome;
  const auto compress_bytes = [&](ByteView bytes) {
    outcome = Outcome{bytes.size(), media::compress_picture(bytes, group.target, cropped_parts)};
  };
  // The document's own media is tried first, then the bytes sent with the request, and the source
  // package last.
  if (const auto* entry = store.find(group.media_id)) {
    compress_bytes(*entry->data);
  } else if (const auto* bytes = find_value(sent, group.media_id)) {
    compress_bytes(*bytes);
  } else {
    // A picture of the package is inflated only as far as its header unless it could shrink.
    store.read_source_picture(group.media_id, media::picture_header_size, [&](ByteView header, std::size_t size) {
      // Decided from the header and the full size alone. Only a picture that passes is read a
      // second time, at its whole length.
      if (!media::may_compress(header, group.target, cropped_parts)) {
        outcome = Outcome{size, std::nullopt};
      } else {
        store.read_source_picture(group.media_id, size, [&](ByteView file, std::size_t) { compress_bytes(file); });
      }
    });
  }
  return outcome;
}

void repoint(Deck& deck, const SharedPicture& group, const std::string& media_id, CroppedParts cropped_parts) {
  for (const auto& chosen : group.pictures) {
    auto& picture = *deck.slides[chosen.slide].edit().elements[chosen.index].edit().as<PictureElement>();
    picture.media_id = media_id;
    // The crop goes only when its pixels were cut from the file. Left in place, it would crop the
    // smaller picture again; removed in the other cases, it would reveal what was hidden.
    if (group.target.crop && cropped_parts == CroppedParts::discard) picture.crop.reset();
  }
}

}  // namespace

Result<Answer> picture_compress(Document& document, const Params& params) {
  const auto ppi = TRY(params["ppi"]
                           .integer()
                           .where([](std::int64_t value) { return contains(resolutions, value); })
                           .required("ppi must be one of 96, 150, 220"));
  const auto discard = TRY(params["discardCropped"].boolean().if_given("discardCropped must be a boolean"));
  // Hidden parts are dropped only on an explicit true; a missing parameter keeps them.
  const auto cropped_parts = discard == true ? CroppedParts::discard : CroppedParts::keep;
  const auto pictures = TRY(choose_pictures(document, params));
  // With a package, its pictures take the place of any "media" that the host sends.
  const auto sent = document.source() ? StringMap<Bytes>() : TRY(parse_media_list(params["media"]));

  json::Array parts;
  std::size_t total_was = 0;
  std::size_t total_now = 0;
  edit_deck(document, [&](Deck& deck) {
    // The groups and their use counts are complete before the loop starts, so they describe the
    // deck before any picture is repointed.
    for (const auto& group : group_by_media(deck, pictures, ppi)) {
      auto outcome = compress(document.media(), sent, group, cropped_parts);
      // A picture whose bytes cannot be had stays as it is and appears neither in the parts nor in
      // the totals.
      if (!outcome) continue;
      auto& [was, smaller] = *outcome;
      // Taken before the bytes are moved into the document. A picture that did not shrink counts
      // the same in both totals.
      const auto now = smaller ? smaller->size() : was;
      if (smaller)
        repoint(deck, group, document.add_media(MediaRole::image, media::png_type, *std::move(smaller)), cropped_parts);
      // Names the old media id, which the group holds as its own copy, so repointing the pictures
      // does not alter it. Parts that did not shrink are listed too, with equal sizes.
      parts.emplace_back(json::Object{{"mediaId", group.media_id}, {"was", was}, {"now", now}});
      total_was += was;
      total_now += now;
    }
  });
  return Answer("parts", std::move(parts)).with("was", total_was).with("now", total_now);
}

}  // namespace korvelin
