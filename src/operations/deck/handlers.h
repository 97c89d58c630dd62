// The operations on the document as a whole: starting a deck, asking about it, and its history.
#pragma once

#include "operations/handler.h"

namespace korvelin {

Handler deck_new, deck_save;
Handler deck_snapshot, layout_list, master_list, theme_list, notes_get, animation_list, media_get, media_size;
Handler history_undo, history_redo, history_batch, history_state;

}  // namespace korvelin
