/*
 * Writes a slide's p:timing, patches the one that a source part has, or drops from it what belongs
 * to removed shapes. Building and patching share a path: animations are sorted by trigger, clips
 * get their media nodes, and `assemble` numbers and joins everything. Patching first compares the
 * source slide with the current one and leaves the markup untouched if nothing relevant differs.
 * Shape ids tie it all together, so maps from element id to shape id, before and after, decide
 * what can be kept. What cannot be carried over is recorded as a loss in the SaveContext.
 */
#include "pptx/write/timing/timing.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "model/lookup.h"
#include "pptx/write/timing/media_nodes.h"
#include "pptx/write/timing/sequences.h"
#include "support/hash.h"
#include "support/names.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using xml::element;

// An element or group that was read from a package has its shape id at the end of its own id.
WrittenShapeIds source_shape_ids(const Slide& slide) {
  // For a slide "s1", the element "s1-4" gives 4 and the group "s1-g7" gives 7. An id of another
  // form gets no entry, so its shape counts as unknown until it is written.
  WrittenShapeIds ids;
  const auto enter = [&](const std::string& id, std::string_view separator) {
    const auto number = strip_prefix(id, concat({slide.id, separator}));
    if (const auto shape_id = parse_integer<std::uint32_t>(number.value_or(""))) ids.emplace(id, *shape_id);
  };
  for (const auto& element : slide.elements) {
    enter(element->id, "-");
    if (element->group_id) enter(*element->group_id, "-g");
  }
  return ids;
}

// Accepts null, so that the result of a lookup can be passed straight in. The link still belongs
// to the picture.
const MediaLink* media_of(const Element* element) {
  const auto* picture = element ? element->as<PictureElement>() : nullptr;
  return picture ? picture->media.get() : nullptr;
}

// The steps of one interactive sequence, in slide order.
struct TriggerGroup {
  std::uint32_t trigger_shape;
  std::vector<TargetedAnimation> steps;
};

// The steps point into the slide's animations, so the slide must outlive this.
// `built_by_paragraph` is a set because several paragraph effects on one shape share a single
// build entry.
struct SortedAnimations {
  std::vector<TargetedAnimation> main;
  std::vector<TriggerGroup> triggered;
  std::set<std::uint32_t> built_by_paragraph;
};

// An animation of the whole shape always passes; one of paragraphs needs its element to exist and
// to still have that range.
bool has_its_paragraphs(const Slide& slide, const Animation& animation) {
  if (!animation.paragraphs) return true;
  const Element* target = find_by_id(slide.elements, animation.element_id);
  return target && paragraph_in_range(*target, *animation.paragraphs);
}

SortedAnimations sort_animations(SaveContext& context, const Slide& slide, const WrittenShapeIds& shape_ids) {
  SortedAnimations sorted;
  for (const Animation& animation : slide.animations) {
    // Comes first, because the sequences use the plan of each step unchecked.
    if (!is_writable(animation)) {
      context.record_loss(slide.id, LossKind::animation, animation.effect);
      continue;
    }
    const std::uint32_t* target = find_value(shape_ids, animation.element_id);
    const std::uint32_t* trigger = animation.triggered_by ? find_value(shape_ids, *animation.triggered_by) : nullptr;
    // An animation whose trigger shape is unknown is dropped as well: in the main sequence it
    // would play on clicks anywhere.
    if (!target || !has_its_paragraphs(slide, animation) || (animation.triggered_by && !trigger)) {
      context.record_loss(slide.id, LossKind::animation_target, animation.element_id);
      continue;
    }
    if (animation.paragraphs) sorted.built_by_paragraph.insert(*target);
    auto* steps = &sorted.main;
    if (trigger) {
      // Groups stand in the order in which their trigger first appears. The pointer into the
      // vector is used before another group can be added, which might move the steps.
      const auto group = std::ranges::find(sorted.triggered, *trigger, &TriggerGroup::trigger_shape);
      steps = group != sorted.triggered.end() ? &group->steps
                                              : &sorted.triggered.emplace_back(TriggerGroup{*trigger}).steps;
    }
    steps->push_back({&animation, *target});
  }
  return sorted;
}

