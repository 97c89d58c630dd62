/*
 * Brings the layout lists of changed masters in line with the deck. First the ids in use are
 * gathered from the presentation and from the given masters, changed or not, since all share one
 * range; only then is a list rebuilt, so that new entries draw ids from a complete count. Each
 * rebuild pairs a layout with its relationship to the master, so the relationships must stand
 * before this runs.
 */
#include "pptx/write/masters/layout_lists.h"

#include <algorithm>
#include <map>
#include <utility>

#include "drawingml/paint_markup.h"
#include "pptx/read/parts.h"
#include "pptx/write/masters/rising_ids.h"
#include "support/hash.h"

namespace korvelin::pptx {
namespace {

WriteResult<xml::Document> note_list_ids(const SaveContext& context, std::string_view part, RisingIds& ids) {
  xml::Document document = TRY(parse_part_for_save(context.output(), part));
  ids.note(document.root(), p::sldMasterId, "id").note(document.root(), p::sldLayoutId, "id");
  return document;
}

// From the document that the ids were noted from, where there is one.
WriteResult<> rewrite_layout_id_list(SaveContext& context, std::string_view master_part, const xml::Document* noted,
                                     RisingIds& ids) {
  xml::Editor editor = TRY(noted ? context.edit(master_part, *noted) : context.edit(master_part));
  const xml::Node current = editor.root().child(p::sldLayoutIdLst);
  const auto relationships = TRY(context.output().relationships(master_part));
  xml::Element list = drawingml::with_end_tag(xml::Element(p::sldLayoutIdLst));
  for (const auto& layout : context.deck.layouts) {
    const std::string* part = find_value(context.layout_parts, layout->id);
    // A master's id is compared with the stem of its part's name; a layout without a part, or of
    // another master, is left out.
    if (!part || layout->master_id != part_stem(master_part)) continue;
    const auto relationship = std::ranges::find(relationships, *part, &opc::Relationship::part);
    if (relationship == relationships.end()) continue;
    const xml::Node entry = *std::ranges::find_if(
        current.children(p::sldLayoutId), [&](xml::Node node) { return node.attribute(r::id) == relationship->id; });
    // A layout already listed keeps its entry, and so its id; only a new one draws the next.
    list.add(entry ? xml::Element::copy_of(entry)
                   : xml::element(p::sldLayoutId, {{"id", ids.next()}, {r::id, relationship->id}}));
  }
  // Where the master has neither an old list nor a colour map, the new list is not put in and a
  // loss is recorded.
  if (current || editor.root().child(p::clrMap)) {
    editor.set_child(editor.root(), std::move(list));
  } else {
    context.record_loss(part_stem(master_part), LossKind::layouts);
  }
  context.store(master_part, editor);
  return {};
}

}  // namespace

WriteResult<> rewrite_layout_id_lists(SaveContext& context, const NameMap& master_parts,
                                      std::span<const std::string> changed_master_parts) {
  if (changed_master_parts.empty()) return {};
  RisingIds ids(first_list_id);
  TRY(note_list_ids(context, context.presentation_part, ids));
  std::map<std::string_view, xml::Document> noted;
  for (const auto& [id, part] : master_parts) {
    xml::Document document = TRY(note_list_ids(context, part, ids));
    // Kept so that the rewrite can edit the document already parsed here.
    if (contains(changed_master_parts, part)) noted.emplace(part, std::move(document));
  }
  for (const std::string& part : changed_master_parts) {
    TRY(rewrite_layout_id_list(context, part, find_value(noted, part), ids));
  }
  return {};
}

}  // namespace korvelin::pptx
