// The pictures, sounds, videos and captions that requests brought in. Each is named by the part that a save will write
// it to. Undo leaves the store alone; a save writes only what the deck still refers to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/journal.h"
#include "media/sniff.h"
#include "model/deck.h"
#include "model/media_entry.h"
#include "support/function_ref.h"
#include "support/hash.h"
#include "support/names.h"

namespace korvelin {

// How the name of a new part begins.
enum class MediaRole : std::uint8_t { image, playback, track };
constexpr auto names(Tag<MediaRole>) {
  using enum MediaRole;
  return name_rows<MediaRole>({{image, "image"}, {playback, "media"}, {track, "track"}});
}

// Hands `use` the first `count` bytes of a picture of the source package, or all of a smaller one, and the size of the
// whole, if there is a picture of that name.
using SourcePictures = std::function<void(std::string_view part, std::size_t count,
                                          FunctionRef<void(ByteView bytes, std::size_t size)> use)>;

// The names of the parts of a source package, as a store looks them up. Every document of the package shares them.
struct SourcePartNames {
  explicit SourcePartNames(const std::vector<std::string_view>& names);

  StringSet parts;
  StringSet stems;  // Of the media folder's parts, in lower case, up to and including the first dot.
};

class MediaStore {
 public:
  MediaStore() = default;
  // New entries avoid the names of the parts of the source package.
  explicit MediaStore(std::shared_ptr<const SourcePartNames> source_parts, SourcePictures source_pictures = {});

  const MediaEntry* find(std::string_view media_id) const;
  bool is_source_part(std::string_view name) const { return source_parts_ && source_parts_->parts.contains(name); }
  // Whether the id names an entry or a part of the source package.
  bool knows(std::string_view media_id) const { return find(media_id) || is_source_part(media_id); }

  void read_source_picture(std::string_view media_id, std::size_t count,
                           FunctionRef<void(ByteView bytes, std::size_t size)> use) const {
    if (source_pictures_) source_pictures_(media_id, count, use);
  }

  // In milliseconds: measured for an entry, as recorded for a part of the source package.
  std::optional<std::uint32_t> length(std::string_view media_id) const;
  void record_length(std::string media_id, std::uint32_t milliseconds);

  // The entries that the deck refers to, in the order in which they were added.
  std::vector<MediaEntry> referenced_by(const Deck& deck) const;

  // Both give the id. `intern` reuses the first entry with the same content type and bytes.
  std::string add(MediaRole role, media::FileType type, Bytes data, Journal& journal);
  std::string intern(MediaRole role, media::FileType type, Bytes data, Journal& journal);

  // Forgets everything but the number that names have reached.
  void clear(Journal& journal);

 private:
  using ContentKey = std::pair<std::size_t, std::size_t>;  // Length and hash.

  std::string next_media_part_name(MediaRole role, std::string_view extension, Journal& journal);
  std::string append(MediaRole role, media::FileType type, Bytes data, ContentKey key, Journal& journal);

  std::vector<MediaEntry> entries_;
  StringMap<std::size_t> by_id_;
  std::multimap<ContentKey, std::size_t> by_content_;  // Equal keys stay in the order of insertion.
  SourcePictures source_pictures_;
  std::shared_ptr<const SourcePartNames> source_parts_;  // None without a source package.
  StringMap<std::uint32_t> source_lengths_;
  std::uint64_t last_number_ = 0;
};

}  // namespace korvelin