// The effect nodes of a timing in the order that the reader takes them: the main sequence's, then the interactive
// ones'.
std::vector<xml::Node> effect_nodes(xml::Node timing) {
  std::vector<xml::Node> effects;
  const auto take = [&](xml::Node sequence) {
    for (const xml::Node node : sequence.descendants(p::cTn)) {
      if (node.attribute("presetClass")) effects.push_back(node);
    }
  };
  const auto time_nodes = timing.descendants(p::cTn);
  const auto main =
      std::ranges::find_if(time_nodes, [](xml::Node node) { return node.attribute("nodeType") == "mainSeq"; });
  // Without a main sequence, only the interactive ones are searched.
  if (main != time_nodes.end()) take(*main);
  for (const xml::Node node : time_nodes) {
    if (node.attribute("nodeType") == "interactiveSeq") take(node);
  }
  return effects;
}

// A node without a presetID counts as 0. For paths the class and the shape have to be enough.
bool is_node_of(xml::Node effect, const WrittenPreset& preset, std::uint32_t shape_id) {
  // A path that the reader did not know is read as a custom one, whose preset id is another.
  const bool same_preset =
      preset.effect_class == EffectClass::path || effect.attribute<std::uint32_t>("presetID").value_or(0) == preset.id;
  return effect.attribute("presetClass") == preset_class_name(preset.effect_class) && same_preset &&
         effect.find(p::spTgt).attribute<std::uint32_t>("spid") == shape_id;
}

// What the source node of each animation plays beside its effect, by the animation's id. The reader skips effects
// that it cannot take, so each animation is matched to the first node after its predecessor's that has its preset and
// its shape.
std::map<std::string_view, xml::Node> played_beside(xml::Node timing, const Slide& source,
                                                    const WrittenShapeIds& source_ids) {
  // The keys are views of the ids in `source`, which must outlive the map.
  std::map<std::string_view, xml::Node> beside;
  const std::vector<xml::Node> effects = effect_nodes(timing);
  auto next = effects.begin();
  for (const Animation& animation : source.animations) {
    const auto preset = written_preset(animation);
    const std::uint32_t* shape_id = find_value(source_ids, animation.element_id);
    if (!preset || !shape_id) continue;
    const auto found =
        std::find_if(next, effects.end(), [&](xml::Node node) { return is_node_of(node, *preset, *shape_id); });
    // An animation without a match leaves `next` where it was, so those after it can still find
    // theirs. With nodes for shapes 4, 9 and 5 and animations on 4 and 5, the first takes node one
    // and the second skips to node three.
    if (found == effects.end()) continue;
    next = found + 1;
    if (const xml::Node played = found->child(p::subTnLst)) beside.emplace(animation.id, played);
  }
  return beside;
}

// Gives each step what its source node played beside it, unless that aims at a shape that is gone or renumbered.
void keep_played_beside(SaveContext& context, SortedAnimations& sorted, const xml::Document& part, const Slide& source,
                        const Slide& slide, const WrittenShapeIds& before, const WrittenShapeIds& after) {
  const auto beside = played_beside(part.root().child(p::timing), source, before);
  if (beside.empty()) return;
  // Only shapes that have the same number before and after count as kept. A target that the source
  // slide has no element for is therefore treated as lost too.
  std::set<std::uint32_t> kept_shapes;
  for (const auto& [id, shape_id] : before) {
    if (const std::uint32_t* current = find_value(after, id); current && *current == shape_id)
      kept_shapes.insert(shape_id);
  }
  const auto give = [&](TargetedAnimation& step) {
    // Matched by animation id, so an animation that is new to the slide gets nothing.
    const xml::Node* played = find_value(beside, step.animation->id);
    if (!played) return;
    const bool aims_elsewhere = std::ranges::any_of(played->descendants(), [&](xml::Node node) {
      const auto shape_id = node.attribute<std::uint32_t>("spid");
      return shape_id && !kept_shapes.contains(*shape_id);
    });
    // The effect itself is still written; only what played beside it is lost.
    if (aims_elsewhere) return context.record_loss(slide.id, LossKind::timing_media, played->local_name());
    step.beside = *played;
    step.part = &part;
  };
  std::ranges::for_each(sorted.main, give);
  for (TriggerGroup& group : sorted.triggered) std::ranges::for_each(group.steps, give);
}

