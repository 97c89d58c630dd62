/*
 * Builds a clip in two passes. The first reads the kind, part, trims, fades, bookmarks and
 * captions from the properties of a picture. The second walks the timing tree, finds the picture
 * of a media node through the element index and writes the playback settings into the clip it
 * already holds. It therefore has to run after the pictures are read and indexed; a node whose
 * shape is no picture with a clip changes nothing.
 */
#include "pptx/read/timing/media.h"

#include <algorithm>

#include "pptx/read/attributes.h"
#include "support/saturating.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// Trims and fades are written with fractions of a millisecond; none is the same as 0.
std::optional<std::uint32_t> read_milliseconds(xml::Node element, xml::AttributeName name) {
  // Rounded before the test, so a fade of 0.4 becomes 0 and counts as none. A negative time, or
  // one too large for 32 bits, gives none as well.
  const auto time = round_to<std::int64_t>(number_attribute(element, name).value_or(0));
  if (time <= 0 || !std::in_range<std::uint32_t>(time)) return std::nullopt;
  return static_cast<std::uint32_t>(time);
}

std::vector<MediaBookmark> read_media_bookmarks(xml::Node extension) {
  std::vector<MediaBookmark> bookmarks;
  for (const xml::Node list : extension.children(p14::bmkLst)) {
    for (const xml::Node bookmark : list.children(p14::bmk)) {
      const auto name = bookmark.string("name");
      const auto time = number_attribute(bookmark, "time");
      // A bookmark that lacks its name or a readable time is left out.
      if (name && time) bookmarks.push_back({*name, *time});
    }
  }
  // Stable, so that bookmarks at the same time keep the order of the file.
  std::ranges::stable_sort(bookmarks, {}, &MediaBookmark::time);
  return bookmarks;
}

std::vector<CaptionTrack> read_caption_tracks(const PartContext& context, xml::Node extension) {
  std::vector<CaptionTrack> tracks;
  for (const xml::Node track : extension.descendants(p173::track)) {
    const auto part = context.relationships->target_part(track.attribute(r::embed));
    // A track whose part cannot be resolved, or for which there is no room, is passed over and the
    // rest are still read.
    if (!part || !context.reserve(sizeof(CaptionTrack) + part->size())) continue;
    tracks.push_back({track.string("id").value_or(""), track.string("label").value_or(""),
                      track.string("lang").value_or(""), std::string(*part)});
  }
  return tracks;
}

std::optional<std::uint32_t> read_volume(xml::Node media) {
  const auto volume = media.percentage("vol");
  // A negative volume gives none instead of wrapping to a huge one.
  if (!volume || !std::in_range<std::uint32_t>(*volume)) return std::nullopt;
  return static_cast<std::uint32_t>(*volume);
}

void apply_media_node(xml::Node node, ElementIndex& elements) {
  const xml::Node media = node.child(p::cMediaNode);
  const auto shape_id = media.find(p::spTgt).attribute<std::uint32_t>("spid");
  // The id is read as a number and written out again, so the lookup uses its plain decimal form.
  auto* element = shape_id ? elements.find(std::to_string(*shape_id)) : nullptr;
  auto* picture = element ? element->edit().as<PictureElement>() : nullptr;
  if (!picture || !picture->media) return;

  MediaLink& link = picture->media.edit();
  // The settings are assigned whether the node states them or not. Where two nodes name the same
  // clip, the later one decides all of them.
  link.volume = read_volume(media);
  link.full_screen = only_if_true(node.is_true("fullScrn"));
  // Only an explicit false is kept, since a clip is shown when stopped by default.
  link.show_when_stopped = is_false(media, "showWhenStopped") ? std::optional(false) : std::nullopt;
  link.loop_play = only_if_true(media.child(p::cTn).attribute("repeatCount") == "indefinite");
  link.rewind = only_if_true(media.child(p::cTn).attribute("fill") == "remove");
  link.mute = only_if_true(media.is_true("mute"));
}

}  // namespace

std::optional<MediaLink> read_media_link(const PartContext& context, xml::Node application_properties,
                                         std::string_view name) {
  const xml::Node video = application_properties.child(a::videoFile);
  const xml::Node file = video ? video : application_properties.child(a::audioFile);
  if (!file) return std::nullopt;

  const xml::Node extension = application_properties.find(p14::media);
  const auto embedded = extension.attribute(r::embed);
  // The embedded clip wins, but only if its relationship exists; otherwise the link of the file
  // element is tried.
  const auto part =
      context.relationships->target_part(context.relationships->find(embedded) ? embedded : file.attribute(r::link));
  // With no part behind either relationship the picture stays without a clip, and the loss is
  // recorded under its name.
  if (!part) {
    context.approximate(LossKind::media_linked, name);
    return std::nullopt;
  }

  MediaLink link;
  link.kind = video ? "video" : "audio";
  link.media_id = *part;
  link.trim_start = read_milliseconds(extension.child(p14::trim), "st");
  link.trim_end = read_milliseconds(extension.child(p14::trim), "end");
  link.fade_in = read_milliseconds(extension.child(p14::fade), "in");
  link.fade_out = read_milliseconds(extension.child(p14::fade), "out");
  link.bookmarks = read_media_bookmarks(extension);
  link.captions = read_caption_tracks(context, extension);
  return link;
}

void apply_media_timing(xml::Node timing, ElementIndex& elements) {
  for (const xml::Node node : timing.descendants()) {
    if (node.is(p::video) || node.is(p::audio)) apply_media_node(node, elements);
  }
}

}  // namespace korvelin::pptx
