// The placeholders of layouts and masters.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "model/inheritance.h"
#include "model/text/text_format.h"
#include "operations/checks/transform.h"
#include "operations/structure/handlers.h"
#include "operations/structure/rehome.h"
#include "support/number_text.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

// Inserts, removes and updates the placeholders of layouts, and updates those of masters. Each
// handler finds its page and checks its parameters against the current deck first, so that a
// refusal comes before any edit. The finished value then goes through `edit_structure`, which
// edits a copy of the deck, brings the slides along and commits both together, and through
// `edit_namesakes`, which repeats the edit on pages that share the id. Layouts and masters share
// one update template; the two `updated_frame` overloads hold the difference between them.
Result<PlaceholderKind> placeholder_kind_param(const Params& params) {
  return params["kind"].read<PlaceholderKind>().required(
      "kind must be one of title, subtitle, body, date, footer, number");
}

// The middle two thirds of the page.
Transform default_frame(PageSize page) {
  // A sixth is left on either side of two thirds: a page of 1200 by 600 gives a frame at 200, 100
  // that measures 800 by 400.
  constexpr double margin = 1.0 / 6;
  constexpr double extent = 2.0 / 3;
  const auto width = static_cast<double>(page.width);
  const auto height = static_cast<double>(page.height);
  return {scale_round(width, margin), scale_round(height, margin), scale_round(width, extent),
          scale_round(height, extent)};
}

// Null means either that the layout has no master or that the master has no placeholder of the
// kind; callers treat both as nothing to inherit.
const Placeholder* on_master(const Deck& deck, const Layout& layout, PlaceholderKind kind) {
  const Master* master = master_of(deck, &layout);
  return master ? find_placeholder(master->placeholders, {any_placeholder_idx, kind}) : nullptr;
}

// Any whole number selects, by its low 32 bits.
std::optional<std::uint32_t> selected_idx(Param idx) {
  // The integer reading comes first because it is exact, while a double loses whole numbers above
  // 2^53. The cast keeps the low 32 bits, so 4294967297 selects 1.
  if (const auto integer = idx.unsigned_integer()) return static_cast<std::uint32_t>(*integer);
  if (!idx.whole_number(0)) return std::nullopt;
  // Converting a double that is too large for the target type is undefined, so `fmod` first brings
  // it below 2^32: 4294967301.0 selects 5.
  return static_cast<std::uint32_t>(std::fmod(*idx.number(), 0x1p32));
}

// The value is written before its range is checked, and the refusal prints it from there. That is
// harmless only because the caller passes a copy, which it drops on a refusal. Null clears the
// size and skips the range check.
Result<> patch_font_size(Placeholder& placeholder, Param size) {
  TRY(size.number().patch(placeholder.font_size, "fontSize must be a number of points or null"));
  if (!size.given() || size.number(smallest_font_size, largest_font_size)) return {};
  return refuse(Code::font_size_out_of_range,
                fmt::format("fontSize {} is outside 1..4000", decimal_text(*placeholder.font_size)));
}

// Everything but laying the transform over a frame, whose refusals come last.
Result<> patch_properties(Placeholder& placeholder, const Params& params) {
  constexpr auto changes = name_table("transform", "fontSize", "align", "anchor");
  // A null counts as present here, since it asks for a value to be cleared. A request that names
  // only the target, kind or idx changes nothing and is refused.
  if (!params.has_only({"target", "kind", "idx", "transform", "fontSize", "align", "anchor"}) ||
      std::ranges::none_of(changes, [&](std::string_view key) { return params[key].present(); })) {
    return refuse(Code::invalid_params, "name transform, fontSize, align or anchor");
  }
  // Only the form is checked at this point, as a patch that may leave fields out. A null transform
  // passes by and is settled in `updated_frame`.
  if (params["transform"].given()) {
    TRY(or_refuse(Code::invalid_element, read_transform(params["transform"].value(), TransformForm::patch)));
  }
  TRY(patch_font_size(placeholder, params["fontSize"]));
  TRY(params["align"].read<ParagraphAlign>().patch(placeholder.align,
                                                   "align must be one of left, center, right, justify or null"));
  return params["anchor"].read<TextAnchor>().patch(placeholder.anchor,
                                                   "anchor must be one of top, middle, bottom or null");
}

// Without a base, the fields that a partial transform leaves out would silently come from an empty
// `Transform`, so only a whole one is accepted then.
Result<Transform> patched_frame(const std::optional<Transform>& base, Param transform) {
  if (!base && !check_transform(transform.value(), TransformForm::box)) {
    return refuse(Code::invalid_element, "no frame to change: give a whole transform");
  }
  return patch_transform(base.value_or(Transform{}), transform.value());
}

// A master placeholder has no further page to take a frame from, so null is refused. The unused
// parameters match the layout overload, which lets the template call either by page type.
Result<std::optional<Transform>> updated_frame(const Deck&, const Master&, const Placeholder& placeholder,
                                               Param transform) {
  if (transform.is_null()) return refuse(Code::invalid_params, "a master placeholder keeps its own frame");
  return patched_frame(placeholder.transform, transform);
}

// Null gives up the layout's own frame, so that the master's shows again. A partial change starts
// from the frame in effect: the layout's own if it has one, else the master's for the kind. If
// neither exists, the base is empty and `patched_frame` demands a whole transform.
Result<std::optional<Transform>> updated_frame(const Deck& deck, const Layout& layout, const Placeholder& placeholder,
                                               Param transform) {
  if (transform.is_null()) return std::nullopt;
  const Placeholder* inherited = placeholder.transform ? nullptr : on_master(deck, layout, placeholder.kind);
  return patched_frame(inherited ? inherited->transform : placeholder.transform, transform);
}

