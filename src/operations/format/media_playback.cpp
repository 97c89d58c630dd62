// The trims, playback options, bookmarks and captions of a sound or a video.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "drawingml/units.h"
#include "operations/checks/check.h"
#include "operations/format/handlers.h"
#include "operations/source_media.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin {
namespace {

// One hour in milliseconds. It bounds the fades as well as the trims, and keeps an accepted time
// small enough for the 32-bit members of the link.
constexpr std::int64_t longest_trim = 3'600'000;
// Used both to read the numbers of existing names and to build new ones. If the two differed,
// next_bookmark_name would no longer see its own names and would repeat them.
constexpr std::string_view bookmark_prefix = "Bookmark ";
constexpr std::string_view caption_signature = "WEBVTT";
constexpr media::FileType caption_type{"text/vtt", "vtt"};

// Finds the clip, hands `edit` a copy of its link and commits it. `subject` begins the refusal of any other element.
Result<Answer> edit_clip(Document& document, const Params& params, std::string_view subject,
                         FunctionRef<Result<>(MediaLink&)> edit) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  // Not wrapped in TRY, because the error is rebuilt with the slide's id added to its message; its
  // code stays the same.
  auto target = find_element(document, slide, params["elementId"]);
  if (!target)
    return refuse(target.error().code, concat({target.error().message, " on slide ", document.slide(slide).id}));
  // Sounds and videos are picture elements with a media link, so a plain picture is refused here
  // along with the other elements.
  const auto* picture = (*target)->as<PictureElement>();
  if (!picture || !picture->media)
    return refuse(Code::animation_not_applicable, concat({subject, " only to video or audio"}));

  // `edit` works on this copy and may fail halfway. The document takes the link only after it
  // succeeds, so callers may set members first and check the result afterwards.
  MediaLink link = *picture->media;
  TRY(edit(link));
  edit_element<PictureElement>(document, *target, [&](PictureElement& edited) { edited.media = link; });
  // Answers with the whole link as it stands after the edit, and not just with the members that
  // changed.
  return Answer("media", std::move(link));
}

Result<std::optional<std::int64_t>> read_clip_time(const Params& params, std::string_view key) {
  return params[key]
      .integer(0, longest_trim)
      .if_present(fmt::format("{} must be milliseconds from 0 to {}", key, longest_trim));
}

// A time of 0 is stored as none.
void set_clip_time(std::optional<std::uint32_t>& member, std::optional<std::int64_t> time) {
  // Three cases: no time leaves the member as it was, 0 clears it, and 1500 is stored as 1500. The
  // cast loses nothing, since read_clip_time has limited the value.
  if (time) member = *time == 0 ? std::nullopt : std::optional(static_cast<std::uint32_t>(*time));
}

// One row ties a request key to the member it sets, so that checking and storing can both loop
// over the same table.
struct PlaybackSwitch {
  std::string_view key;
  std::optional<bool> MediaLink::* member;
  bool stored_when_on = true;  // Nothing is stored for a switch that is off.
};

// hideDuringShow is the inverse of its member: true stores show_when_stopped as false, and false
// stores nothing. The other rows store true when they are on.
constexpr PlaybackSwitch playback_switches[] = {
    {"fullScreen", &MediaLink::full_screen},
    {"hideDuringShow", &MediaLink::show_when_stopped, false},
    {"loop", &MediaLink::loop_play},
    {"rewind", &MediaLink::rewind},
    {"mute", &MediaLink::mute},
};

std::optional<std::uint32_t> parse_bookmark_number(std::string_view name) {
  // "Bookmark 7" gives 7. A name without the prefix, or with something other than a number after
  // it, gives none.
  return parse_integer<std::uint32_t>(trim(TRY_OPTIONAL(strip_prefix(name, bookmark_prefix))));
}

std::string next_bookmark_name(const std::vector<MediaBookmark>& bookmarks) {
  // Wider than the parsed numbers, so that adding 1 to the largest 32-bit number does not wrap to
  // 0.
  std::uint64_t highest = 0;
  for (const auto& bookmark : bookmarks) {
    highest = std::max<std::uint64_t>(highest, parse_bookmark_number(bookmark.name).value_or(0));
  }
  // Counts on from the highest number and does not fill gaps: "Bookmark 1", "Bookmark 4" and
  // "Intro" lead to "Bookmark 5", and an empty list to "Bookmark 1".
  return fmt::format("{}{}", bookmark_prefix, highest + 1);
}

