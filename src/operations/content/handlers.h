// The operations on what stands on a slide: elements, text, tables, pictures and media.
#pragma once

#include "operations/handler.h"

namespace korvelin {

Handler element_insert, element_paste;
Handler element_update, elements_update;
Handler element_remove, elements_remove, element_arrange;
Handler element_group, element_ungroup;
Handler element_lock, element_visibility, element_alt_text, element_decorative;

Handler text_splice, text_format, paragraph_format, text_body_set, field_insert;

Handler table_insert, table_row_insert, table_column_insert, table_cell_size, table_distribute;
Handler table_cells_merge, table_cell_split;
Handler table_cell_format, table_text_format, table_style_options;

Handler picture_insert, media_insert;
Handler chart_insert, equation_insert, smartart_insert, smartart_convert;

}  // namespace korvelin