// `pages` picks the deck's list of layouts or of masters, and `index` must already be valid in it.
// Without a usable idx, the first placeholder of the kind is taken.
template <class Page>
Result<Answer> update_placeholder(Document& document, std::vector<Shared<Page>> Deck::* pages, std::size_t index,
                                  PlaceholderKind kind, const Params& params) {
  const Page& page = *(document.deck().*pages)[index];
  const auto idx = selected_idx(params["idx"]);
  const auto found = std::ranges::find_if(
      page.placeholders, [&](const Placeholder& it) { return it.kind == kind && (!idx || it.idx == idx); });
  if (found == page.placeholders.end()) {
    return refuse(Code::placeholder_not_found, fmt::format("no {} placeholder on {} {}", name_of(kind),
                                                           js_string(params["target"]["kind"]), page.id));
  }
  // Working on a copy leaves the deck untouched by a refusal, and keeps the old value for the
  // comparison below.
  Placeholder updated = *found;
  TRY(patch_properties(updated, params));
  if (params["transform"].present())
    updated.transform = TRY(updated_frame(document.deck(), page, *found, params["transform"]));
  // An update that changes nothing commits nothing, so it adds no undo step.
  if (!alike(updated, *found)) {
    // Pages of the same id each hold their own list, so the target is matched again on each, by
    // idx and kind together, and replaced whole.
    const auto is_target = [&](const Placeholder& it) { return it.idx == updated.idx && it.kind == kind; };
    edit_structure(document, [&](Deck& deck) {
      edit_namesakes(deck.*pages, index,
                     [&](Page& it) { std::ranges::replace_if(it.placeholders, is_target, updated); });
    });
  }
  return Answer("placeholder", std::move(updated));
}

// `edit` runs once for each layout that shares the id, so it must copy what it inserts and not
// move it. The answer is read after the commit, at the same index, as the edit changes no layout's
// position.
Answer edit_layout_placeholders(Document& document, std::size_t index,
                                FunctionRef<void(std::vector<Placeholder>&)> edit) {
  edit_structure(document, [&](Deck& deck) {
    edit_namesakes(deck.layouts, index, [&](Layout& layout) { edit(layout.placeholders); });
  });
  return Answer("placeholders", document.deck().layouts[index]->placeholders);
}

}  // namespace

Result<Answer> placeholder_insert(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  const std::size_t index = TRY(find_layout(deck, params["layoutId"]));
  const Layout& layout = *deck.layouts[index];
  const PlaceholderKind kind = TRY(placeholder_kind_param(params));
  if (has_placeholder(layout, kind)) {
    return refuse(Code::placeholder_exists,
                  fmt::format("layout {} already has a {} placeholder", layout.id, name_of(kind)));
  }
  // Takes the lowest free index from 1 up: beside 1, 2 and 4 the new one gets 3. Zero is left out
  // because `has_counterpart` does not search by it.
  Placeholder added{.idx = 1, .kind = kind};
  while (find_row(layout.placeholders, &Placeholder::idx, added.idx)) ++added.idx;
  if (params["transform"].present()) {
    added.transform =
        TRY(or_refuse(Code::invalid_element, read_transform(params["transform"].value(), TransformForm::box)));
  } else if (!on_master(deck, layout, kind)) {
    // Reached only when the master has no placeholder of the kind. Where it has one, the frame
    // stays unset, so that the layout goes on inheriting it.
    added.transform = default_frame(deck.page_size);
  }
  return edit_layout_placeholders(document, index, [&](auto& placeholders) { placeholders.push_back(added); })
      .with("placeholder", added);
}

Result<Answer> placeholder_remove(Document& document, const Params& params) {
  const std::size_t index = TRY(find_layout(document.deck(), params["layoutId"]));
  const Layout& layout = *document.deck().layouts[index];
  const PlaceholderKind kind = TRY(placeholder_kind_param(params));
  const Placeholder* found = find_row(layout.placeholders, &Placeholder::kind, kind);
  if (!found)
    return refuse(Code::placeholder_not_found, fmt::format("no {} placeholder on layout {}", name_of(kind), layout.id));
  // The index is captured by value, so the edit does not depend on a pointer into the deck.
  // Erasing goes by that index alone, on each layout of the same id.
  return edit_layout_placeholders(document, index, [idx = found->idx](auto& placeholders) {
    std::erase_if(placeholders, [&](const Placeholder& it) { return it.idx == idx; });
  });
}

Result<Answer> placeholder_update(Document& document, const Params& params) {
  const Param id = params["target"]["id"];
  // A missing kind becomes an empty string, which fails the test below like any unknown one.
  const std::string_view target = params["target"]["kind"].string().value_or("");
  if ((target != "layout" && target != "master") || !id.string()) {
    return refuse(Code::invalid_params, "target must name a layout or a master");
  }
  const PlaceholderKind kind = TRY(placeholder_kind_param(params));
  if (target == "layout")
    return update_placeholder(document, &Deck::layouts, TRY(find_layout(document.deck(), id)), kind, params);
  return update_placeholder(document, &Deck::masters, TRY(find_master(document.deck(), id)), kind, params);
}

}  // namespace korvelin