// One named group is enough for the rebuilt tree to name all of its groups.
bool names_group_kinds(xml::Node timing) {
  return std::ranges::any_of(timing.descendants(p::cTn), [](xml::Node node) {
    const auto kind = node.attribute("nodeType");
    return kind == "clickPar" || kind == "withGroup" || kind == "afterGroup";
  });
}

// `part` is needed only for media nodes that come from the source.
xml::Element assemble(const SortedAnimations& animations, std::span<const MediaTimingNode> media,
                      const xml::Document* part, const GroupKinds& kinds = {}) {
  // Ids run through the whole tree: the root first, then the main sequence, the media nodes and
  // the interactive sequences.
  TimeNodeIds ids;
  xml::Element root(p::cTn, {{"id", ids.next()}, {"dur", "indefinite"}, {"restart", "never"}, {"nodeType", "tmRoot"}});
  xml::Markup children;
  if (!animations.main.empty()) children += main_sequence(animations.main, kinds, ids);
  for (const MediaTimingNode& node : media) {
    // A row without a source node must have a link, since the new node is built from nothing else.
    children += node.source ? kept_media_node(*part, node, ids) : new_media_node(*node.link, node.shape_id, ids);
  }
  for (const auto& [trigger_shape, steps] : animations.triggered) {
    children += interactive_sequence(trigger_shape, steps, kinds, ids);
  }
  // An empty element tells `patch_timing` to remove the old timing instead of replacing it.
  if (children.empty()) return {};
  root.add(element(p::childTnLst, std::move(children)));
  xml::Markup builds;
  for (const std::uint32_t shape_id : animations.built_by_paragraph) {
    // The grpId of 0 is the one that `effect_node` gives to paragraph effects, which ties the
    // entry to them.
    builds += element(p::bldP, {{"spid", shape_id}, {"grpId", 0}, {"build", "p"}});
  }
  return element(p::timing, element(p::tnLst, element(p::par, std::move(root))),
                 xml::wrap(p::bldLst, std::move(builds)));
}

// Gives every clip that has none a node; true when there was such a clip.
bool add_missing_media_nodes(std::vector<MediaTimingNode>& nodes, const Slide& slide,
                             const WrittenShapeIds& shape_ids) {
  const std::size_t before = nodes.size();
  for (const auto& element : slide.elements) {
    const MediaLink* link = media_of(element.get());
    if (!link || (link->kind != "video" && link->kind != "audio")) continue;
    const std::uint32_t* shape_id = find_value(shape_ids, element->id);
    // A clip whose node was collected from the source is already in the list and does not get a
    // second one.
    if (shape_id && !find_row(nodes, &MediaTimingNode::shape_id, *shape_id)) nodes.push_back({*shape_id, link});
  }
  return nodes.size() > before;
}

// The nodes of the part's timing whose clips are still there under the same shape id.
std::vector<MediaTimingNode> collect_media_timing_nodes(SaveContext& context, xml::Node timing, const Slide& slide,
                                                        const WrittenShapeIds& shape_ids) {
  const auto time_nodes = timing.descendants(p::cTn);
  const xml::Node root =
      *std::ranges::find_if(time_nodes, [](xml::Node node) { return node.attribute("nodeType") == "tmRoot"; });
  std::vector<MediaTimingNode> nodes;
  // Only the direct children of the root's list are looked at; the sequences among them fail the
  // test for video and audio.
  for (const xml::Node node : root.child(p::childTnLst).children()) {
    const auto shape_id = node.find(p::spTgt).attribute<std::uint32_t>("spid");
    if ((!node.is(p::video) && !node.is(p::audio)) || !shape_id) continue;
    // Rebuilds the element id from the number, the reverse of what `source_shape_ids` does. The
    // shape must also still be written under that number, or the node would aim at another one.
    const Element* element = find_by_id(slide.elements, concat({slide.id, "-", std::to_string(*shape_id)}));
    const std::uint32_t* current_id = element ? find_value(shape_ids, element->id) : nullptr;
    if (!current_id || *current_id != *shape_id) continue;
    if (node.qualified_name().starts_with("p:")) {
      // The link is null if the element is no longer a picture with media, and the node then keeps
      // its options.
      nodes.push_back({*shape_id, media_of(element), node});
    } else {
      context.record_loss(slide.id, LossKind::timing_media, node.local_name());
    }
  }
  return nodes;
}

