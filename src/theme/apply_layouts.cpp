/*
 * Moves a deck onto the layouts of another theme. The theme's layouts are fetched and stretched to
 * the page, the masters in use are folded into the first of them, and their old layouts are taken
 * out of the deck and merged with the new ones. The merge works in a fixed order: used layouts
 * find their heirs, the remaining ids are given out, the layouts are handed over and the slides
 * are redirected. Places, colours and text directions that came from the old masters are dropped
 * along the way.
 */
#include "theme/apply_layouts.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "model/rescale.h"
#include "support/ascii.h"
#include "support/hash.h"
#include "support/names.h"
#include "support/result.h"
#include "theme/defaults.h"
#include "theme/layout_catalog.h"

namespace korvelin::theme {
namespace {

// Its layouts bear the standard names, which tell a standard layout from one that merely has a standard type.
constexpr std::string_view reference_theme_id = "office-theme";

void fit(std::vector<Placeholder>& placeholders, PageSize page) {
  for (Placeholder& placeholder : placeholders) {
    if (auto& box = placeholder.transform) box = rescaled(*box, default_page_size, page);
  }
}

// The layouts of every theme, the default ones included, are drawn for the default page and stretched to the deck's.
std::optional<ThemeLayoutSet> layout_set_for(std::string_view theme_id, PageSize page) {
  ThemeLayoutSet set;
  if (theme_id == default_theme_id || theme_id == reference_theme_id) {
    set.master = default_office_master().placeholders;
    for (const auto& layout : default_layouts()) set.layouts.push_back(*layout);
  } else {
    set = TRY_OPTIONAL(catalog_layout_set(theme_id));
  }
  fit(set.master, page);
  for (Layout& layout : set.layouts) fit(layout.placeholders, page);
  return set;
}

// The ids come in the order of deck.masters, and the caller keeps the first as the master that
// survives. A master whose layouts are all unused is not listed, so it stays in the deck.
std::vector<std::string> masters_in_use(const Deck& deck, const LayoutIds& used) {
  std::vector<std::string> ids;
  for (const auto& master : deck.masters) {
    const auto in_use = [&](const auto& layout) {
      return layout->master_id == master->id && used.contains(layout->id);
    };
    if (std::ranges::any_of(deck.layouts, in_use)) ids.push_back(master->id);
  }
  return ids;
}

// "Title & Content" becomes "title-content": a run of other characters, non-ASCII bytes included,
// gives one hyphen, and none at either end. The result is never empty.
std::string slug(std::string_view name) {
  std::string text;
  for (const char c : name) {
    if (is_ascii_alphanumeric(c)) {
      text += to_ascii_lower(c);
    } else if (!text.empty() && !text.ends_with('-')) {
      text += '-';
    }
  }
  if (text.ends_with('-')) text.pop_back();
  return text.empty() ? "layout" : text;
}

// Settles which old layouts live on in the theme's, which are kept beside them, and the ids of all.
class LayoutMerge {
 public:
  LayoutMerge(std::vector<Layout> fresh, std::vector<Shared<Layout>> old)
      : fresh_(std::move(fresh)), old_(std::move(old)) {
    // An empty id marks a fresh layout that no old one has claimed yet. The theme's own ids are
    // kept under the same indexes for free_id.
    for (Layout& layout : fresh_) preset_ids_.push_back(std::exchange(layout.id, {}));
  }

  void carry_over(const LayoutIds& used) {
    for (const auto& old : old_) {
      if (!used.contains(old->id)) continue;
      Layout* heir = counterpart(*old);
      if (!heir) heir = first_of_type(kept_, *old);
      if (!heir) heir = &kept_.emplace_back(*old);
      // The first old layout to reach an heir gives it its id. If "a" and "b" share a fresh heir,
      // that becomes "a", and slides on "b" are later pointed at "a".
      if (heir->id.empty()) heir->id = old->id;
      redirections_[old->id] = heir->id;
    }
  }

  // `taken` holds the ids of the layouts that stay on other masters.
  void assign_ids(LayoutIds taken) {
    for (const Layout& layout : fresh_) taken.insert(layout.id);
    for (const Layout& layout : kept_) taken.insert(layout.id);
    taken.insert("");
    for (std::size_t i = 0; i < fresh_.size(); ++i) {
      // Each new id counts as taken at once, so the next fresh layout cannot get it too.
      if (fresh_[i].id.empty()) fresh_[i].id = *taken.insert(free_id(i, taken)).first;
    }
  }

