// The audio or video clip behind a picture, and how it plays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvelin {

struct MediaBookmark {
  std::string name;
  double time = 0;  // Milliseconds.
  bool operator==(const MediaBookmark&) const = default;
};

struct CaptionTrack {
  std::string id;
  std::string label;
  std::string lang;
  std::string part;  // The name of the WebVTT part.
  bool operator==(const CaptionTrack&) const = default;
};

// Trims and fades are milliseconds. An option in its default state is absent.
struct MediaLink {
  std::string kind;  // video or audio.
  std::string media_id;
  std::optional<bool> full_screen;
  std::optional<bool> show_when_stopped;
  std::optional<bool> loop_play;
  std::vector<MediaBookmark> bookmarks;  // By ascending time.
  std::optional<std::uint32_t> trim_start;
  std::optional<std::uint32_t> trim_end;  // An amount cut from the end, not a point in time.
  std::optional<std::uint32_t> fade_in;
  std::optional<std::uint32_t> fade_out;
  std::optional<std::uint32_t> volume;  // Thousandths of a percent.
  std::optional<bool> mute;
  std::optional<bool> rewind;
  std::vector<CaptionTrack> captions;
  bool operator==(const MediaLink&) const = default;
};

}  // namespace korvelin