using CaptionTracks = std::vector<CaptionTrack>;

// A text that one of the clip's tracks already has is not stored again, unless the new list uses that part already.
std::string caption_part_for(Document& document, std::string_view text, const CaptionTracks& old_tracks,
                             const CaptionTracks& new_tracks) {
  for (const auto& track : old_tracks) {
    const auto* entry = document.media().find(track.part);
    // If the request sends the same text twice, the first entry takes the old part and the second
    // finds it in `new_tracks` and goes on to add_media.
    if (entry && *entry->data == text && !find_row(new_tracks, &CaptionTrack::part, track.part)) return track.part;
  }
  return document.add_media(MediaRole::track, caption_type, Bytes(text));
}

Result<CaptionTrack> read_caption_track(Document& document, Param entry, const CaptionTracks& old_tracks,
                                        const CaptionTracks& new_tracks) {
  constexpr std::string_view unnamed = "every track must name label and lang as strings";
  CaptionTrack track;
  track.label = TRY(entry["label"].string().required(unnamed));
  track.lang = TRY(entry["lang"].string().required(unnamed));
  if (track.lang.empty()) return refuse(Code::invalid_params, "lang must not be empty");
  // When an entry has both, vtt wins and part is not read.
  if (const auto text = entry["vtt"].string()) {
    if (!text->starts_with(caption_signature)) {
      return refuse(Code::invalid_params, concat({"vtt must start with ", caption_signature}));
    }
    track.part = caption_part_for(document, *text, old_tracks, new_tracks);
  } else {
    track.part = TRY(entry["part"].string().required("every track must name vtt or part"));
    // A part may only name a caption that this clip already has, so a request cannot attach some
    // other media of the document as a track.
    if (!find_row(old_tracks, &CaptionTrack::part, track.part)) {
      return refuse(Code::invalid_params, track.part + " is not a caption of this media");
    }
  }
  // The id survives only if part, label and language are all unchanged. A track that is merely
  // relabelled gets a new id.
  const auto unchanged = std::ranges::find_if(old_tracks, [&](const CaptionTrack& old) {
    return old.part == track.part && old.label == track.label && old.lang == track.lang;
  });
  track.id = unchanged == old_tracks.end() ? document.new_id(IdKind::track) : unchanged->id;
  return track;
}

}  // namespace

Result<Answer> media_trim(Document& document, const Params& params) {
  // Comes before the edit, which asks the store for the clip's length.
  measure_source_clip(document, params);
  const auto start = TRY(read_clip_time(params, "trimStart"));
  const auto end = TRY(read_clip_time(params, "trimEnd"));
  if (!start && !end) return refuse(Code::invalid_params, "name trimStart or trimEnd");
  return edit_clip(document, params, "trim applies", [&](MediaLink& link) -> Result<> {
    set_clip_time(link.trim_start, start);
    set_clip_time(link.trim_end, end);
    // The sum is taken after the merge, so a new trimStart also counts against a stored trimEnd.
    // For a clip of 10000 with a stored end of 4000, a start of 6000 is refused and 5999 passes.
    // It is added in 64 bits so that large stored values cannot wrap. Without a known length there
    // is no check.
    const auto trimmed = std::uint64_t{link.trim_start.value_or(0)} + link.trim_end.value_or(0);
    if (const auto length = document.media().length(link.media_id); length && trimmed >= *length) {
      return refuse(Code::time_out_of_range, "trimStart and trimEnd must leave part of the media");
    }
    return {};
  });
}

