#include "pptx/write/masters/layouts.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "model/lookup.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/vocabulary/design_marks.h"
#include "pptx/write/followed_colors.h"
#include "pptx/write/markup/page.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/masters/design_mark_patch.h"
#include "pptx/write/masters/layout_lists.h"
#include "pptx/write/masters/master_markup.h"
#include "pptx/write/masters/master_parts.h"
#include "pptx/write/masters/placeholder_patch.h"
#include "support/ascii.h"
#include "support/hash.h"
#include "support/names.h"
#include "theme/color_maps.h"
#include "theme/default_typeface.h"
#include "theme/restyle.h"

namespace korvelin::pptx {
namespace {

// A layout that moved to another master counts as removed from the one and new on the other.
const Layout* counterpart(const Deck& deck, const Layout& layout) {
  const auto found = std::ranges::find_if(
      deck.layouts, [&](const auto& other) { return other->id == layout.id && other->master_id == layout.master_id; });
  return found == deck.layouts.end() ? nullptr : found->get();
}

// Equal in everything that no patch of a kept layout can change. Its colour mapping the patch states anew, as a theme
// gives a title layout the mapping of its ground; built from the model, the part would lose all that the model does not
// hold of its placeholders, such as the insets of their bodies.
bool same_unmapped_structure(const Layout& a, const Layout& b) {
  return a.master_id == b.master_id && a.layout_type == b.layout_type &&
         a.hides_master_shapes == b.hides_master_shapes && a.elements == b.elements;
}

// Equal in everything that no patch can change, the colour mapping too, which a part taken over from a removed layout
// keeps as it stood.
bool same_structure(const Layout& a, const Layout& b) {
  return a.color_map == b.color_map && same_unmapped_structure(a, b);
}

// Whether the kept layout `a` can be patched into `b`: the same but for the colour mapping, and for own shapes of `b`
// that only follow the theme of its deck as those of `a` would, which the file's markup does of itself, and that name
// the typeface which a replaced font took from the default text style, which the save states in their list styles.
bool patches_into(const Deck& source, const Deck& deck, const Layout& a, const Layout& b) {
  if (a.elements == b.elements || a.elements.size() != b.elements.size()) return same_unmapped_structure(a, b);
  Layout followed = a;
  followed.elements = theme::keep_default_typeface(source, deck, theme::follow_layout_shapes(source, deck, a));
  return same_unmapped_structure(followed, b);
}

bool can_be_copy_of(const Layout& layout, const Layout& original) {
  return same_structure(layout, original) && same_form(layout.placeholders, original.placeholders);
}

bool same_slot(const Placeholder& a, const Placeholder& b) { return a.kind == b.kind && a.idx == b.idx; }

// What a name such as "2_Title Slide" is a numbered copy of.
std::string_view name_base(std::string_view name) {
  const std::size_t mark = name.find('_');
  const bool is_numbered = mark != 0 && mark != name.npos &&
                           std::ranges::all_of(name.substr(0, mark), [](char c) { return is_ascii_digit(c); });
  return is_numbered ? name.substr(mark + 1) : name;
}

// The slots of the one that the other has too, in its order.
std::vector<const Placeholder*> shared_slots(const Layout& layout, const Layout& other) {
  std::vector<const Placeholder*> shared;
  for (const Placeholder& own : layout.placeholders) {
    if (std::ranges::any_of(other.placeholders, [&](const Placeholder& it) { return same_slot(own, it); })) {
      shared.push_back(&own);
    }
  }
  return shared;
}

// A patch sets a placeholder's frame, the size and alignment of its first level and its anchor, and leaves the styles
// of its levels as the original states them.
bool patch_can_make(const Placeholder& a, const Placeholder& b) { return same_slot(a, b) && a.levels == b.levels; }

// A copy of the original whose placeholders have since been moved, added or removed, which a patch can make of it
// without putting any in another order.
bool can_be_patched_copy_of(const Layout& layout, const Layout& original) {
  if (!same_structure(layout, original) || name_base(layout.name) != name_base(original.name)) return false;
  const auto ours = shared_slots(layout, original), theirs = shared_slots(original, layout);
  const bool is_subset = ours.size() == layout.placeholders.size() || theirs.size() == original.placeholders.size();
  return is_subset && std::ranges::equal(ours, theirs, [](const Placeholder* a, const Placeholder* b) {
           return patch_can_make(*a, *b);
         });
}

xml::Element background_of(const Layout& layout) {
  return background_markup(*layout.background, layout.background_theme.get(), layout.background_gradient, {});
}

bool has_bulleted_body(xml::Node master) {
  const xml::Node level = master.child(p::txStyles, p::bodyStyle, a::lvl1pPr);
  return level.child(a::buChar) || level.child(a::buAutoNum) || level.child(a::buBlip);
}

// A subtitle takes the master's body style, whose bullet only its layout can switch off. What the first level of the
// layout's subtitle states itself, its margin, indent or bullet, stays as it is.
WriteResult<> drop_subtitle_bullets(SaveContext& context, std::string_view part, std::string_view master_part) {
  if (!has_bulleted_body(TRY(parse_part_for_save(context.output(), master_part)).root())) return {};
  xml::Editor editor = TRY(context.edit(part));
  for (const xml::Node shape : shape_tree_node(editor.root()).children(p::sp)) {
    if (placeholder_kind_of(placeholder_type(find_placeholder_mark(shape))) != PlaceholderKind::subtitle) continue;
    const xml::Node stated = shape.child(p::txBody, a::lstStyle, a::lvl1pPr);
    const xml::Target level = editor.ensure_child(shape.child(p::txBody, a::lstStyle), a::lvl1pPr);
    if (!stated.attribute("marL")) editor.set_attribute(level, "marL", 0);
    if (!stated.attribute("indent")) editor.set_attribute(level, "indent", 0);
    if (!stated.child(a::buNone) && !stated.child(a::buChar) && !stated.child(a::buAutoNum) && !stated.child(a::buBlip))
      editor.set_child(level, xml::Element(a::buNone));
  }
  context.store(part, editor);
  return {};
}

class LayoutWriter {
 public:
  LayoutWriter(SaveContext& context, MasterParts parts)
      : context_(context), deck_(context.deck), source_(context.source_deck), parts_(std::move(parts)) {}

