/*
 * Writes what turns a picture into the poster of a clip: the standard file link, and beside it an
 * extension with the embedded media. The details inside the extension are built by small helpers
 * that return an empty element for a piece with nothing to state.
 */
#include "pptx/write/markup/media.h"

#include "pptx/vocabulary/stable_guid.h"
#include "support/number_text.h"

namespace korvelin::pptx {
namespace {

using xml::element;

constexpr std::string_view media_extension_uri = "{DAA4B4D4-6D71-4841-9C94-3DE7FCFB9230}";
constexpr std::string_view tracks_extension_uri = "{3AFAAA56-56D3-431D-BCD4-E75A35582382}";

// Zero gives no attribute. An empty optional is unequal to zero, so it passes the test and goes on
// as an empty value.
xml::Value time_value(std::optional<std::uint32_t> milliseconds) { return xml::when(milliseconds != 0u, milliseconds); }

xml::Element unless_bare(xml::Element markup) { return markup.has_attributes() ? markup : xml::Element(); }

xml::Element bookmarks_markup(const std::vector<MediaBookmark>& bookmarks) {
  xml::Markup list;
  for (const auto& [name, time] : bookmarks) {
    // Unlike a trim or fade, a bookmark at zero still states its time.
    list += element(p14::bmk, {{"name", name}, {"time", time == 0 ? "0" : decimal_text(time)}});
  }
  return xml::wrap(p14::bmkLst, std::move(list));
}

xml::Element caption_tracks_markup(const std::vector<CaptionTrackRelationship>& captions) {
  if (captions.empty()) return {};
  std::vector<std::string_view> track_ids;
  for (const CaptionTrackRelationship& caption : captions) track_ids.push_back(caption.track.id);
  // The GUIDs come from one call over the whole list, and `guids[i]` is then read for
  // `captions[i]`, so order and length must match.
  const std::vector<std::string> guids = distinct_guids(track_ids);
  xml::Element list(p173::trackLst);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // `id` is the relationship's id; the track's own id serves just to derive the GUID.
    const auto& [id, track] = captions[i];
    list.add(element(p173::track, {{"id", guids[i]}, {"label", track.label}, {"lang", track.lang}, {r::embed, id}}));
  }
  return element(p14::extLst,
                 element(p::ext, {{"uri", tracks_extension_uri}},
                         element(p173::tracksInfo, {xml::xmlns(p173::ns), {"displayLoc", "media"}}, std::move(list))));
}

}  // namespace

bool is_audio(const MediaLink& media) { return media.kind == "audio"; }

xml::Markup media_properties_markup(const MediaLink& media, const MediaRelationships& relationships) {
  // A kind other than "audio" is written as video.
  return {element(is_audio(media) ? a::audioFile : a::videoFile, {{r::link, relationships.link_id}}),
          element(p::extLst, element(p::ext, {{"uri", media_extension_uri}},
                                     element(p14::media, {xml::xmlns(p14::ns), {r::embed, relationships.media_id}},
                                             media_extension_markup(media, relationships.captions))))};
}

xml::Markup media_extension_markup(const MediaLink& media, const std::vector<CaptionTrackRelationship>& captions) {
  // The schema fixes this order: trim, fade, bookmarks, extension list.
  return {unless_bare(element(p14::trim, {{"st", time_value(media.trim_start)}, {"end", time_value(media.trim_end)}})),
          unless_bare(element(p14::fade, {{"in", time_value(media.fade_in)}, {"out", time_value(media.fade_out)}})),
          bookmarks_markup(media.bookmarks), caption_tracks_markup(captions)};
}

}  // namespace korvelin::pptx