Result<Answer> media_options(Document& document, const Params& params) {
  // The result is dropped: this only makes an unknown slide the first error reported, ahead of
  // faults in the options. edit_clip looks the slide up again.
  TRY(find_slide(document, params["slideId"]));
  if (!has_any(params.value(),
               {"fullScreen", "hideDuringShow", "loop", "rewind", "volume", "mute", "fadeIn", "fadeOut"})) {
    return refuse(Code::invalid_params,
                  "name fullScreen, hideDuringShow, loop, rewind, volume, mute, fadeIn or fadeOut");
  }
  const auto fade_in = TRY(read_clip_time(params, "fadeIn"));
  const auto fade_out = TRY(read_clip_time(params, "fadeOut"));
  // The scale is thousandths of a percent, so 50000 is half volume.
  const auto volume =
      TRY(params["volume"].integer(0, drawingml::hundred_percent).if_given("volume must be a number from 0 to 100000"));
  for (const auto& option : playback_switches) {
    // The switches are only checked here. By the time the edit reads them again, a value of the
    // wrong type has already been refused.
    TRY(params[option.key].boolean().if_present(concat({option.key, " must be true or false"})));
  }
  return edit_clip(document, params, "playback options apply", [&](MediaLink& link) -> Result<> {
    // Only the timing node of a video can say that it plays full screen.
    if (params["fullScreen"].boolean() == true && link.kind == "audio")
      return refuse(Code::invalid_params, "fullScreen applies only to video");
    for (const auto& [key, member, stored_when_on] : playback_switches) {
      // Off clears the member and does not store false. A switch that the request leaves out is
      // not touched.
      if (const auto on = params[key].boolean()) link.*member = *on ? std::optional(stored_when_on) : std::nullopt;
    }
    // The test keeps a request without a volume from wiping the stored one. Unlike a fade, a
    // volume of 0 is stored as 0, because it means silence and not the default.
    if (params["volume"].present()) link.volume = std::optional<std::uint32_t>(volume);
    set_clip_time(link.fade_in, fade_in);
    set_clip_time(link.fade_out, fade_out);
    return {};
  });
}

Result<Answer> media_bookmark_add(Document& document, const Params& params) {
  return edit_clip(document, params, "bookmarks apply", [&](MediaLink& link) -> Result<> {
    const auto time = TRY(params["time"]
                              .number()
                              .where([](double milliseconds) { return milliseconds >= 0; })
                              .required("time must be milliseconds from 0"));
    // Where the length is not known, the longest that the file's other times of a clip can say.
    const std::uint32_t length =
        document.media().length(link.media_id).value_or(std::numeric_limits<std::uint32_t>::max());
    // A bookmark exactly at the end is accepted; only a later one is refused.
    if (time > length) {
      return refuse(Code::time_out_of_range,
                    fmt::format("time must lie within the {} milliseconds of the media", length));
    }
    auto& bookmarks = link.bookmarks;
    // Keeps the times unique within a clip.
    if (find_row(bookmarks, &MediaBookmark::time, time))
      return refuse(Code::invalid_params, "bookmark already at this time");
    // The name is worked out from the list before the new entry joins it.
    bookmarks.push_back({next_bookmark_name(bookmarks), time});
    // The list is kept in order of time, so a new bookmark may land before older ones, and the
    // numbers in the names need not rise along it.
    std::ranges::stable_sort(bookmarks, {}, &MediaBookmark::time);
    return {};
  });
}

Result<Answer> media_bookmark_remove(Document& document, const Params& params) {
  return edit_clip(document, params, "bookmarks apply", [&](MediaLink& link) -> Result<> {
    const auto name = TRY(params["name"].string().required("name the bookmark to remove"));
    // Removes every bookmark of that name, should several share it. Removing none is an error and
    // not a silent success.
    if (std::erase_if(link.bookmarks, [&](const MediaBookmark& bookmark) { return bookmark.name == name; }) > 0)
      return {};
    return refuse(Code::element_not_found, fmt::format("no bookmark {} on this media", name));
  });
}

Result<Answer> media_captions(Document& document, const Params& params) {
  const auto entries = TRY(params["tracks"].list().required("tracks must be a list"));
  return edit_clip(document, params, "captions apply", [&](MediaLink& link) -> Result<> {
    CaptionTracks tracks;
    // The request's list replaces the old one entirely, so an empty list removes all captions. The
    // old tracks must stay in the link until the loop ends, because each entry is matched against
    // them to reuse parts and ids.
    for (const Param entry : entries) tracks.push_back(TRY(read_caption_track(document, entry, link.captions, tracks)));
    link.captions = std::move(tracks);
    return {};
  });
}

}  // namespace korvelin