  WriteResult<> write() {
    std::vector<const Layout*> added;
    for (const auto& layout : deck_.layouts) {
      if (const Layout* before = counterpart(source_, *layout)) {
        TRY(update(*before, *layout));
      } else {
        added.push_back(layout.get());
      }
    }
    for (const auto& master : deck_.masters) TRY(update_placeholders(*master));
    for (const auto& layout : source_.layouts) {
      if (!counterpart(deck_, *layout)) removed_.push_back(layout.get());
    }
    std::vector<const Layout*> unplaced;
    for (const Layout* layout : added) {
      if (!take_over_removed_part(*layout)) unplaced.push_back(layout);
    }
    for (const Layout* layout : removed_) TRY(detach(*layout));
    for (const Layout* layout : unplaced) TRY(create(*layout));
    for (const PendingMark& pending : pending_marks_) TRY(write_mark(pending.part, pending.held, *pending.layout));
    note_reordered_masters();
    placed_.merge(parts_.layouts);
    context_.layout_parts = std::move(placed_);
    context_.master_parts = parts_.masters;
    return rewrite_layout_id_lists(context_, parts_.masters, changed_masters_);
  }

 private:
  void lose(const Layout& layout, std::string_view detail = "") {
    context_.record_loss(layout.id, LossKind::layouts, detail);
  }

  // Records the loss when there is none.
  const std::string* part_of(const Layout& layout, std::string_view lost_detail = "") {
    const std::string* part = find_value(parts_.layouts, layout.id);
    if (!part) lose(layout, lost_detail);
    return part;
  }

  WriteResult<> write_background(std::string_view part, const Layout& layout) {
    if (layout.background_picture) {
      lose(layout, "background-picture");
      return {};
    }
    xml::Editor editor = TRY(context_.edit(part));
    const xml::Node common = editor.root().child(p::cSld);
    if (!common || (layout.background && !common.first_child())) {
      lose(layout, "background");
    } else if (layout.background) {
      editor.set_child(common, background_of(layout));
    } else {
      editor.remove_child(common, p::bg);
    }
    context_.store(part, editor);
    return {};
  }

  // The reader drops a mapping that repeats the master's on a layout without a ground of its own, so the file may
  // still state one that no longer does.
  bool maps_anew(const Layout& before, const Layout& layout) const {
    return theme::stated_color_map(deck_, layout) != theme::stated_color_map(source_, before) ||
           theme::layout_map_in_force(deck_, layout) != theme::layout_map_in_force(source_, before);
  }

