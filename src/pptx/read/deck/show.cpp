/*
 * Reads the show settings and the read-only recommendation from the presentation properties part,
 * and the custom shows from the presentation element. Settings equal to the defaults are not
 * stored, and an unreadable properties part leaves a loss record and the deck as it was. Custom
 * shows name their slides by relationship id, which is translated to the slides' keys.
 */
#include "pptx/read/deck/show.h"

#include <algorithm>
#include <unordered_map>

#include "pptx/read/attributes.h"
#include "pptx/read/read_state.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

ShowSettings read_show_settings(xml::Node properties) {
  // Timings, narration, animation and media controls are on unless the file turns them off.
  // Looping is the reverse: a missing attribute must not switch it on, hence the extra test.
  ShowSettings show{
      .use_timings = !is_false(properties, "useTimings"),
      .loop = properties.attribute("loop") && !is_false(properties, "loop"),
      .show_narration = !is_false(properties, "showNarration"),
      .show_animation = !is_false(properties, "showAnimation"),
      .show_media_controls = !is_false(find_show_media_controls(properties), "val"),
      .custom_show = unsigned_attribute(properties.child(p::custShow), "id"),
  };
  const auto from = unsigned_attribute(properties.child(p::sldRg), "st");
  const auto to = unsigned_attribute(properties.child(p::sldRg), "end");
  // A custom show takes precedence over a range, and a range needs both ends: st="2" end="5" gives
  // 2 to 5, st="2" alone gives none.
  if (from && to && !show.custom_show) show.range = ShowRange{*from, *to};
  return show;
}

bool recommends_read_only(xml::Node root) {
  // The uri and the element must occur in the same extension; one without the other does not
  // count.
  return std::ranges::any_of(root.descendants(p::ext), [](xml::Node extension) {
    return extension.attribute("uri") == read_only_extension_uri &&
           extension.find(p1710::readonlyRecommended).is_true("val");
  });
}

}  // namespace

xml::Node find_show_media_controls(xml::Node show_properties) {
  return show_properties.child(p::extLst).find(p14::showMediaCtrls);
}

void read_presentation_properties(ReadState& state) {
  const auto part = state.presentation.relationships.first_part_of_type("/presProps");
  // The part is optional, so its absence is no loss.
  if (!part) return;
  const auto document = state.parse_embedded(*part);
  if (!document) return state.result.report.push_loss_record(*part, LossKind::show_settings_unreadable);

  Deck& deck = state.result.deck;
  if (const ShowSettings show = read_show_settings(document->root().find(p::showPr)); show != ShowSettings{})
    deck.show = show;
  deck.read_only_recommended = only_if_true(recommends_read_only(document->root()));
}

std::vector<CustomShow> read_custom_shows(xml::Node presentation, std::span<const SlideEntry> slides,
                                          LossReport& report) {
  // Holds views into `slides`. Entries without a part are left out, so a show that names one
  // reports a loss below.
  std::unordered_map<std::string_view, std::string_view> keys_by_relationship;
  for (const SlideEntry& slide : slides) {
    if (slide.part) keys_by_relationship.try_emplace(slide.relationship_id, slide.key);
  }

  std::vector<CustomShow> shows;
  for (const xml::Node element : presentation.child(p::custShowLst).children(p::custShow)) {
    CustomShow show{unsigned_attribute(element, "id").value_or(0), element.string("name").value_or(""), {}};
    for (const xml::Node member : element.child(p::sldLst).children(p::sld)) {
      // Members keep their order and may repeat. One that cannot be resolved is recorded under the
      // show's name, and the show is kept without it, even if it ends up empty.
      if (const auto* key = find_value(keys_by_relationship, text_attribute(member, r::id))) {
        show.slide_ids.emplace_back(*key);
      } else {
        report.push_loss_record("presentation", LossKind::custom_show_slide, loss_detail(show.name));
      }
    }
    shows.push_back(std::move(show));
  }
  return shows;
}

}  // namespace korvelin::pptx
