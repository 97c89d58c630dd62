// How a slide enters the show, and when the show moves on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/names.h"

namespace korvelin {

// The effects with which a slide can enter the show; "none" lets it appear at once.
enum class TransitionKind {
  // The kind that a default Transition has.
  none,
  morph,
  fade,
  push,
  wipe,
  split,
  reveal,
  cut,
  random_bars,
  shape,
  uncover,
  cover,
  flash,
  fall_over,
  drape,
  curtains,
  wind,
  prestige,
  fracture,
  crush,
  peel_off,
  page_curl,
  airplane,
  origami,
  dissolve,
  checkerboard,
  blinds,
  clock,
  ripple,
  honeycomb,
  glitter,
  vortex,
  shred,
  // The underscore is there because `switch` is a keyword; the written name goes without it.
  switch_,
  flip,
  gallery,
  cube,
  doors,
  box,
  comb,
  zoom,
  random,
  pan,
  ferris_wheel,
  conveyor,
  rotate,
  window,
  orbit,
  fly_through
};
// Pairs each kind with its written name, in which hyphens replace underscores: `random_bars` is
// "random-bars". The rows are a list apart from the enum, so a kind added above needs its own row
// here.
constexpr auto names(Tag<TransitionKind>) {
  using enum TransitionKind;
  return name_rows<TransitionKind>({
      {none, "none"},
      {morph, "morph"},
      {fade, "fade"},
      {push, "push"},
      {wipe, "wipe"},
      {split, "split"},
      {reveal, "reveal"},
      {cut, "cut"},
      {random_bars, "random-bars"},
      {shape, "shape"},
      {uncover, "uncover"},
      {cover, "cover"},
      {flash, "flash"},
      {fall_over, "fall-over"},
      {drape, "drape"},
      {curtains, "curtains"},
      {wind, "wind"},
      {prestige, "prestige"},
      {fracture, "fracture"},
      {crush, "crush"},
      {peel_off, "peel-off"},
      {page_curl, "page-curl"},
      {airplane, "airplane"},
      {origami, "origami"},
      {dissolve, "dissolve"},
      {checkerboard, "checkerboard"},
      {blinds, "blinds"},
      {clock, "clock"},
      {ripple, "ripple"},
      {honeycomb, "honeycomb"},
      {glitter, "glitter"},
      {vortex, "vortex"},
      {shred, "shred"},
      {switch_, "switch"},
      {flip, "flip"},
      {gallery, "gallery"},
      {cube, "cube"},
      {doors, "doors"},
      {box, "box"},
      {comb, "comb"},
      {zoom, "zoom"},
      {random, "random"},
      {pan, "pan"},
      {ferris_wheel, "ferris-wheel"},
      {conveyor, "conveyor"},
      {rotate, "rotate"},
      {window, "window"},
      {orbit, "orbit"},
      {fly_through, "fly-through"},
  });
}

// Transition{} is the transition of a slide that has none. Times are milliseconds.
struct Transition {
  TransitionKind kind = TransitionKind::none;
  // Free text at this level: the struct does not check it against `kind`.
  std::optional<std::string> option;
  // Two seconds unless set, even for the kind `none`.
  std::uint32_t duration = 2000;
  std::optional<std::string> sound;
  bool sound_loop = false;
  bool advance_on_click = true;
  // Absent and 0 are different values, and this is independent of `advance_on_click`, so both can
  // be set.
  std::optional<std::uint32_t> advance_after;
  std::optional<std::uint32_t> spokes;
  // Compares every member, whatever the kind. A transition of kind `none` with a duration of 500
  // therefore differs from Transition{}, so testing for "no transition" by equality is stricter
  // than testing `kind`.
  bool operator==(const Transition&) const = default;
};

}  // namespace korvelin
