/*
 * Carries changed identity attributes, extension marks, locks and click links from the model into
 * a shape's markup. A table of bindings drives most of it: each binding names its stage and its
 * place, and a differing member goes to the patch for that place. Links stand outside the table
 * and are patched in the first stage. Groups use the lock patch too, with one value worked out
 * from all their members.
 */
#include "pptx/write/element/non_visual_patch.h"

#include <algorithm>
#include <vector>

#include "pptx/read/shapes/nodes.h"
#include "pptx/write/markup/non_visual.h"

namespace korvelin::pptx {
namespace {

using xml::when;

// Alternate content has a `cNvPr` in each of its branches, and they must go on agreeing.
std::vector<xml::Node> identities_of(xml::Node shape) {
  // Any other shape has one identity. In alternate content, the first child of each branch is
  // taken as that branch's shape.
  if (!shape.is(mc::AlternateContent)) return {find_common_properties(shape)};
  std::vector<xml::Node> identities;
  for (const xml::Node branch : shape.children()) identities.push_back(find_common_properties(branch.first_child()));
  return identities;
}

void patch_link(const ElementSite& site, const Element& source, const Element& model) {
  const auto link_of = [](const Element& element) {
    return element.as<Figure>() ? element.as<Figure>()->link : std::nullopt;
  };
  // A source that is no figure counts as having no link, so a link on a model that is one is still
  // written.
  if (!model.as<Figure>() || link_of(source) == link_of(model)) return;
  // A clip's click action is taken: it plays the clip.
  if (const auto* picture = model.as<PictureElement>(); picture && picture->media)
    return site.record_loss(LossKind::link);
  // The model holds no sound of a click: a new link plays the old one on, and a link taken away takes it along.
  bool drops_sound = false;
  // The markup is built anew for each identity, since the editor takes it over by move.
  for (const xml::Node identity : identities_of(site.node)) {
    xml::Element click = hyperlink_click_markup(link_of(model), site.slide.links);
    // With a new link, the old sound is copied into it before the old click is replaced. With
    // none, the sound goes too, and two branches that each lose one still record a single loss.
    if (const xml::Node sound = identity.child(a::hlinkClick, a::snd); sound && click) {
      click.set_child(xml::Element::copy_of(sound));
    } else if (sound) {
      drops_sound = true;
    }
    site.editor.put_or_remove_child(identity, a::hlinkClick, std::move(click));
  }
  if (drops_sound) site.record_loss(LossKind::link);
}

void patch_extension(const ElementSite& site, const ElementBinding& binding, bool set) {
  for (const xml::Node identity : identities_of(site.node)) {
    // A mark that exists is set to either value, but a missing one is added only to turn the
    // member on.
    if (const xml::Node mark = identity.child(a::extLst).find_named(binding.extension.mark.local)) {
      site.editor.set_attribute(mark, binding.attribute, set);
    } else if (set) {
      site.editor.append_child(site.editor.ensure_child(identity, a::extLst), extension_markup(binding));
    }
  }
}

// Unlocking takes away the lock's own attribute too, which may stand in place of those it is written as.
void patch_lock(const ElementSite& site, const ElementBinding& binding, bool locked) {
  const std::optional<LockSite> place = find_lock_site(site.node);
  if (!place) return site.record_loss(*binding.loss);
  std::vector<std::string_view> names;
  std::ranges::copy(written_locks(place->names, binding), std::back_inserter(names));
  if (!locked && binding.stands_for) names.push_back(binding.attribute.local);
  // Only locking creates the locks element, so unlocking a shape that has none does not add an
  // empty one.
  const xml::Target locks =
      locked ? site.editor.ensure_child(place->drawing_properties, {a::ns, place->names.locks}) : place->locks();
  for (const std::string_view name : names) site.editor.set_attribute(locks, name, when(locked));
}

void patch_member(const ElementSite& site, const Element& model, const ElementBinding& binding) {
  switch (binding.place) {
    case Place::identity:
      for (const xml::Node identity : identities_of(site.node)) {
        site.editor.set_attribute(identity, binding.attribute, written_value(model, binding));
      }
      return;
    case Place::extension:
      return patch_extension(site, binding, is_set(model, binding));
    case Place::lock:
      return patch_lock(site, binding, is_set(model, binding));
  }
}

}  // namespace

void patch_non_visual(const ElementSite& site, const Element& source, const Element& model, PatchStage stage) {
  for (const ElementBinding& binding : element_bindings()) {
    if (binding.stage == stage && differs(source, model, binding)) patch_member(site, model, binding);
  }
  if (stage == PatchStage::any_kind) patch_link(site, source, model);
}

void patch_group_locks(const ElementSite& site, std::span<const Element* const> sources,
                       std::span<const Element* const> models) {
  for (const ElementBinding& binding : element_bindings()) {
    // Members of narrower kinds are passed over, as a group's members may be of different kinds.
    if (binding.place != Place::lock || !is_member_of<Element>(binding)) continue;
    // When one of two locked members is unlocked, changed is true and all_locked false, so the
    // group loses the lock. An empty group changes nothing.
    bool changed = false, all_locked = true;
    for (std::size_t at = 0; at < models.size(); ++at) {
      changed = changed || differs(*sources[at], *models[at], binding);
      all_locked = all_locked && is_set(*models[at], binding);
    }
    if (changed) patch_lock(site, binding, all_locked);
  }
}

}  // namespace korvelin::pptx
