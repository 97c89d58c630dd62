// The state of one save, shared by all its writers, and their only way of changing the package.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/deck.h"
#include "opc/package.h"
#include "pptx/write/part_kinds.h"
#include "pptx/write/save_error.h"
#include "support/loss.h"
#include "xml/editor.h"

namespace korvelin::pptx {

// From an id to a part name or to another id.
using NameMap = std::map<std::string, std::string, std::less<>>;

// The shape ids that this save gave to elements and groups, by their ids in the model.
using WrittenShapeIds = std::map<std::string, std::uint32_t, std::less<>>;

// The location of a loss that belongs to no slide, layout or master.
inline constexpr std::string_view whole_presentation = "presentation";

// Where the output has its notes or its handout master.
struct PageMasterPart {
  std::optional<std::string> name;
  std::optional<std::string> new_relationship;  // From the presentation part, when this save created the master.
};

// Parses a part; text that is not XML is the save's own error.
WriteResult<xml::Document> parse_part_for_save(const opc::Package& package, std::string_view part);

// The parts of a package, the relationships between them and their content types change only through the methods
// below, which declare what they touch; the save then verifies that nothing else differs from the source.
class SaveContext {
 public:
  SaveContext(const opc::Package& source, const Deck& source_deck, const Deck& deck, std::string presentation_part);

  const opc::Package& source;  // As it was opened.
  const Deck& source_deck;     // As it was read from `source`.
  const Deck& deck;            // As it is to be saved.
  const std::string presentation_part;
  NameMap copy_origins;        // For a copied element, group, animation or duplicated slide, what it descends from.
  NameMap source_slide_parts;  // The part of every slide of `source_deck`.
  NameMap slide_parts;         // The part of every slide of `deck`; filled before the first slide is written.
  NameMap layout_parts;        // The part of every layout that has one, likewise.
  NameMap master_parts;        // The part of every master that has one, likewise.
  WrittenShapeIds written_shape_ids;
  // What the presentation gives the paragraphs of a text box; likewise.
  ParagraphAlign default_text_align = ParagraphAlign::left;
  std::vector<LossRecord> losses;
  PageMasterPart notes_master;
  PageMasterPart handout_master;

  const opc::Package& output() const { return output_; }
  const opc::PartNames& declared() const { return declared_; }
  // Parts become unreachable only when a relationship is removed or retargeted.
  bool may_have_orphans() const { return may_have_orphans_; }

  void record_loss(std::string_view location, const LossCode& code, std::string_view name = "");

  // The prefix, a number and the suffix: the first such name that neither package has and no earlier call gave.
  std::string new_part_name(std::string_view prefix, std::string_view suffix = ".xml");

  // An editor over the part as the output has it now.
  WriteResult<xml::Editor> edit(std::string_view part) const;
  // The same, but over `parsed` where that was parsed from the very bytes that the output has now.
  WriteResult<xml::Editor> edit(std::string_view part, const xml::Document& parsed) const;
  // Stores the edited text, unless nothing was edited.
  void store(std::string_view part, const xml::Editor& editor);
  void put(std::string_view part, opc::Blob bytes);
  WriteResult<> set_content_type(std::string_view part, std::string_view content_type);
  // As `from` has it or, where its content types do not parse, as the output's made anew from its parts have it.
  WriteResult<std::optional<std::string>> content_type_in(const opc::Package& from, std::string_view part);
  // Puts a part and gives it its content type.
  WriteResult<> add_part(std::string_view part, opc::Blob bytes, std::string_view content_type);
  // Adds a part under the next free name of its kind and relates `owner` to it; gives the relationship's id.
  WriteResult<std::string> add_related_part(std::string_view owner, const PartKind& kind, opc::Blob bytes);
  // Copies a part, with its relationships and content type, to another name.
  WriteResult<> copy_part(const opc::Package& from, std::string_view part, std::string_view copy);
  // Takes a part out, with its relationships and content type; gives the names that went.
  WriteResult<std::vector<std::string>> remove_part(std::string_view part);

  // Both give the new id. A type is a whole URI, or the last segment of a standard one, such as "image".
  WriteResult<std::string> relate(std::string_view source_part, std::string_view type, std::string_view target_part);
  WriteResult<std::string> relate_external(std::string_view source_part, std::string_view type,
                                           std::string_view target);
  WriteResult<> retarget(std::string_view source_part, std::string_view id, std::string_view target_part);
  WriteResult<> unrelate(std::string_view source_part, std::string_view id);

 private:
  void declare_part(std::string_view part) { declared_.emplace(part); }
  WriteResult<> declare_relationships_of(std::string_view part);
  WriteResult<> readable_content_types();
  opc::Blob source_markup(std::string_view part) const;

  opc::Package output_;
  opc::PartNames declared_;
  bool may_have_orphans_ = false;
  std::map<std::string, std::uint64_t> last_numbers_;
};

}  // namespace korvelin::pptx