  // Moves the layouts out, fresh ones first, so it is to be called once, after carry_over and
  // assign_ids. redirect needs only the map of ids and still works afterwards.
  std::vector<Shared<Layout>> take_layouts(const std::string& master_id) {
    std::vector<Shared<Layout>> layouts;
    for (auto* list : {&fresh_, &kept_}) {
      for (Layout& layout : *list) layouts.emplace_back(std::move(layout)).edit().master_id = master_id;
    }
    return layouts;
  }

  void redirect(Shared<Slide>& slide) const {
    const auto found = redirections_.find(slide->layout_id);
    if (found != redirections_.end() && found->second != slide->layout_id) slide.edit().layout_id = found->second;
  }

 private:
  static Layout* first_of_type(std::vector<Layout>& layouts, const Layout& old) {
    const auto found = std::ranges::find(layouts, old.layout_type, &Layout::layout_type);
    // Two layouts without a type would compare equal, so an old one that has none is turned away
    // here.
    return old.layout_type && found != layouts.end() ? &*found : nullptr;
  }

  Layout* counterpart(const Layout& old) {
    const auto namesake = std::ranges::find(fresh_, old.name, &Layout::name);
    if (namesake != fresh_.end()) return &*namesake;
    // Without a namesake, the type decides only for a layout with nothing on it or one that the
    // catalog knows from the reference theme. For others the null result lets carry_over keep the
    // old layout instead of losing what is on it.
    const bool is_bare = old.placeholders.empty() && old.elements.empty();
    return is_bare || catalog_has_layout(reference_theme_id, old) ? first_of_type(fresh_, old) : nullptr;
  }

  // Tries the id of an old layout with the same name and type, then the theme's own id, then one
  // made from the name. When "title-slide" is taken, the last way gives "title-slide-2", then
  // "title-slide-3".
  std::string free_id(std::size_t index, const LayoutIds& taken) const {
    const Layout& layout = fresh_[index];
    for (const auto& old : old_) {
      if (old->name == layout.name && old->layout_type == layout.layout_type && !taken.contains(old->id))
        return old->id;
    }
    if (!taken.contains(preset_ids_[index])) return preset_ids_[index];
    const std::string base = slug(layout.name);
    std::string id = base;
    for (int suffix = 2; taken.contains(id); ++suffix) id = base + "-" + std::to_string(suffix);
    return id;
  }

