// The operations on the shape of the deck: slides, sections, layouts, pages, shows and comments.
#pragma once

#include "operations/handler.h"

namespace korvelin {

Handler slide_add, slide_remove, slide_duplicate, slide_reorder, slide_hide, slide_number_start, notes_set;
Handler slide_paste, slide_apply_layout, slide_reset;
Handler section_add, section_rename, section_remove, section_move;
Handler layout_insert, layout_remove, layout_rename, layout_duplicate, master_preserve;
Handler placeholder_insert, placeholder_remove, placeholder_update;
Handler page_size_set, page_orientation_set;
Handler show_settings, custom_shows_set, document_protect;
Handler header_footer_set, header_footer_notes, notes_master_edit, handout_master_edit;
Handler comment_add, comment_reply, comment_edit, comment_delete, comment_resolve, comments_clear;

}  // namespace korvelin
