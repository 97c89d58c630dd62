// The list of layouts, and the masters' flag that keeps them when unused.
#include <fmt/format.h>

#include <algorithm>

#include "model/inheritance.h"
#include "operations/structure/handlers.h"
#include "operations/structure/rehome.h"
#include "support/ascii.h"
#include "support/list_edits.h"
#include "support/text.h"
#include "theme/color_maps.h"

namespace korvelin {
namespace {

// What a name such as "2_Title Slide" is a numbered copy of.
std::optional<std::string_view> copied_name(std::string_view name) {
  // The empty check is needed because all_of holds for an empty range: without it "_Title" would
  // pass as a copy of "Title". With it, only digits before the underscore count, so "2_Title"
  // gives "Title" while "A_Title" gives nothing.
  const auto [number, rest] = TRY_OPTIONAL(split_once(name, '_'));
  if (number.empty() || !std::ranges::all_of(number, [](char c) { return is_ascii_digit(c); })) return std::nullopt;
  return rest;
}

// As the snapshot shows it.
Layout shown(const Deck& deck, Layout layout) {
  // The layout is taken by value, so the colour map filled in here reaches the answer alone and
  // the layout in the deck keeps its own.
  layout.color_map = theme::shown_color_map(deck, layout);
  return layout;
}

// Whatever id the caller's layout carries is replaced, so a plain copy of an existing layout can
// be passed. The index may equal the number of layouts, which appends.
Answer insert_layout(Document& document, std::size_t index, Layout layout) {
  // The layouts of a file are named after their parts, which may be called anything.
  do {
    layout.id = document.new_id(IdKind::layout);
  } while (find_by_id(document.deck().layouts, layout.id));
  // The layout is copied into the deck rather than moved, since the answer below still needs it
  // with its new id.
  edit_structure(document, [&](Deck& deck) { insert_item(deck.layouts, index, layout); });
  return Answer("layout", shown(document.deck(), std::move(layout))).with("layoutIds", ids_of(document.deck().layouts));
}

}  // namespace

Result<Answer> layout_insert(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  Layout layout;
  layout.name = TRY(params["name"].string().or_default("Custom Layout", "name must be a string"));
  // Without "after" the layout goes to the end. With it, the place is one past the layout found,
  // so naming the first of three gives index 1.
  const std::size_t index =
      params["after"].present() ? TRY(find_layout(deck, params["after"])) + 1 : deck.layouts.size();
  // The new layout joins the master of the layout it will follow. Only an empty list of layouts
  // falls back on the first master, and a deck without masters leaves the id as it was
  // constructed.
  if (index > 0) {
    layout.master_id = deck.layouts[index - 1]->master_id;
  } else if (!deck.masters.empty()) {
    layout.master_id = deck.masters.front()->id;
  }
  layout.placeholders.push_back({0, PlaceholderKind::title});
  for (const PlaceholderSlot slot : footer_slots) layout.placeholders.push_back({slot.idx, slot.kind});
  return insert_layout(document, index, std::move(layout));
}

Result<Answer> layout_duplicate(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  const std::size_t index = TRY(find_layout(deck, params["layoutId"]));
  Layout copy = *deck.layouts[index];
  // This view may point into copy.name. That holds below because the new name is formatted in full
  // before it is assigned, but the view must not be read after that.
  const std::string_view base = copied_name(copy.name).value_or(copy.name);
  // Only numbered names count, as a plain name yields no value and so never equals the base. With
  // "Title" and "1_Title" in the deck, duplicating either finds one copy and names the new layout
  // "2_Title".
  const auto copies =
      std::ranges::count(deck.layouts, base, [](const Shared<Layout>& it) { return copied_name(it->name); });
  copy.name = fmt::format("{}_{}", copies + 1, base);
  return insert_layout(document, index + 1, std::move(copy));
}

Result<Answer> layout_remove(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  // Held by value, as the erasing below compares against this layout's id while its entry leaves
  // the list. A reference into the list would not outlast that.
  const Shared<Layout> layout = deck.layouts[TRY(find_layout(deck, params["layoutId"]))];
  // A count of one can only be this layout itself, so each master keeps at least one layout
  // through removals.
  if (std::ranges::count(deck.layouts, layout->master_id, &Layout::master_id) == 1) {
    return refuse(Code::last_layout,
                  fmt::format("layout {} is the last one of master {}", layout->id, layout->master_id));
  }
  if (std::ranges::count(deck.slides, layout->id, &Slide::layout_id) > 0) {
    return refuse(Code::layout_in_use, "slides use layout " + layout->id);
  }
  edit_structure(document, [&](Deck& edited) {
    std::erase_if(edited.layouts, [&](const Shared<Layout>& it) { return it->id == layout->id; });
  });
  return Answer("layoutIds", ids_of(deck.layouts));
}

Result<Answer> layout_rename(Document& document, const Params& params) {
  const std::string_view name = TRY(params["name"].string().required("name must be a string"));
  const std::size_t index = TRY(find_layout(document.deck(), params["layoutId"]));
  if (document.deck().layouts[index]->name != name) {
    // No placeholder inherits a name, so the slides need no look.
    const auto rename = [&](Layout& layout) { layout.name = name; };
    edit_deck(document, [&](Deck& deck) { edit_namesakes(deck.layouts, index, rename); }, Commit::always);
  }
  return Answer("layout", shown(document.deck(), *document.deck().layouts[index]));
}

Result<Answer> master_preserve(Document& document, const Params& params) {
  const std::size_t index = TRY(find_master(document.deck(), params["masterId"]));
  const bool preserve = TRY(params["preserve"].boolean().required("preserve must be true or false"));
  if (document.deck().masters[index]->preserve != preserve) {
    edit_deck(document, [&](Deck& deck) { deck.masters[index].edit().preserve = preserve; }, Commit::always);
  }
  return Answer("master", document.deck().masters[index]);
}

}  // namespace korvelin
