#include "pptx/write/timing/transition.h"

#include <utility>

#include "drawingml/paint_markup.h"
#include "pptx/read/timing/transition.h"
#include "pptx/vocabulary/transitions.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using xml::Ns;

xml::Element effect_markup(const TransitionVariant& variant, const Transition& transition) {
  const auto [prefix, local] = *split_once(variant.element, ':');
  xml::Element effect({xml::namespace_of(find_row(xml::namespaces, &xml::Namespace::prefix, prefix)->uri), local});
  for (const auto& [name, value] : variant.attributes()) effect.set(name, value);
  if (transition.spokes && is_wheel_transition(variant.element)) effect.set("spokes", transition.spokes);
  return effect;
}

// No sound file comes with the engine, so only the sound that the slide already plays can be written.
xml::Element sound_markup(SaveContext& context, const Slide& slide, xml::Node source_sound) {
  const Transition& transition = slide.transition;
  if (!transition.sound) return {};
  if (transition.sound == stop_previous_sound) return element(p::sndAc, element(p::endSnd));
  if (source_sound.attribute("name").transform(transition_sound_name) == transition.sound) {
    return element(
        p::sndAc, element(p::stSnd, {{"loop", xml::when(transition.sound_loop)}}, xml::Element::copy_of(source_sound)));
  }
  context.record_loss(slide.id, LossKind::transition_sound, *transition.sound);
  return {};
}

// The exact duration is an extension, which a fallback does without.
xml::Element transition_element(const Transition& transition, xml::Value declaration, xml::Value duration,
                                xml::Markup content) {
  return drawingml::with_end_tag(element(p::transition,
                                         {{xml::xmlns(Ns::p14).name, declaration},
                                          {"spd", transition_speed_name(transition.duration)},
                                          {p14::dur, duration},
                                          {"advClick", xml::when(!transition.advance_on_click, "0")},
                                          {"advTm", transition.advance_after}},
                                         std::move(content)));
}

// Effects of the later vocabularies come with a fade for readers that do not know them.
xml::Element with_fallback(const Transition& transition, xml::Element effect, const xml::Element& sound) {
  const Ns required = effect.name().ns;
  xml::Element choice = transition_element(transition, {}, transition.duration, {std::move(effect), sound});
  if (required != Ns::p14) choice.set(xml::xmlns(Ns::p14).name, xml::uri_of(Ns::p14));
  return element(
      mc::AlternateContent, {xml::xmlns(Ns::mc)},
      element(mc::Choice, {xml::xmlns(required), {"Requires", xml::usual_prefix(required)}}, std::move(choice)),
      element(mc::Fallback, transition_element(transition, {}, {}, {element(p::fade), sound})));
}

xml::Element build_transition_markup(SaveContext& context, const Slide& slide, xml::Node source_sound) {
  const Transition& transition = slide.transition;
  const xml::Element sound = sound_markup(context, slide, source_sound);
  xml::Element effect;
  if (transition.kind != Transition{}.kind) {
    const TransitionVariant* variant = find_transition_variant(transition.kind, transition.option);
    if (!variant) {
      context.record_loss(slide.id, LossKind::transition, name_of(transition.kind));
      return {};
    }
    effect = effect_markup(*variant, transition);
  }
  if (!effect && !sound && transition.advance_on_click && !transition.advance_after) return {};
  if (effect && effect.name().ns != Ns::p) return with_fallback(transition, std::move(effect), sound);
  return transition_element(transition, xml::uri_of(Ns::p14), transition.duration, {std::move(effect), sound});
}

// Outside alternate content, a reader may skip the exact duration only when its namespace is marked as ignorable.
bool needs_ignorable_extension(const xml::Element& markup) { return markup.name() == p::transition; }

void mark_extension_ignorable(xml::Editor& editor) {
  const std::string prefix = editor.bind_prefix(editor.root(), Ns::p14);
  const std::string_view listed = editor.root().attribute(mc::Ignorable).value_or("");
  if (contains(split(listed, ' '), prefix)) return;
  editor.set_attribute(editor.root(), mc::Ignorable, trim(concat({listed, " ", prefix})));
}

}  // namespace

void add_transition(SaveContext& context, xml::Element& root, const Slide& slide) {
  xml::Element markup = build_transition_markup(context, slide, {});
  if (needs_ignorable_extension(markup)) {
    for (const auto& [name, value] : {xml::xmlns(Ns::mc), xml::xmlns(Ns::p14)}) root.set(name, value);
    root.set(mc::Ignorable, xml::usual_prefix(Ns::p14));
  }
  root.insert_child(std::move(markup));
}

void patch_transition(SaveContext& context, xml::Editor& editor, const Slide& slide) {
  const xml::Node root = editor.root();
  xml::Element markup =
      build_transition_markup(context, slide, find_transition_element(root).child(p::sndAc, p::stSnd, p::snd));
  if (needs_ignorable_extension(markup)) mark_extension_ignorable(editor);
  const xml::Node current = root.find(p::transition);
  if (!current) return editor.insert_child(root, std::move(markup));
  const xml::Node wrapper = current.parent().parent();
  const bool is_wrapped = current.parent().is(mc::Choice) && wrapper.is(mc::AlternateContent);
  editor.replace(is_wrapped ? wrapper : current, std::move(markup));
}

}  // namespace korvelin::pptx
