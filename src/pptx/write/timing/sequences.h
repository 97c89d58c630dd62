// Lays animations out as the tree of click groups, time groups and effect nodes that a sequence plays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "model/animation.h"
#include "pptx/vocabulary/animations.h"
#include "pptx/write/timing/behaviors.h"
#include "xml/document.h"

namespace korvelin::pptx {

struct TargetedAnimation {
  const Animation* animation;  // One for which `is_writable` holds.
  std::uint32_t shape_id;
  // The time nodes that the effect's node in the source part plays beside it, such as its sound: `p:subTnLst`.
  xml::Node beside = {};
  const xml::Document* part = nullptr;  // That holds `beside`.
};

// Whether the click groups and time groups of a tree say what kind of group they are. The player needs no such names,
// but a tree rebuilt for a file whose groups had them keeps them.
struct GroupKinds {
  bool named = false;
};

// Whether the effect, with its direction or path, has a form in the file.
bool is_writable(const Animation& animation);

// The presetClass and presetID that the effect is written with, for one that `is_writable`.
struct WrittenPreset {
  EffectClass effect_class;
  std::uint32_t id;
};
std::optional<WrittenPreset> written_preset(const Animation& animation);

// The sequence that the clicks of the show advance.
xml::Element main_sequence(std::span<const TargetedAnimation> steps, const GroupKinds& kinds, TimeNodeIds& ids);

// The sequence that the clicks on one shape advance.
xml::Element interactive_sequence(std::uint32_t trigger_shape, std::span<const TargetedAnimation> steps,
                                  const GroupKinds& kinds, TimeNodeIds& ids);

}  // namespace korvelin::pptx