  WriteResult<> write_color_map(std::string_view part, const Layout& layout) {
    xml::Editor editor = TRY(context_.edit(part));
    editor.set_child(editor.root(), color_map_override_markup(theme::stated_color_map(deck_, layout)));
    context_.store(part, editor);
    return {};
  }

  // A part written from the model carries placeholders only, and its background unless that is a picture.
  WriteResult<> build(std::string_view part, const Layout& layout) {
    xml::Element background;
    if (layout.background && layout.background_picture) {
      lose(layout, "background-picture");
    } else if (layout.background) {
      background = background_of(layout);
    }
    context_.put(part, new_layout_part_xml(deck_, layout, std::move(background)));
    const std::string* master = find_value(parts_.masters, layout.master_id);
    const bool has_subtitle = find_row(layout.placeholders, &Placeholder::kind, PlaceholderKind::subtitle) != nullptr;
    return master && has_subtitle ? drop_subtitle_bullets(context_, part, *master) : WriteResult<>();
  }

  // What a built-in theme gave the layout, where its part holds another mark than the layout's.
  WriteResult<> write_mark(std::string_view part, const xml::Element& held, const Layout& layout) {
    xml::Element mark = layout_mark_markup(layout);
    if (mark == held) return {};
    return put_design_mark(context_, part, p::extLst, p::ext, std::move(mark));
  }

  WriteResult<> update(const Layout& before, const Layout& layout) {
    const bool from_new_theme = deck_.theme->id != source_.theme->id && layout.theme_design == deck_.theme->id;
    if (from_new_theme || !patches_into(source_, deck_, before, layout)) {
      if (const std::string* part = part_of(layout)) {
        TRY(build(*part, layout));
        if (!layout.elements.empty()) lose(layout, "elements");
        TRY(write_mark(*part, {}, layout));
      }
      return {};
    }
    TRY(update_parts(before, layout));
    // A layout that the deck shares with its source is the same in all that it holds.
    const std::string* part = &before == &layout ? nullptr : find_value(parts_.layouts, layout.id);
    return part ? write_mark(*part, layout_mark_markup(before), layout) : WriteResult<>();
  }

  WriteResult<> update_parts(const Layout& before, const Layout& layout) {
    if (!same_background_paint(before, layout)) {
      if (const std::string* part = part_of(layout, "background")) TRY(write_background(*part, layout));
    }
    if (maps_anew(before, layout)) {
      if (const std::string* part = part_of(layout, "color-map")) TRY(write_color_map(*part, layout));
    }
    if (before.name == layout.name && same_form(before.placeholders, layout.placeholders) &&
        same_text_colors(before.placeholders, layout.placeholders))
      return {};
    const std::string* part = part_of(layout);
    if (!part) return {};
    const xml::Value name = xml::when(layout.name != before.name, layout.name);
    return patch_placeholders(context_, *part, {layout.id, before.placeholders, layout.placeholders, name, true});
  }

  WriteResult<> update_placeholders(const Master& master) {
    const Master* before = find_by_id(source_.masters, master.id);
    if (!before || same_form(before->placeholders, master.placeholders)) return {};
    if (const std::string* part = find_value(parts_.masters, master.id)) {
      return patch_placeholders(context_, *part, {master.id, before->placeholders, master.placeholders});
    }
    context_.record_loss(master.id, LossKind::masters);
    return {};
  }

  // A new layout that is a removed one in all but its id gets that one's part, in its own place in the list; the id is
  // what is lost.
  bool take_over_removed_part(const Layout& layout) {
    const auto twin = std::ranges::find_if(removed_, [&](const Layout* removed) {
      return removed->name == layout.name && same_background_paint(*removed, layout) &&
             can_be_copy_of(layout, *removed);
    });
    const std::string* part = twin == removed_.end() ? nullptr : find_value(parts_.layouts, (*twin)->id);
    const std::string* master = find_value(parts_.masters, layout.master_id);
    if (!part || !master) return false;
    placed_[layout.id] = *part;
    pending_marks_.push_back({*part, layout_mark_markup(**twin), &layout});
    removed_.erase(twin);
    note_changed(*master);
    lose(layout);
    return true;
  }

