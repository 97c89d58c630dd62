/*
 * Registers generators of requests on slides, sections, layouts, masters, page setup, slide shows,
 * headers and comments. Ids are picked from the deck as it stands when a generator runs, so they
 * name things that exist, or are null where the deck has none of the kind. Draws inside a braced
 * list run from left to right, so the same dice and deck give the same request.
 */
#include "harness/requests/generator.h"

namespace korvelin::test {
namespace {

Value layout_id(Dice& dice) { return dice.item_of(dice.deck["layouts"])["id"]; }
Value section_id(Dice& dice) { return dice.item_of(dice.deck["sections"])["id"]; }
Value orientation(Dice& dice) { return dice.one_of({"portrait", "landscape"}); }
Value text_or_null(Dice& dice) { return dice.one_in(3) ? Value() : dice.text(); }
Value kind(Dice& dice) { return dice.one_of({"title", "subtitle", "body", "picture", "footer"}); }

// Completes parameters that already say where the comment goes. One of the texts has an empty line
// and characters that XML must escape.
Object post(Dice& dice, Object params) {
  params["text"] = dice.one_of({"Why?", "One\n\n<two>"});
  params["author"] = dice.one_of({"Ann", "Bob"});
  // Fixed, because a time from the clock would make two runs with one seed differ.
  params["created"] = "2024-05-01T09:30:00Z";
  return params;
}

// Shared by the requests that need an existing comment. In a deck without comments, slideId still
// names a slide but commentId is null.
Object on_comment(Dice& dice, Object params = {}) {
  const auto [slide_id, comment] = dice.from_slides("comments");
  params["slideId"] = slide_id;
  params["commentId"] = comment["id"];
  // Half the requests on a comment with replies name one of them. Without the check for replies,
  // replyId could be present but null.
  if (!comment["replies"].items().empty() && dice.flip()) params["replyId"] = dice.item_of(comment["replies"])["id"];
  return params;
}

// Draws a master or a layout first and then the kind from that page's own placeholders, so that
// the two belong together.
Object placeholder_change(Dice& dice) {
  const bool on_master = dice.flip();
  const Value& page = dice.item_of(dice.deck[on_master ? "masters" : "layouts"]);
  // The transform is null only for layouts, one time in four; a master is given a position each
  // time. Font sizes run from 10 to 49, and anchor and align are null one time in three.
  return {{"target", Object{{"kind", on_master ? "master" : "layout"}, {"id", page["id"]}}},
          {"kind", dice.item_of(page["placeholders"])["kind"]},
          {"transform", !on_master && dice.one_in(4) ? Value() : Object{{"x", dice.below(3000000)}}},
          {"anchor", dice.one_of({"top", "bottom", nullptr})},
          {"fontSize", 10 + dice.below(40)},
          {"align", dice.one_of({"left", "right", nullptr})}};
}

// Serves both the notes master and the handout master, whose requests take the same members.
Object master_page_change(Dice& dice) {
  return {{"placeholders", Object{{"header", dice.flip()}, {"pageNumber", dice.flip()}}}};
}

// clang-format off
const bool registered = add_generators({
    {"slide_add", [](Dice& dice) { return Object{{"after", dice.slide_id()}, {"layoutId", layout_id(dice)}}; }, 2},
    {"slide_remove", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}}; }},
    {"slide_duplicate", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}}; }},
    {"slide_paste", [](Dice& dice) { return Object{{"after", dice.slide_id()}, {"slides", Array(1, dice.slide())}}; }},
    {"slide_reorder", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}, {"index", dice.below(3)}}; }},
    {"slide_hide", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}, {"hidden", dice.flip()}}; }},
    {"slide_number_start", [](Dice& dice) { return Object{{"from", dice.below(3)}}; }},
    {"notes_set", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}, {"notes", dice.text_or_empty()}}; }},
    {"slide_apply_layout", [](Dice& dice) {
       return Object{{"slideId", dice.slide_id()}, {"layoutId", layout_id(dice)}};
     }},
    {"slide_reset", [](Dice& dice) { return Object{{"slideIds", Array{dice.slide_id(), dice.slide_id()}}}; }},

    {"section_add", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}}; }, 2},
    {"section_rename", [](Dice& dice) { return Object{{"sectionId", section_id(dice)}, {"name", dice.text()}}; }},
    {"section_remove", [](Dice& dice) { return Object{{"sectionId", section_id(dice)}, {"all", dice.one_in(4)}}; }},
    {"section_move", [](Dice& dice) { return Object{{"sectionId", section_id(dice)}, {"index", dice.below(2)}}; }},

    {"layout_insert", [](Dice& dice) { return Object{{"after", layout_id(dice)}}; }},
    {"layout_remove", [](Dice& dice) { return Object{{"layoutId", layout_id(dice)}}; }},
    {"layout_rename", [](Dice& dice) { return Object{{"layoutId", layout_id(dice)}, {"name", dice.text()}}; }},
    {"layout_duplicate", [](Dice& dice) { return Object{{"layoutId", layout_id(dice)}}; }},
    {"master_preserve", [](Dice& dice) {
       return Object{{"masterId", dice.item_of(dice.deck["masters"])["id"]}, {"preserve", dice.flip()}};
     }},
    {"placeholder_insert", [](Dice& dice) { return Object{{"layoutId", layout_id(dice)}, {"kind", kind(dice)}}; }},
    {"placeholder_remove", [](Dice& dice) {
       // Drawn once and used twice: two draws could join the id of one layout with a placeholder
       // kind that only another one has.
       const Value& layout = dice.item_of(dice.deck["layouts"]);
       return Object{{"layoutId", layout["id"]}, {"kind", dice.item_of(layout["placeholders"])["kind"]}};
     }},
    {"placeholder_update", placeholder_change, 2},

    {"page_size_set", [](Dice& dice) {
       // With the height constant, the widths give pages of 4:3 and 16:9, and one far taller than
       // wide.
       return Object{{"width", dice.one_of({9144000, 12192000, 900000})}, {"height", 6858000}};
     }},
    {"page_orientation_set", [](Dice& dice) {
       // Two separate draws, so slides and notes may be turned differently.
       return Object{{"slides", orientation(dice)}, {"notes", orientation(dice)}};
     }},
    {"show_settings", [](Dice& dice) {
       // This operation is registered twice, with different members each time. The registry keeps
       // both, so each round has two requests of it.
       return Object{{"loop", dice.flip()}, {"customShow", dice.item_of(dice.deck["customShows"])["id"]}};
     }},
    {"show_settings", [](Dice& dice) {
       // The range is 1 to 1 or 1 to 2, so its end never comes before its start.
       return Object{{"showMediaControls", dice.flip()}, {"range", Object{{"from", 1}, {"to", 1 + dice.below(2)}}}};
     }},
    {"custom_shows_set", [](Dice& dice) {
       // The ids are drawn separately, so a show may hold the same slide twice.
       const Object show{{"id", dice.below(2)}, {"name", "Short"}, {"slideIds", Array{dice.slide_id(), dice.slide_id()}}};
       // The first argument is a count: one time in four it is 0 and the list of shows is empty.
       return Object{{"shows", Array(dice.one_in(4) ? 0 : 1, show)}};
     }},
    {"document_protect", [](Dice& dice) { return Object{{"readOnlyRecommended", dice.flip()}}; }},

    {"header_footer_set", [](Dice& dice) {
       const Value date = dice.flip() ? Value() : Object{{"text", "1 May"}, {"field", "datetime1"}};
       return Object{{"date", date}, {"footer", text_or_null(dice)}, {"number", dice.flip()}, {"skipTitle", dice.flip()}};
     }},
    {"header_footer_notes", [](Dice& dice) {
       return Object{{"header", text_or_null(dice)}, {"pageNumber", dice.flip()}};
     }},
    {"notes_master_edit", master_page_change},
    {"handout_master_edit", master_page_change},

    {"comment_add", [](Dice& dice) {
       // No kinds means any kind. Half the comments are put on an element, the other half on a
       // slide alone.
       return post(dice, dice.flip() ? dice.on_element({}) : Object{{"slideId", dice.slide_id()}});
     }, 3},
    {"comment_reply", [](Dice& dice) { return post(dice, on_comment(dice)); }},
    {"comment_edit", [](Dice& dice) { return on_comment(dice, {{"text", "Because."}}); }},
    {"comment_delete", [](Dice& dice) { return on_comment(dice); }},
    {"comment_resolve", [](Dice& dice) { return on_comment(dice, {{"resolved", dice.flip()}}); }},
    {"comments_clear", [](Dice& dice) { return dice.one_in(4) ? Object() : Object{{"slideId", dice.slide_id()}}; }},
});
// clang-format on

}  // namespace
}  // namespace korvelin::test
