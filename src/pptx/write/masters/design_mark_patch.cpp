/*
 * Decides whether a theme states its design mark, and puts a mark into a part's extension list.
 * The overload for a part opens an editor, lets the one for an editor do the change, and stores
 * the result.
 */
#include "pptx/write/masters/design_mark_patch.h"

#include <utility>

#include "pptx/vocabulary/design_marks.h"
#include "theme/catalog.h"

namespace korvelin::pptx {

xml::Element theme_design_mark(const Theme& theme) {
  const bool named = theme::find_catalog_theme(theme.id) || theme.colors_id != theme.id || theme.fonts_id != theme.id ||
                     theme.variant != 1;
  return named ? theme_mark_markup(theme) : xml::Element();
}

void put_design_mark(xml::Editor& editor, xml::Name list, xml::Name ext, xml::Element mark) {
  const xml::Node root = editor.root();
  const xml::Node current = design_mark(root);
  if (!current) {
    if (mark) editor.append_child(editor.ensure_child(root, list), design_extension(ext, std::move(mark)));
    return;
  }
  // The mark sits inside its extension, which is replaced or removed whole.
  const xml::Node extension = current.parent();
  if (mark) return editor.replace(extension, design_extension(ext, std::move(mark)));
  const xml::Node extensions = extension.parent();
  // Tells whether the extension is the sole child; an emptied list would otherwise be left behind.
  const bool alone = !extension.next_sibling() && extensions.first_child() == extension;
  editor.remove(alone ? extensions : extension);
}

WriteResult<> put_design_mark(SaveContext& context, std::string_view part, xml::Name list, xml::Name ext,
                              xml::Element mark) {
  xml::Editor editor = TRY(context.edit(part));
  put_design_mark(editor, list, ext, std::move(mark));
  context.store(part, editor);
  return {};
}

}  // namespace korvelin::pptx
