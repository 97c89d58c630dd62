/*
 * Looks up entries of the transition, effect and direction tables by their own values and expects
 * the very same entry back, then checks which ids stay as GUIDs and which are hashed.
 */
#include <gtest/gtest.h>

#include "pptx/vocabulary/animations.h"
#include "pptx/vocabulary/stable_guid.h"
#include "pptx/vocabulary/transitions.h"

namespace korvelin::pptx {
namespace {

TEST(Vocabulary, EveryTransitionIsRecognisedFromItsOwnMarkup) {
  for (const TransitionVariant& variant : transition_variants()) {
    SCOPED_TRACE(testing::Message() << name_of(variant.kind) << " " << variant.option);
    // Addresses are compared, so two entries with the same markup cannot both pass.
    EXPECT_EQ(match_transition_variant(variant.element, variant.attributes()), &variant);
    EXPECT_EQ(
        find_transition_variant(variant.kind, variant.option.empty() ? std::nullopt : std::optional(variant.option)),
        &variant);
  }
}

TEST(Vocabulary, EveryEffectAndDirectionIsRecognisedFromItsPreset) {
  for (const AnimationEffect& effect : animation_effects()) {
    if (effect.preset) {
      EXPECT_EQ(find_animation_effect(effect.effect_class, effect.preset->id), &effect) << effect.name;
    }
  }
  for (const EffectDirection& direction : effect_directions()) {
    SCOPED_TRACE(testing::Message() << direction.effect << " " << direction.direction);
    // A direction has to name an effect with a preset, as neither pointer is checked here, and its
    // subtype must differ from that preset's own.
    EXPECT_NE(direction.subtype, find_animation_effect(direction.effect)->preset->subtype);
    EXPECT_EQ(find_effect_direction(direction.effect, direction.subtype), &direction);
  }
}

TEST(Vocabulary, AGuidStaysAndAnyOtherIdIsHashed) {
  EXPECT_EQ(stable_guid("abc"), "{5EC7E71F-A219-4054-8157-A2190541574B}");
  EXPECT_EQ(stable_guid("{5c22544a-7EE6-4342-B048-85BDC9FD1C3A}"), "{5c22544a-7EE6-4342-B048-85BDC9FD1C3A}");
  // G is no hex digit, so this id is hashed.
  EXPECT_TRUE(stable_guid("{5G22544A-7EE6-4342-B048-85BDC9FD1C3A}").starts_with("{5EC7"));
}

}  // namespace
}  // namespace korvelin::pptx
