// Pasting slides that the host copied as snapshots, from this deck or from another.
#include <algorithm>
#include <array>
#include <iterator>
#include <set>

#include "model/inheritance.h"
#include "model/lookup.h"
#include "operations/checks/element_spec.h"
#include "operations/checks/pasted_media.h"
#include "operations/checks/transform.h"
#include "operations/checks/value_domains.h"
#include "operations/structure/handlers.h"
#include "operations/structure/inherited_values.h"
#include "operations/structure/new_slide.h"
#include "operations/structure/slide_list.h"
#include "support/text.h"
#include "support/unicode.h"
#include "theme/color_maps.h"
#include "theme/restyle.h"

namespace korvelin {
namespace {

// A layout of the deck that the slides were copied from.
struct PastedLayoutRef {
  // A view like the other two fields, so the text it was read from has to outlive this record.
  std::string_view id;
  std::string_view name;
  std::optional<std::string_view> type;
};

using PastedLayouts = std::optional<std::vector<PastedLayoutRef>>;

// No list at all gives nullopt, which layout_for takes to mean that the layout ids are this deck's
// own. An empty list is something else: it counts as given, and then no id is found in it.
Result<PastedLayouts> read_paste_layouts(Param list) {
  constexpr std::string_view malformed = "layouts must be a list of { id, name, layoutType? }";
  if (!list.given()) return std::nullopt;
  std::vector<PastedLayoutRef> layouts;
  for (const Param item : TRY(list.list().required(malformed))) {
    PastedLayoutRef& layout = layouts.emplace_back();
    layout.id = TRY(item["id"].string().required(malformed));
    layout.name = TRY(item["name"].string().required(malformed));
    layout.type = TRY(item["layoutType"].string().if_given(malformed));
  }
  return layouts;
}

// Runs before check_structure has looked at the slide, so it may take nothing about the slide's
// shape for granted.
MediaReferences snapshot_slide_media_refs(const json::Value& slide) {
  MediaReferences references = spec_media_references(slide["elements"].items());
  if (const auto id = slide["backgroundPicture"]["mediaId"].as_string()) references.push_back({*id});
  return references;
}

Checked<> check_snapshot_element(const json::Value& element) {
  TRY(check_element_spec(element, Provenance::snapshot));
  TRY(check_transform_coordinates(element["transform"]));
  return validate_snapshot_element(element);
}

// Later steps lean on what passes here: layout_for, for one, reads layoutId without asking again
// whether it is a string.
Result<> check_structure(Param slide) {
  constexpr std::array spoke_counts{1, 2, 3, 4, 8};
  if (!slide.object()) return refuse(Code::invalid_params, "a slide must be an object");
  if (!slide["layoutId"].string() || !slide["elements"].list() || !slide["notes"].string() ||
      !slide["hidden"].boolean() || !slide["transition"].object()) {
    return refuse(Code::invalid_params, "a slide needs layoutId, elements, notes, hidden and transition");
  }
  // A kind that is no string passes here and is left to read_slide. An unknown name is refused
  // now, under a code of its own, rather than with the general refusal of a slide that cannot be
  // read.
  const Param kind = slide["transition"]["kind"];
  if (const auto name = kind.string(); name && !from_name<TransitionKind>(*name)) {
    return refuse(Code::unknown_transition, "no transition " + js_string(kind));
  }
  // A transition without spokes passes; one with 4 does too, and one with 5 is refused.
  TRY(slide["transition"]["spokes"]
          .integer()
          .where([&](std::int64_t count) { return contains(spoke_counts, count); })
          .if_present("transition.spokes must be one of 1, 2, 3, 4, 8"));
  for (const json::Value& element : slide["elements"].value().items()) {
    TRY(or_refuse(Code::invalid_element, check_snapshot_element(element)));
  }
  return {};
}

// The layouts of the master that the slides are pasted beside, or all when it has none.
std::vector<const Layout*> candidate_layouts(const Deck& deck, std::size_t index) {
  // The index is where the slides will go, so at 3 the neighbour is slides[2]; at 0 nothing stands
  // before them and the first slide serves instead.
  const Layout* anchor =
      deck.slides.empty() ? nullptr : find_by_id(deck.layouts, deck.slides[index > 0 ? index - 1 : 0]->layout_id);
  std::vector<const Layout*> candidates;
  // Deck order is kept, since map_paste_layout takes the first of several equal matches.
  for (const Shared<Layout>& layout : deck.layouts) {
    if (!anchor || layout->master_id == anchor->master_id) candidates.push_back(layout.get());
  }
  return candidates;
}

// Greater is better: first the kinds of content that both have, then the fewest that the slide does not need.
std::pair<int, int> placeholder_score(const Layout& layout, const json::Value& slide) {
  // A set, so a kind that the layout offers twice counts once.
  std::set<std::string_view> offered;
  for (const Placeholder& placeholder : layout.placeholders) {
    if (is_content_kind(placeholder.kind)) offered.insert(name_of(placeholder.kind));
  }
  int overlap = 0;
  for (const json::Value& element : slide["elements"].items()) {
    // Erasing a kind as it is matched lets it score once, and leaves in the set what the slide has
    // no use for. Where a layout offers kinds A and B, a slide with A, B and B scores {2, 0}; a
    // layout that offers C as well scores {2, -1} and loses.
    if (offered.erase(element["placeholder"].as_string().value_or("")) > 0) ++overlap;
  }
  return {overlap, -static_cast<int>(offered.size())};
}

// Tries the type, then the name, then the closest set of placeholders. The last step finds
// something whenever there is a candidate, so null means that there were none.
const Layout* map_paste_layout(const std::vector<const Layout*>& candidates, const PastedLayoutRef& source,
                               const json::Value& slide) {
  // "cust" marks a custom layout, and two of those need have nothing in common, so it is no ground
  // for a match.
  if (source.type && source.type != "cust") {
    const auto same_type = std::ranges::find(candidates, source.type, &Layout::layout_type);
    if (same_type != candidates.end()) return *same_type;
  }
  // Names match whatever their case and outer spaces: " Title Slide" finds "title slide".
  const auto plain_name = [](std::string_view name) { return to_lowercase(trim(name)); };
  const auto same_name =
      std::ranges::find(candidates, plain_name(source.name), [&](const Layout* it) { return plain_name(it->name); });
  if (same_name != candidates.end()) return *same_name;
  const auto best =
      std::ranges::max_element(candidates, {}, [&](const Layout* it) { return placeholder_score(*it, slide); });
  return best == candidates.end() ? nullptr : *best;
}

// With a list of sources the id is looked up there alone, even if a layout of this deck has the
// same one, because ids of different decks say nothing about each other.
Result<const Layout*> layout_for(const Deck& deck, std::size_t index, const PastedLayouts& sources,
                                 const json::Value& slide) {
  const std::string_view id = *slide["layoutId"].as_string();
  const Layout* layout = nullptr;
  if (!sources) {
    layout = find_by_id(deck.layouts, id);
  } else if (const PastedLayoutRef* source = find_row(*sources, &PastedLayoutRef::id, id)) {
    layout = map_paste_layout(candidate_layouts(deck, index), *source, slide);
  }
  if (!layout) return refuse(Code::layout_not_found, concat({"no layout ", id}));
  return layout;
}

Result<Slide> read_slide(const json::Value& snapshot, const PastedMedia& media) {
  std::optional<json::Value> readable_tiles;
  std::optional<json::Value> readable;
  auto slide = json::read<Slide>(with_readable_outlines(with_readable_tiles(snapshot, readable_tiles), readable));
  if (!slide) return refuse(Code::invalid_params, "not a slide snapshot: " + slide.error());
  for (Shared<Element>& element : slide->elements) {
    TRY(or_refuse(Code::invalid_element, check_value_domains(*element)));
    // From here on the element names its pictures and other media by the ids that they have in
    // this document.
    media.rewrite_ids(element.edit());
    // An outline that a copy brings is its own, whatever its new place gives.
    if (auto* text = element.edit().as<TextElement>(); text && text->style.outline) text->style.own.outline = true;
  }
  TRY(or_refuse(Code::invalid_params, check_value_domains(*slide)));
  media.rewrite_ids(slide->background_picture);
  return std::move(*slide);
}

// A placeholder that inherits its frame gets the one that its layout gives it here, whatever the copy says.
void take_inherited_frames(InheritedValues& values, std::vector<Shared<Slide>>& slides) {
  // Needs the layout_id of each slide to be that of its new layout already. Here `slide` is a
  // position in the list.
  edit_placeholders(slides, [&](std::size_t slide, Transform& frame, TextElement& text) {
    if (!text.inherited) return;
    const auto inherited = values.of(slides[slide]->layout_id, slot_of(text, any_placeholder_idx)).frame();
    // Where the layout gives no frame, the copy's stays and becomes the placeholder's own.
    text.inherited = inherited.has_value();
    frame = inherited.value_or(frame);
  });
}

// The slide may have been copied under another theme or mapping, whose colours and fonts it still shows where they
// follow the theme. Text boxes whose colour is not their own show the one that the slide gives their text.
void follow_theme(const Deck& deck, Slide& slide) {
  const Theme& theme = *theme_of(deck, slide);
  // The mapping depends on the layout, so slide_paste sets layout_id before it calls this.
  const ColorMapping mapping = theme::effective_color_map(deck, slide.layout_id, slide.color_map);
  for (Shared<Element>& element : slide.elements) {
    Element& pasted = element.edit();
    theme::follow_pasted_theme(pasted, theme, mapping);
    auto* text = pasted.as<TextElement>();
    // Comes after the theme's colours were applied, so that the slide's text colour has the last
    // word. Placeholders are left out, as are boxes with a colour of their own.
    if (text && !text->placeholder && !text->style.own.color) theme::take_mapped_text_color(text->style, deck, slide);
  }
}

}  // namespace

// The list of slides changes only in the last step, so a refusal on the way, even over the last
// snapshot, leaves it as it was.
Result<Answer> slide_paste(Document& document, const Params& params) {
  const std::size_t index = TRY(insertion_index(document, params["after"]));
  const json::Array& snapshots = params["slides"].value().items();
  if (snapshots.empty()) return refuse(Code::invalid_params, "slides must be a non-empty list");
  // Gathered from all the snapshots first, since the media are adopted once for the whole paste.
  MediaReferences references;
  for (const json::Value& snapshot : snapshots) {
    std::ranges::copy(snapshot_slide_media_refs(snapshot), std::back_inserter(references));
  }
  const PastedMedia media = TRY(PastedMedia::adopt(document, params["media"], references));
  const PastedLayouts sources = TRY(read_paste_layouts(params["layouts"]));
  for (const json::Value& snapshot : snapshots) TRY(check_structure(snapshot));

  // One for each snapshot, in the same order. All are found before any slide is copied.
  std::vector<const Layout*> layouts;
  for (const json::Value& snapshot : snapshots) {
    layouts.push_back(TRY(layout_for(document.deck(), index, sources, snapshot)));
    TRY(media.check_known(snapshot_slide_media_refs(snapshot)));
  }
  std::vector<Shared<Slide>> slides;
  InheritedValues values(document.deck());
  for (const json::Value& snapshot : snapshots) {
    Slide slide = TRY(read_slide(snapshot, media));
    // One slide is added per round, so slides.size() is the position of the current snapshot: 0 in
    // the first round, 1 in the second.
    slide.layout_id = layouts[slides.size()]->id;
    follow_theme(document.deck(), slide);
    slides.push_back(copy_slide(document, std::move(slide)));
  }
  // Done before the slides enter the deck, while they can still be edited in place.
  take_inherited_frames(values, slides);
  return insert_slides(document, index, slides).with("slides", slides);
}

}  // namespace korvelin
