#include "pptx/write/element/non_visual_patch.h"

#include "pptx/read/shapes/nodes.h"
#include "pptx/vocabulary/locks.h"
#include "pptx/write/markup/non_visual.h"

namespace korvelin::pptx {
namespace {

using xml::when;

// Alternate content has a `cNvPr` in each of its branches, and they must go on agreeing.
std::vector<xml::Node> identities_of(xml::Node shape) {
  if (!shape.is(mc::AlternateContent)) return {find_common_properties(shape)};
  std::vector<xml::Node> identities;
  for (const xml::Node branch : shape.children()) identities.push_back(find_common_properties(branch.first_child()));
  return identities;
}

void set_identity_attribute(const ElementSite& site, const char* name, const xml::Value& value) {
  for (const xml::Node identity : identities_of(site.node)) site.editor.set_attribute(identity, name, value);
}

void patch_link(const ElementSite& site, const Element& source, const Element& model) {
  const auto link_of = [](const Element& element) {
    return element.as<Figure>() ? element.as<Figure>()->link : std::nullopt;
  };
  if (!model.as<Figure>() || link_of(source) == link_of(model)) return;
  // A clip's click action is taken: it plays the clip.
  if (const auto* picture = model.as<PictureElement>(); picture && picture->media)
    return site.record_loss(LossKind::link);
  // The model holds no sound of a click: a new link plays the old one on, and a link taken away takes it along.
  bool drops_sound = false;
  for (const xml::Node identity : identities_of(site.node)) {
    xml::Element click = hyperlink_click_markup(link_of(model), site.slide.links);
    if (const xml::Node sound = identity.child(a::hlinkClick, a::snd); sound && click) {
      click.set_child(xml::Element::copy_of(sound));
    } else if (sound) {
      drops_sound = true;
    }
    site.editor.put_or_remove_child(identity, a::hlinkClick, std::move(click));
  }
  if (drops_sound) site.record_loss(LossKind::link);
}

void patch_decorative(const ElementSite& site, bool decorative) {
  for (const xml::Node identity : identities_of(site.node)) {
    if (const xml::Node mark = identity.child(a::extLst).find_named("decorative")) {
      site.editor.set_attribute(mark, "val", decorative);
    } else if (decorative) {
      site.editor.append_child(site.editor.ensure_child(identity, a::extLst), decorative_extension_markup());
    }
  }
}

void set_locks(const ElementSite& site, std::span<const std::string_view> names, bool locked, LossKind loss) {
  const std::optional<LockSite> place = find_lock_site(site.node);
  if (!place) return site.record_loss(loss);
  const xml::Target locks =
      locked ? site.editor.ensure_child(place->drawing_properties, {a::ns, place->names.locks}) : place->locks();
  for (const std::string_view name : names) site.editor.set_attribute(locks, name, when(locked));
}

}  // namespace

void patch_non_visual(const ElementSite& site, const Element& source, const Element& model) {
  if (source.hidden != model.hidden) set_identity_attribute(site, "hidden", when(model.hidden == true));
  if (source.no_select != model.no_select) patch_select_lock(site, model.no_select == true);
  patch_link(site, source, model);
  if (source.decorative != model.decorative) patch_decorative(site, model.decorative == true);
}

void patch_alternative_text(const ElementSite& site, const Element& source, const Element& model) {
  if (source.alt_text != model.alt_text) {
    set_identity_attribute(site, "descr", when(model.alt_text != "", model.alt_text));
  }
}

void patch_aspect_lock(const ElementSite& site, const Element& source, const Element& model) {
  const auto* figure = model.as<Figure>();
  if (figure && figure->lock_aspect != source.as<Figure>()->lock_aspect) {
    set_locks(site, {&aspect_lock_name, 1}, figure->lock_aspect, LossKind::aspect_lock);
  }
}

void patch_select_lock(const ElementSite& site, bool locked) {
  std::vector<std::string_view> names;
  if (const LockNames* kind = lock_names_for(site.node.local_name())) {
    names.assign(kind->select_locks.begin(), kind->select_locks.end());
  }
  if (!locked) names.push_back(select_lock_name);
  set_locks(site, names, locked, LossKind::select_lock);
}

}  // namespace korvelin::pptx
