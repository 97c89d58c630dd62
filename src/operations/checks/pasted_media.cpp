/*
 * Stores the media that come with a paste and moves the pasted elements over to the stored ids.
 * spec_media_references collects the ids that elements use, adopt stores the items and remembers
 * which ids the document held before, check_known refuses ids found in neither set, and
 * rewrite_ids then puts stored ids in place of pasted ones.
 */
#include "operations/checks/pasted_media.h"

#include <fmt/format.h>

#include "model/forms/element.h"
#include "operations/checks/media_data.h"
#include "support/limits.h"

namespace korvelin {
namespace {

// Holds for one item, not for the sum of a paste.
constexpr std::size_t largest_pasted_part = 64 * limits::mebibyte;

// Without a kind the bytes must be a picture. The size is tested before decoding, and the type is
// read before the bytes are moved away.
Result<std::string> store_item(Document& document, const MediaItem& item, std::optional<media::PlaybackKind> kind) {
  TRY(check_media_size(item.data, largest_pasted_part, item.media_id, "part"));
  auto bytes = TRY(decode_media(item.data, fmt::format("media {}", item.media_id)));
  const auto type = TRY(kind ? playback_type(bytes, *kind, item.media_id) : picture_type(bytes, item.media_id));
  return document.intern_media(kind ? MediaRole::playback : MediaRole::image, type, std::move(bytes));
}

}  // namespace

// The references view ids inside the elements, which must outlive them.
MediaReferences spec_media_references(std::span<const json::Value> elements) {
  MediaReferences references;
  for (const Param element : elements) {
    if (element["kind"].named<ElementKind>() == ElementKind::picture) {
      // A picture without an id still gives a reference, with an empty id, so that check_known
      // looks it up too.
      references.push_back({element["mediaId"].string().value_or("")});
      const auto kind = element["media"]["kind"].named<media::PlaybackKind>();
      if (const auto id = element["media"]["mediaId"].string(); id && kind) references.push_back({*id, *kind});
    }
    if (const auto id = element[key_of<&TextShape::picture_fill>]["mediaId"].string()) references.push_back({*id});
  }
  return references;
}

Result<PastedMedia> PastedMedia::adopt(Document& document, Param list, const MediaReferences& references) {
  PastedMedia pasted;
  StringMap<std::optional<media::PlaybackKind>> kinds;
  for (const auto& reference : references) {
    // The id of a picture is written as a picture, whatever a link also plays under it.
    if (!reference.kind) kinds.insert_or_assign(std::string(reference.media_id), std::nullopt);
    // emplace keeps an entry that exists: a picture use wins in either order, and between two
    // playback kinds the first wins.
    if (reference.kind) kinds.emplace(reference.media_id, reference.kind);
    // Asked before anything is stored below, so that media of this paste do not count as held.
    if (document.media().knows(reference.media_id)) pasted.already_held_.emplace(reference.media_id);
  }
  for (const Param entry : TRY(read_media_list(list))) {
    const auto item = TRY(read_media_item(entry));
    // An item that nothing refers to gets an empty kind here and must be a picture.
    auto stored_id = TRY(store_item(document, item, kinds[std::string(item.media_id)]));
    pasted.stored_ids_.emplace(item.media_id, std::move(stored_id));
  }
  return pasted;
}

Result<> PastedMedia::check_known(const MediaReferences& references) const {
  for (const auto& reference : references) {
    if (stored_ids_.contains(reference.media_id) || already_held_.contains(reference.media_id)) continue;
    return refuse(Code::media_not_found,
                  fmt::format("the document holds no media of a package: {}", reference.media_id));
  }
  return {};
}

void PastedMedia::rewrite_ids(Element& element) const {
  if (auto* shape = element.as<TextShape>()) rewrite_ids(shape->picture_fill);
  if (auto* picture = element.as<PictureElement>()) {
    rewrite_id(picture->media_id);
    if (picture->media) rewrite_id(picture->media.edit().media_id);
  }
}

void PastedMedia::rewrite_ids(SharedOptional<PictureFill>& fill) const {
  if (fill) rewrite_id(fill.edit().media_id);
}

// Ids that were not pasted stay as they are. An element should pass once: with m1 stored as m2 and
// m2 as m3, a second pass would turn m1 into m3.
void PastedMedia::rewrite_id(std::string& media_id) const {
  if (const auto* stored = find_value(stored_ids_, media_id)) media_id = *stored;
}

}  // namespace korvelin