bool media_options_changed(const Slide& source, const Slide& slide) {
  return std::ranges::any_of(slide.elements, [&](const auto& element) {
    const MediaLink* link = media_of(element.get());
    // A clip that is new, or whose element had no media before, does not count here;
    // `add_missing_media_nodes` reports the clips that lack a node.
    const MediaLink* before = link ? media_of(find_by_id(source.elements, element->id)) : nullptr;
    return before && !same_playback_options(*before, *link);
  });
}

// A timing that aims at a shape which is gone, or has another id now, makes the file need repair.
bool aims_at_removed_shape(xml::Node timing, const WrittenShapeIds& before, const WrittenShapeIds& after) {
  // With 4 and 5 before and 4 and 9 after, 5 is removed, although its element is still on the
  // slide. Numbers that the source slide never had are not judged.
  std::set<std::uint32_t> removed;
  for (const auto& [id, shape_id] : before) {
    const std::uint32_t* current = find_value(after, id);
    if (!current || *current != shape_id) removed.insert(shape_id);
  }
  return !removed.empty() && std::ranges::any_of(timing.descendants(), [&](xml::Node node) {
    const auto shape_id = node.attribute<std::uint32_t>("spid");
    return shape_id && removed.contains(*shape_id);
  });
}

}  // namespace

// For a slide without source markup: all media nodes are new, so `assemble` needs no part.
xml::Element timing_markup(SaveContext& context, const Slide& slide, const WrittenShapeIds& written) {
  std::vector<MediaTimingNode> media;
  add_missing_media_nodes(media, slide, written);
  return assemble(sort_animations(context, slide, written), media, nullptr);
}

void patch_timing(SaveContext& context, xml::Editor& editor, const Slide& source, const Slide& slide,
                  const WrittenShapeIds& written) {
  const xml::Node timing = editor.root().child(p::timing);
  const bool elements_changed = source.elements != slide.elements;
  const auto by_paragraph = [](const Animation& animation) { return animation.paragraphs.has_value(); };
  const auto has_media = [](const auto& element) { return media_of(element.get()) != nullptr; };
  const WrittenShapeIds before = source_shape_ids(source);
  WrittenShapeIds shape_ids = source_shape_ids(slide);
  // An element that the source did not have may bear an id that looks like one read from a
  // package. Its number would be wrong, so only ids known to the source stay.
  std::erase_if(shape_ids, [&](const auto& entry) { return !before.contains(entry.first); });
  // Comes after the source's numbers, so that a shape written in this save goes by its new one.
  for (const auto& [id, shape_id] : written) shape_ids[id] = shape_id;
  // The animations are rebuilt if they differ, if there are any and shapes were written anew, if
  // paragraph ranges may no longer fit changed elements, or if the old markup aims at a removed
  // shape.
  const bool outdated = source.animations != slide.animations || (!slide.animations.empty() && !written.empty()) ||
                        (elements_changed && std::ranges::any_of(slide.animations, by_paragraph)) ||
                        aims_at_removed_shape(timing, before, shape_ids);
  if (!outdated && !(elements_changed && std::ranges::any_of(slide.elements, has_media))) return;

  auto media = collect_media_timing_nodes(context, timing, slide, shape_ids);
  const bool gained_media = add_missing_media_nodes(media, slide, shape_ids);
  // The elements changed, but neither the animations nor the clips' nodes and options did, so the
  // old timing stands.
  if (!outdated && !gained_media && !media_options_changed(source, slide)) return;
  SortedAnimations sorted = sort_animations(context, slide, shape_ids);
  // Has to come before `assemble`, which copies what each step has been given here.
  keep_played_beside(context, sorted, editor.document(), source, slide, before, shape_ids);
  xml::Element rebuilt = assemble(sorted, media, &editor.document(), {.named = names_group_kinds(timing)});
  if (rebuilt) {
    editor.set_child(editor.root(), std::move(rebuilt));
  } else {
    editor.remove_child(editor.root(), p::timing);
  }
}

