// The markup of a new notes or handout master and of its placeholders.
#pragma once

#include <cstdint>
#include <string>

#include "model/notes_defaults.h"
#include "xml/markup.h"

namespace korvelin::pptx {

// Without paragraphs, the shape gets the default text of its kind.
xml::Element notes_master_placeholder_markup(PrintedPage page, std::uint32_t shape_id,
                                             const NotesPlaceholder& placeholder, xml::Markup paragraphs = {});

// The paragraph of a date: a field when it updates itself.
xml::Markup date_paragraphs_markup(const FooterDate& date);

std::string notes_master_part_xml(PrintedPage page, const NotesMaster& master);

}  // namespace korvelin::pptx