  std::vector<Layout> fresh_;
  std::vector<Shared<Layout>> old_;
  std::vector<Layout> kept_;
  std::vector<std::string> preset_ids_;
  std::map<std::string, std::string> redirections_;
};

// The body must exist. One that holds nothing else is removed, so the placeholder equals one that
// never had a body.
void set_across(std::optional<TextBody>& body) {
  body->vertical.reset();
  if (*body == TextBody{}) body.reset();
}

// The direction of the text of each kind of placeholder on the masters that the theme replaces.
using Directions = std::map<std::pair<std::string, PlaceholderKind>, TextVertical>;

Directions master_directions(const Deck& deck, const std::vector<std::string>& masters) {
  Directions directions;
  for (const auto& master : deck.masters) {
    if (!contains(masters, master->id)) continue;
    for (const Placeholder& placeholder : master->placeholders) {
      if (placeholder.body && placeholder.body->vertical)
        directions.try_emplace({master->id, placeholder.kind}, *placeholder.body->vertical);
    }
  }
  return directions;
}

// A layout's placeholder shows the direction of its master's where it states none, which the new master gives.
void forget_master_directions(Layout& layout, const Directions& directions, const std::string& master_id) {
  for (Placeholder& placeholder : layout.placeholders) {
    if (!placeholder.body || !placeholder.body->vertical) continue;
    const auto found = directions.find({master_id, placeholder.kind});
    if (found != directions.end() && found->second == *placeholder.body->vertical) set_across(placeholder.body);
  }
}

// Changes only placeholders that the master already has; a kind found just in `places` is not
// added. Text colours are cleared even where no place matches.
void adopt_places(Master& master, const std::vector<Placeholder>& places) {
  for (Placeholder& placeholder : master.placeholders) {
    if (const Placeholder* place = find_row(places, &Placeholder::kind, placeholder.kind)) {
      placeholder.transform = place->transform;
      placeholder.font_size = place->font_size;
      // The theme draws its places for text set across them.
      if (placeholder.body && placeholder.body->vertical) set_across(placeholder.body);
    }
    placeholder.text_color.reset();
    placeholder.text_color_theme.reset();
  }
}

// A layout that states no text colour of its own shows the new master's, not what it showed of the old one.
void forget_master_colors(Layout& layout) {
  for (Placeholder& placeholder : layout.placeholders) {
    if (!placeholder.text_color_inherited) continue;
    placeholder.text_color.reset();
    placeholder.text_color_theme.reset();
    placeholder.text_color_by_style = false;
    placeholder.text_color_inherited = false;
  }
}

}  // namespace

LayoutIds slide_layout_ids(const Deck& deck) {
  LayoutIds ids;
  for (const auto& slide : deck.slides) ids.insert(slide->layout_id);
  return ids;
}

std::optional<std::string> apply_theme_layouts(Deck& deck, std::string_view theme_id, const LayoutIds& used) {
  // Everything that can end the call early comes before the first change to the deck.
  ThemeLayoutSet set = TRY_OPTIONAL(layout_set_for(theme_id, deck.page_size));
  const std::vector<std::string> replaced = masters_in_use(deck, used);
  if (replaced.empty()) return std::nullopt;
  const std::string& target = replaced.front();

  const auto is_replaced = [&](const Shared<Layout>& layout) { return contains(replaced, layout->master_id); };
  const auto first_replaced = std::ranges::find_if(deck.layouts, is_replaced) - deck.layouts.begin();
  // Layouts that stay move to the front in their old order, and `old` is the rest. It points into
  // deck.layouts, so the origins and the merge's copy are taken from it before the erase.
  const auto old = std::ranges::stable_partition(deck.layouts, std::not_fn(is_replaced));
  // Remembers the old master of each layout, since take_layouts overwrites master_id and the
  // directions are looked up by the old one.
  std::map<std::string, std::string> origins;
  for (const auto& layout : old) origins.try_emplace(layout->id, layout->master_id);
  const Directions directions = master_directions(deck, replaced);
  LayoutMerge merge(std::move(set.layouts), {old.begin(), old.end()});
  deck.layouts.erase(old.begin(), old.end());

  LayoutIds staying;
  for (const auto& layout : deck.layouts) staying.insert(layout->id);
  merge.carry_over(used);
  merge.assign_ids(std::move(staying));

  std::erase_if(deck.masters,
                [&](const auto& master) { return master->id != target && contains(replaced, master->id); });
  // The masters that stay follow the one with the new theme, since a file's first master names the deck's theme.
  std::ranges::stable_partition(deck.masters, [&](const auto& master) { return master->id == target; });
  // The target came from deck.masters and was just moved to the front, so front() exists and is
  // the target.
  adopt_places(deck.masters.front().edit(), set.master);

  auto layouts = merge.take_layouts(target);
  for (auto& layout : layouts) {
    if (std::ranges::any_of(layout->placeholders, &Placeholder::text_color_inherited))
      forget_master_colors(layout.edit());
    if (const std::string* origin = find_value(origins, layout->id); origin && !directions.empty())
      forget_master_directions(layout.edit(), directions, *origin);
    if (catalog_has_layout(theme_id, *layout) && layout->theme_design != theme_id)
      layout.edit().theme_design = theme_id;
  }
  // Next to other masters the new layouts go first, as their master does. Otherwise they go where
  // the first replaced one was. That index still fits after the erase, because all layouts before
  // it stayed: with the second and fourth of four replaced, it is 1 and two layouts remain.
  const auto position = deck.layouts.begin() + (deck.masters.size() > 1 ? 0 : first_replaced);
  deck.layouts.insert(position, layouts.begin(), layouts.end());
  for (auto& slide : deck.slides) merge.redirect(slide);
  return target;
}

}  // namespace korvelin::theme