namespace {

// What goes with a target of a shape that is gone: the effect that it belongs to, else the time node that holds it, as
// a sequence holds the trigger that starts it.
xml::Node time_node_of(xml::Node target) {
  // An effect goes as a whole, with the p:par around its time node, even if the target is only
  // that of a sound beside it.
  for (xml::Node node = target.parent(); node; node = node.parent()) {
    if (node.is(p::cTn) && node.attribute("presetClass")) return node.parent();
  }
  // Otherwise the climb ends at the nearest child of a p:childTnLst. From the click condition of
  // an interactive sequence that is its p:seq, so losing the trigger shape drops the sequence;
  // from a clip's target it is the p:video or p:audio.
  for (xml::Node node = target; node.parent(); node = node.parent()) {
    if (node.parent().is(p::childTnLst)) return node;
  }
  return {};
}

}  // namespace

void drop_timing_of_shapes(xml::Editor& editor, const std::set<std::uint32_t>& shape_ids) {
  const xml::Node timing = editor.root().child(p::timing);
  if (!timing || shape_ids.empty()) return;
  // First gathers all that has to go and only then edits, since whether a list is empty depends on
  // the whole set. The start of a node's span serves as its identity.
  std::set<std::uint32_t> gone;  // By where each node begins.
  const auto is_gone = [&](xml::Node node) { return gone.contains(node.span().begin); };
  const auto all_gone = [&](xml::Node list) {
    // Text between the elements, such as line breaks, does not keep a list from counting as empty.
    return std::ranges::all_of(list.children(), [&](xml::Node child) { return !child.is_element() || is_gone(child); });
  };
  std::vector<xml::Node> dropped;
  for (const xml::Node node : timing.descendants()) {
    const auto shape_id = node.attribute<std::uint32_t>("spid");
    if (!shape_id || !shape_ids.contains(*shape_id)) continue;
    // In the build list the entry itself goes; elsewhere it is the time node that the target
    // belongs to.
    const xml::Node unit = node.ancestor(p::bldLst) ? node : time_node_of(node);
    // The insert fails for a node already taken, so an effect with several targets is dropped
    // once.
    if (unit && gone.insert(unit.span().begin).second) dropped.push_back(unit);
  }
  if (dropped.empty()) return;
  // A list of time nodes left empty takes the node that holds it along, up to the root, whose timing then goes.
  for (std::size_t next = 0; next < dropped.size(); ++next) {
    const xml::Node list = dropped[next].parent();
    if (!list.is(p::childTnLst) || !all_gone(list)) continue;
    const xml::Node holder = list.parent();  // The p:cTn of a p:par or p:seq.
    if (holder.attribute("nodeType") == "tmRoot") {
      editor.remove(timing);
      return;
    }
    if (gone.insert(holder.parent().span().begin).second) dropped.push_back(holder.parent());
  }
  const xml::Node builds = timing.child(p::bldLst);
  // The build list is checked apart, as the loop above follows only lists of time nodes.
  if (builds && all_gone(builds)) {
    gone.insert(builds.span().begin);
    dropped.push_back(builds);
  }
  for (const xml::Node node : dropped) {
    bool within = false;
    // Only the outermost nodes are removed; one that lies inside another goes with it and must not
    // be edited a second time.
    for (xml::Node above = node.parent(); above && !within; above = above.parent()) within = is_gone(above);
    if (!within) editor.remove(node);
  }
}

}  // namespace korvelin::pptx
