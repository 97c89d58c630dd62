/*
 * Holds media bytes under part names that it makes itself and that double as ids. `add` and
 * `intern` both end in `append`, which draws a free name and enters the bytes in the list and in
 * two indexes, one by id and one by size and hash. The indexes hold positions in the list, so an
 * entry must keep its place while they refer to it. `referenced_by` narrows the list to what a
 * deck still uses.
 */
#include "document/media_store.h"

#include <iterator>
#include <unordered_set>

#include "media/duration.h"
#include "support/ascii.h"
#include "support/text.h"

namespace korvelin {
namespace {

constexpr std::string_view media_folder = "/ppt/media/";

// Equal keys only suggest equal bytes, so `intern` still compares the contents.
std::pair<std::size_t, std::size_t> content_key(ByteView data) { return {data.size(), StringHash{}(data)}; }

// The elements of layouts and masters can only have come from the source package.
std::unordered_set<std::string_view> referenced_ids(const Deck& deck) {
  // The views point into the deck's own strings, so the deck must outlive the set.
  std::unordered_set<std::string_view> ids;
  const auto add_fill = [&](const SharedOptional<PictureFill>& fill) {
    if (fill) ids.insert(fill->media_id);
  };
  for (const Shared<Slide>& slide : deck.slides) {
    add_fill(slide->background_picture);
    for (const Shared<Element>& element : slide->elements) {
      if (const auto* shape = element->as<TextShape>()) add_fill(shape->picture_fill);
      const auto* picture = element->as<PictureElement>();
      if (picture) ids.insert(picture->media_id);
      if (!picture || !picture->media) continue;
      ids.insert(picture->media->media_id);
      for (const CaptionTrack& track : picture->media->captions) ids.insert(track.part);
    }
  }
  for (const Shared<Layout>& layout : deck.layouts) add_fill(layout->background_picture);
  for (const Shared<Master>& master : deck.masters) add_fill(master->background_picture);
  return ids;
}

}  // namespace

SourcePartNames::SourcePartNames(const std::vector<std::string_view>& names) {
  parts.reserve(names.size());
  // Few parts lie in the media folder, and the folder's length in lower case is a string without an allocation.
  for (const std::string_view name : names) {
    parts.emplace(name);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || ascii_lowercase(name.substr(0, media_folder.size())) != media_folder) continue;
    // The stem keeps its dot, so "/ppt/media/Image1.PNG" becomes "/ppt/media/image1." and does not
    // match the stem of an image10.
    stems.insert(ascii_lowercase(name.substr(0, dot + 1)));
  }
}

MediaStore::MediaStore(std::shared_ptr<const SourcePartNames> source_parts, SourcePictures source_pictures)
    : source_pictures_(std::move(source_pictures)), source_parts_(std::move(source_parts)) {}

const MediaEntry* MediaStore::find(std::string_view media_id) const {
  const std::size_t* index = find_value(by_id_, media_id);
  // The pointer goes into a vector, so adding another entry may leave it dangling.
  return index ? &entries_[*index] : nullptr;
}

std::optional<std::uint32_t> MediaStore::length(std::string_view media_id) const {
  // An entry of the store is measured from its bytes; a recorded length counts only for an id
  // without an entry.
  if (const MediaEntry* entry = find(media_id)) return media::media_duration_ms(*entry->data);
  const std::uint32_t* recorded = find_value(source_lengths_, media_id);
  return recorded ? std::optional(*recorded) : std::nullopt;
}

void MediaStore::record_length(std::string media_id, std::uint32_t milliseconds) {
  source_lengths_.insert_or_assign(std::move(media_id), milliseconds);
}

std::vector<MediaEntry> MediaStore::referenced_by(const Deck& deck) const {
  if (entries_.empty()) return {};
  const auto ids = referenced_ids(deck);
  std::vector<MediaEntry> referenced = entries_;
  std::erase_if(referenced, [&](const MediaEntry& entry) { return !ids.contains(entry.media_id); });
  return referenced;
}

std::string MediaStore::add(MediaRole role, media::FileType type, Bytes data, Journal& journal) {
  // Taken first, since the call below moves the data away.
  const ContentKey key = content_key(data);
  return append(role, type, std::move(data), key, journal);
}

std::string MediaStore::intern(MediaRole role, media::FileType type, Bytes data, Journal& journal) {
  const ContentKey key = content_key(data);
  for (auto [candidate, end] = by_content_.equal_range(key); candidate != end; ++candidate) {
    const MediaEntry& entry = entries_[candidate->second];
    // The role is not compared, so the id may be one that was made for another role.
    if (entry.content_type == type.content_type && *entry.data == data) return entry.media_id;
  }
  return append(role, type, std::move(data), key, journal);
}

void MediaStore::clear(Journal& journal) {
  MediaStore empty;
  // The numbering goes on, so names made after clearing do not repeat earlier ones.
  empty.last_number_ = last_number_;
  journal.assign(*this, std::move(empty));
}

std::string MediaStore::next_media_part_name(MediaRole role, std::string_view extension, Journal& journal) {
  std::uint64_t number = last_number_;
  std::string stem;
  do {
    // Stems are compared without the extension. If the source has number 1 of this role and the
    // last number is 0, the loop stops at 2, even where the extensions differ.
    stem = concat({media_folder, name_of(role), std::to_string(++number), "."});
  } while (source_parts_ && source_parts_->stems.contains(stem));
  journal.assign(last_number_, number);
  return stem.append(extension);
}

std::string MediaStore::append(MediaRole role, media::FileType type, Bytes data, ContentKey key, Journal& journal) {
  std::string id = next_media_part_name(role, type.extension, journal);
  // The size before the push is the position that the new entry will get.
  journal.assign(by_id_, id, entries_.size());
  by_content_.emplace(key, entries_.size());
  entries_.push_back({.media_id = id, .data = std::move(data), .content_type = std::string(type.content_type)});
  journal.on_rollback([this, key] {
    entries_.pop_back();
    // Equal keys stay in order of insertion and rollback steps run newest first, so the last of
    // them belongs to this entry.
    by_content_.erase(std::prev(by_content_.upper_bound(key)));
  });
  return id;
}

}  // namespace korvelin