  // The parts of a master's layouts in the order of the deck's list; in the model, as this save placed them.
  std::vector<std::string_view> layout_order(const Deck& deck, std::string_view master_id) const {
    std::vector<std::string_view> order;
    for (const auto& layout : deck.layouts) {
      if (layout->master_id != master_id) continue;
      const std::string* part = &deck == &deck_ ? find_value(placed_, layout->id) : nullptr;
      if (!part) part = find_value(parts_.layouts, layout->id);
      if (part) order.push_back(*part);
    }
    return order;
  }

  // A layout that took over a removed one's part would otherwise stand where that one stood.
  void note_reordered_masters() {
    for (const auto& [master_id, master_part] : parts_.masters) {
      if (layout_order(deck_, master_id) != layout_order(source_, master_id)) note_changed(master_part);
    }
  }

  void note_changed(const std::string& master_part) {
    if (!contains(changed_masters_, master_part)) changed_masters_.push_back(master_part);
  }

  // The part itself goes once nothing reaches it.
  WriteResult<> detach(const Layout& layout) {
    const std::string* part = find_value(parts_.layouts, layout.id);
    const std::string* master = find_value(parts_.masters, layout.master_id);
    if (!part || !master) {
      lose(layout);
      return {};
    }
    const auto relationships = TRY(context_.output().relationships(*master));
    for (const opc::Relationship& relationship : relationships) {
      if (relationship.part() == *part) TRY(context_.unrelate(*master, relationship.id));
    }
    note_changed(*master);
    return {};
  }

  // From the source, since this save may already have patched the original. The copy states the colour mapping that
  // the original had there, which may not be the one that the deck now gives the copy.
  WriteResult<> copy(const Layout& original, std::string_view original_part, const Layout& layout,
                     std::string_view part) {
    TRY(context_.copy_part(context_.source, original_part, part));
    if (original.name != layout.name) {
      xml::Editor editor = TRY(context_.edit(part));
      editor.set_attribute(editor.root().child(p::cSld), "name", layout.name);
      context_.store(part, editor);
    }
    if (maps_anew(original, layout)) TRY(write_color_map(part, layout));
    return same_background_paint(original, layout) ? WriteResult<>() : write_background(part, layout);
  }

  WriteResult<> create(const Layout& layout) {
    const std::string* master = find_value(parts_.masters, layout.master_id);
    if (!master) {
      lose(layout);
      return {};
    }
    // A copy whose placeholders have since been moved, added or removed is copied and then patched.
    auto original =
        std::ranges::find_if(source_.layouts, [&](const auto& other) { return can_be_copy_of(layout, *other); });
    if (original == source_.layouts.end()) {
      original = std::ranges::find_if(source_.layouts,
                                      [&](const auto& other) { return can_be_patched_copy_of(layout, *other); });
    }
    const std::string* original_part =
        original == source_.layouts.end() ? nullptr : find_value(parts_.layouts, (*original)->id);
    const std::string part = context_.new_part_name(part_kind::layout.name_prefix);
    if (original_part) {
      TRY(copy(**original, *original_part, layout, part));
      if (!same_form((*original)->placeholders, layout.placeholders) ||
          !same_text_colors((*original)->placeholders, layout.placeholders)) {
        TRY(patch_placeholders(context_, part, {layout.id, (*original)->placeholders, layout.placeholders, {}, true}));
      }
      TRY(write_mark(part, layout_mark_markup(**original), layout));
    } else {
      if (!layout.elements.empty()) lose(layout, "elements");
      TRY(build(part, layout));
      TRY(write_mark(part, {}, layout));
      TRY(context_.relate(part, part_kind::master.relationship, *master));
    }
    TRY(context_.set_content_type(part, part_kind::layout.content_type));
    TRY(context_.relate(*master, part_kind::layout.relationship, part));
    note_changed(*master);
    placed_[layout.id] = part;
    return {};
  }

  SaveContext& context_;
  const Deck& deck_;
  const Deck& source_;
  MasterParts parts_;  // As the source had them.
  NameMap placed_;     // The layouts that got a part in this save.
  std::vector<const Layout*> removed_;
  std::vector<std::string> changed_masters_;
  // A layout that took over a removed one's part, and the mark that the part holds.
  struct PendingMark {
    std::string part;
    xml::Element held;
    const Layout* layout;
  };
  std::vector<PendingMark> pending_marks_;
};

}  // namespace

WriteResult<> write_layouts(SaveContext& context) {
  return LayoutWriter(context, TRY(find_master_parts(context))).write();
}

}  // namespace korvelin::pptx
