/*
 * Builds the time nodes of videos and sounds, either new from a clip's options or as a copy of the
 * node in the source part. Playback turns the options into attribute values once, so that both
 * ways write the same ones. A copy is edited through an xml::Editor and taken last. Ids come from
 * the caller's TimeNodeIds, which has to be the counter of the whole tree, or two nodes could
 * share an id.
 */
#include "pptx/write/timing/media_nodes.h"

#include "xml/editor.h"

namespace korvelin::pptx {
namespace {

using xml::element;

// The options as attribute values.
struct Playback {
  // A flag yields a value only where it departs from the default: `show_when_stopped` is written
  // for false alone, as "0".
  explicit Playback(const MediaLink& link)
      : full_screen(xml::when(link.full_screen == true)),
        show_when_stopped(xml::when(link.show_when_stopped == false, "0")),
        mute(xml::when(link.mute == true)),
        volume(link.volume),
        repeat_count(xml::when(link.loop_play == true, "indefinite")),
        fill(link.rewind == true ? "remove" : "hold") {}

  xml::Value full_screen;
  xml::Value show_when_stopped;
  xml::Value mute;
  xml::Value volume;
  xml::Value repeat_count;
  xml::Value fill;
};

void patch_options(xml::Editor& editor, xml::Node node, const Playback& playback) {
  const xml::Node media = node.child(p::cMediaNode);
  const xml::Node time = media.child(p::cTn);
  if (node.is(p::video)) editor.set_attribute(node, "fullScrn", playback.full_screen);
  editor.move_attribute(media, "showWhenStopped", playback.show_when_stopped);
  editor.move_attribute(media, "mute", playback.mute);
  editor.move_attribute(media, "vol", playback.volume);
  editor.move_attribute(time, "repeatCount", playback.repeat_count, "fill");
  // A wanted "hold" replaces only a "remove", so a source node with no fill, or with some other
  // one, stays as it is.
  if (playback.fill == "remove" || time.attribute("fill") == "remove")
    editor.set_attribute(time, "fill", playback.fill);
}

void renumber(xml::Editor& editor, xml::Node source, TimeNodeIds& ids) {
  for (const xml::Node time : source.descendants(p::cTn)) {
    // A time node without an id stays without one.
    if (time.attribute("id")) editor.set_attribute(time, "id", ids.next());
  }
}

}  // namespace

bool same_playback_options(const MediaLink& a, const MediaLink& b) {
  return a.full_screen == b.full_screen && a.show_when_stopped == b.show_when_stopped && a.loop_play == b.loop_play &&
         a.mute == b.mute && a.rewind == b.rewind && a.volume == b.volume;
}

xml::Element new_media_node(const MediaLink& link, std::uint32_t shape_id, TimeNodeIds& ids) {
  const Playback playback(link);
  const bool is_video = link.kind == "video";
  xml::Element time = element(
      p::cTn, {{"id", ids.next()}, {"repeatCount", playback.repeat_count}, {"fill", playback.fill}, {"display", false}},
      start_after("indefinite"));
  // Only a sound gets an end condition, on the event that stops audio.
  if (!is_video) time.add(element(p::endCondLst, slide_event("onStopAudio")));
  return element(
      is_video ? p::video : p::audio, {{"fullScrn", xml::when(is_video, playback.full_screen)}},
      element(p::cMediaNode,
              {{"showWhenStopped", playback.show_when_stopped}, {"mute", playback.mute}, {"vol", playback.volume}},
              std::move(time), shape_target(shape_id)));
}

xml::Element renumbered_copy(const xml::Document& part, xml::Node source, TimeNodeIds& ids) {
  xml::Editor editor(part);
  renumber(editor, source, ids);
  return editor.copy(source);
}

xml::Element kept_media_node(const xml::Document& slide, const MediaTimingNode& node, TimeNodeIds& ids) {
  xml::Editor editor(slide);
  renumber(editor, node.source, ids);
  // The options go in before the copy is taken, which would otherwise show the old ones.
  if (node.link) patch_options(editor, node.source, Playback(*node.link));
  return editor.copy(node.source);
}

}  // namespace korvelin::pptx
