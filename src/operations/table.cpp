/*
 * Holds the fixed list of operations that a request can name, and finds an entry by its name. The
 * list keeps the order in which it is announced, so a second array, built at compile time, holds
 * the row numbers sorted by name, and the lookup does a binary search in that. Both arrays are
 * constants, so there is nothing to set up before a lookup, and the pointers and spans handed out
 * stay valid for the whole run. A new operation needs one row in the list; the sorted array
 * follows by itself.
 */
#include "operations/table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "operations/content/handlers.h"
#include "operations/deck/handlers.h"
#include "operations/format/handlers.h"
#include "operations/structure/handlers.h"

namespace korvelin {
namespace {

// All defaults: it does not write, needs a deck, may rebase, and accepts neither "check" nor
// "preview". deck_save belongs here too, because `writes` speaks of changing the deck, not of
// producing output.
constexpr OperationFlags query{};
// For undo, redo and running a macro: they change the deck, but are neither replicable nor
// batchable, unlike an `edit`.
constexpr OperationFlags local{.writes = true};
// `batchable` stays false, so a batch is not itself marked as something to put in a batch. This is
// the one set of flags here that accepts "check" and that proposes.
constexpr OperationFlags batch{
    .writes = true, .replicable = true, .accepts = {.check = true, .preview = true}, .proposes = true};
// Those that replace the deck run without one, and a stale request of them has nothing to be carried over to.
constexpr OperationFlags opening{.writes = true, .needs_deck = false, .replaces_deck = true, .rebases = false};
// The same as `opening` except that it accepts "preview". A previewed deck_new does not start the
// session over, since `replaces_deck` takes effect only for a call that was no preview.
constexpr OperationFlags creating{
    .writes = true, .needs_deck = false, .replaces_deck = true, .rebases = false, .accepts = {.preview = true}};
// The flags of an ordinary change. `needs_deck` and `rebases` keep their default of true, so a
// stale request of this kind runs on the current deck instead of being refused.
constexpr OperationFlags edit{.writes = true, .replicable = true, .batchable = true};

// The position of a row matters to readers of operation_table(), so sorting the rows here would
// change what they see. The handler is null for deck_open, macro_list and macro_run, so test it
// before calling through an entry. Only element_update and text_splice carry a text edit; in the
// other rows that pointer is null by default.
constexpr auto operations = std::to_array<OperationEntry>({
    {"deck_new", creating, deck_new},
    {"deck_open", opening, nullptr},
    {"deck_snapshot", query, deck_snapshot},
    {"slide_add", edit, slide_add},
    {"slide_remove", edit, slide_remove},
    {"slide_duplicate", edit, slide_duplicate},
    {"slide_reorder", edit, slide_reorder},
    {"slide_paste", edit, slide_paste},
    {"section_add", edit, section_add},
    {"section_rename", edit, section_rename},
    {"section_remove", edit, section_remove},
    {"section_move", edit, section_move},
    {"element_insert", edit, element_insert},
    {"picture_insert", edit, picture_insert},
    {"media_insert", edit, media_insert},
    {"element_update", edit, element_update, &element_update_edit},
    {"elements_update", edit, elements_update},
    {"element_remove", edit, element_remove},
    {"table_insert", edit, table_insert},
    {"chart_insert", edit, chart_insert},
    {"smartart_insert", edit, smartart_insert},
    {"smartart_convert", edit, smartart_convert},
    {"equation_insert", edit, equation_insert},
    {"table_row_insert", edit, table_row_insert},
    {"table_column_insert", edit, table_column_insert},
    {"table_style_options", edit, table_style_options},
    {"table_cell_format", edit, table_cell_format},
    {"table_text_format", edit, table_text_format},
    {"table_cell_size", edit, table_cell_size},
    {"table_distribute", edit, table_distribute},
    {"table_cells_merge", edit, table_cells_merge},
    {"table_cell_split", edit, table_cell_split},
    {"element_paste", edit, element_paste},
    {"elements_remove", edit, elements_remove},
    {"text_format", edit, text_format},
    {"paragraph_format", edit, paragraph_format},
    {"text_body_set", edit, text_body_set},
    {"field_insert", edit, field_insert},
    {"header_footer_set", edit, header_footer_set},
    {"header_footer_notes", edit, header_footer_notes},
    {"notes_master_edit", edit, notes_master_edit},
    {"handout_master_edit", edit, handout_master_edit},
    {"history_undo", local, history_undo},
    {"history_redo", local, history_redo},
    {"history_batch", batch, history_batch},
    {"history_state", query, history_state},
    {"comment_add", edit, comment_add},
    {"comment_reply", edit, comment_reply},
    {"comment_delete", edit, comment_delete},
    {"comment_edit", edit, comment_edit},
    {"comment_resolve", edit, comment_resolve},
    {"comments_clear", edit, comments_clear},
    {"notes_get", query, notes_get},
    {"notes_set", edit, notes_set},
    {"layout_list", query, layout_list},
    {"master_list", query, master_list},
    {"placeholder_update", edit, placeholder_update},
    {"placeholder_insert", edit, placeholder_insert},
    {"placeholder_remove", edit, placeholder_remove},
    {"layout_insert", edit, layout_insert},
    {"layout_remove", edit, layout_remove},
    {"layout_rename", edit, layout_rename},
    {"layout_duplicate", edit, layout_duplicate},
    {"theme_list", query, theme_list},
    {"theme_apply", edit, theme_apply},
    {"theme_colors", edit, theme_colors},
    {"theme_fonts", edit, theme_fonts},
    {"fonts_replace", edit, fonts_replace},
    {"theme_variant_apply", edit, theme_variant_apply},
    {"background_apply", edit, background_apply},
    {"slide_apply_layout", edit, slide_apply_layout},
    {"slide_reset", edit, slide_reset},
    {"slide_hide", edit, slide_hide},
    {"element_alt_text", edit, element_alt_text},
    {"element_decorative", edit, element_decorative},
    {"element_visibility", edit, element_visibility},
    {"element_lock", edit, element_lock},
    {"picture_compress", edit, picture_compress},
    {"picture_crop", edit, picture_crop},
    {"picture_transparency", edit, picture_transparency},
    {"shape_fill_alpha", edit, shape_fill_alpha},
    {"shape_line_alpha", edit, shape_line_alpha},
    {"shape_gradient_fill", edit, shape_gradient_fill},
    {"shape_style", edit, shape_style},
    {"shape_gradient_line", edit, shape_gradient_line},
    {"slide_background_gradient", edit, slide_background_gradient},
    {"slide_background_alpha", edit, slide_background_alpha},
    {"slide_background_picture", edit, slide_background_picture},
    {"shape_picture_fill", edit, shape_picture_fill},
    {"shape_geometry", edit, shape_geometry},
    {"slide_hide_master_shapes", edit, slide_hide_master_shapes},
    {"text_outline", edit, text_outline},
    {"text_effects", edit, text_effects},
    {"text_gradient_fill", edit, text_gradient_fill},
    {"custom_shows_set", edit, custom_shows_set},
    {"master_preserve", edit, master_preserve},
    {"slide_set_background", edit, slide_set_background},
    {"page_size_set", edit, page_size_set},
    {"document_protect", edit, document_protect},
    {"slide_number_start", edit, slide_number_start},
    {"page_orientation_set", edit, page_orientation_set},
    {"show_settings", edit, show_settings},
    {"element_arrange", edit, element_arrange},
    {"element_group", edit, element_group},
    {"element_ungroup", edit, element_ungroup},
    {"transition_set", edit, transition_set},
    {"transition_options", edit, transition_options},
    {"transition_duration", edit, transition_duration},
    {"transition_sound", edit, transition_sound},
    {"slide_advance", edit, slide_advance},
    {"transition_apply_all", edit, transition_apply_all},
    {"animation_add", edit, animation_add},
    {"animation_remove", edit, animation_remove},
    {"animation_start", edit, animation_start},
    {"animation_duration", edit, animation_duration},
    {"animation_reorder", edit, animation_reorder},
    {"animation_options", edit, animation_options},
    {"animation_trigger", edit, animation_trigger},
    {"media_start", edit, media_start},
    {"media_options", edit, media_options},
    {"media_trim", edit, media_trim},
    {"media_captions", edit, media_captions},
    {"media_bookmark_add", edit, media_bookmark_add},
    {"text_splice", edit, text_splice, &text_splice_edit},
    {"media_bookmark_remove", edit, media_bookmark_remove},
    {"animation_list", query, animation_list},
    {"media_get", query, media_get},
    {"media_size", query, media_size},
    {"macro_list", query, nullptr},
    {"macro_run", local, nullptr},
    {"deck_save", query, deck_save},
});

// The sort, the check for duplicates and the lookup all use this as their projection, so they
// agree on the order. It does not check the row number, which must be below the size of
// `operations`.
constexpr std::string_view name_of_row(std::uint16_t row) { return operations[row].name; }

// The rows in the order of their names, so that finding one costs as little for the last row as for the first.
constexpr auto rows_by_name = [] {
  // Row numbers are stored instead of copies of the entries, so each entry exists once. Their type
  // leaves room for 65536 rows.
  std::array<std::uint16_t, operations.size()> rows{};
  // Starts as 0, 1, 2 and so on, so that each row occurs exactly once before the sort rearranges
  // them.
  std::iota(rows.begin(), rows.end(), std::uint16_t{0});
  // Compares the names byte by byte. For example, deck_new is row 0, deck_open row 1,
  // deck_snapshot row 2 and deck_save the last row; sorted, they stand as 0, 1, last, 2, because
  // "deck_save" comes before "deck_snapshot".
  std::ranges::sort(rows, {}, name_of_row);
  return rows;
}();
// Looking at neighbours is enough because equal names end up side by side after the sort. Without
// this, a name entered twice would compile, and the lookup would reach only one of its rows.
static_assert(std::ranges::adjacent_find(rows_by_name, {}, name_of_row) == rows_by_name.end(),
              "each operation has one row");

}  // namespace

std::span<const OperationEntry> operation_table() { return operations; }

// Answers null for a name that no row has, so callers must test the result before using it. The
// match is exact, including upper and lower case.
const OperationEntry* find_operation(std::string_view name) {
  // Finds the first row whose name is not less than `name`, in about eight comparisons for the
  // whole table. That row need not be a match: "deck_close" lands on deck_new.
  const auto found = std::ranges::lower_bound(rows_by_name, name, {}, name_of_row);
  // The test for the end must come first, since a name greater than all the others, such as
  // "zoom", leaves nothing to dereference. The second test turns away a near miss like
  // "deck_close".
  return found != rows_by_name.end() && name_of_row(*found) == name ? &operations[*found] : nullptr;
}

}  // namespace korvelin
