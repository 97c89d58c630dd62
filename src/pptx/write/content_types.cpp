/*
 * Builds the content types part of a package afresh from the names of its parts and the
 * relationships between them. Extensions yield the `Default` entries, and each part that a
 * relationship of a known type leads to gets an `Override` with its exact type. The relationship
 * types are looked up in a map made once from the constant tables. The package itself is only
 * read.
 */
#include "pptx/write/content_types.h"

#include <algorithm>
#include <map>
#include <vector>

#include "pptx/write/part_kinds.h"
#include "support/ascii.h"
#include "support/hash.h"
#include "xml/markup.h"

namespace korvelin::pptx {
namespace {

// The text after the last dot, in the case that the name has it, so "image1.PNG" gives "PNG". It
// is empty without a dot, and then equals no row of the extension table.
std::string_view extension_of(std::string_view part) {
  const auto dot = part.rfind('.');
  return dot == part.npos ? std::string_view() : part.substr(dot + 1);
}

// The extension table uses this pair too, with a lowercase extension without its dot in the first
// field.
struct KnownKind {
  std::string_view relationship;  // A whole type, or the last segment of a standard one.
  std::string_view content_type;
};

// Replaces the usual type of the presentation part when that part leads to a VBA project.
constexpr std::string_view macro_presentation_type = "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml";

// Entered into the map before the other kinds, so these win if both tables give the same
// relationship type.
constexpr PartKind known_part_kinds[] = {
    part_kind::presentation,
    part_kind::core_properties,
    part_kind::presentation_properties,
    part_kind::theme,
    part_kind::master,
    part_kind::layout,
    part_kind::slide,
    part_kind::notes_slide,
    part_kind::notes_master,
    part_kind::handout_master,
    part_kind::ink,
    part_kind::chart,
    part_kind::diagram_drawing,
    part_kind::diagram_data,
    part_kind::diagram_layout,
    part_kind::diagram_style,
    part_kind::diagram_colors,
    part_kind::comments,
    part_kind::comment_authors,
    part_kind::table_styles,
};

constexpr KnownKind other_kinds[] = {
    {"extended-properties", "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
    {"custom-properties", "application/vnd.openxmlformats-officedocument.custom-properties+xml"},
    {"viewProps", "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"},
    {"commentAuthors", "application/vnd.openxmlformats-officedocument.presentationml.commentAuthors+xml"},
    {"comments", "application/vnd.openxmlformats-officedocument.presentationml.comments+xml"},
    {"tags", "application/vnd.openxmlformats-officedocument.presentationml.tags+xml"},
    {"customXmlProps", "application/vnd.openxmlformats-officedocument.customXmlProperties+xml"},
    {"chartUserShapes", "application/vnd.openxmlformats-officedocument.drawingml.chartshapes+xml"},
    {"printerSettings", "application/vnd.openxmlformats-officedocument.presentationml.printerSettings"},
    {"oleObject", "application/vnd.openxmlformats-officedocument.oleObject"},
    {"vmlDrawing", "application/vnd.openxmlformats-officedocument.vmlDrawing"},
    {"themeOverride", "application/vnd.openxmlformats-officedocument.themeOverride+xml"},
    {"http://schemas.microsoft.com/office/2011/relationships/chartStyle", "application/vnd.ms-office.chartstyle+xml"},
    {"http://schemas.microsoft.com/office/2011/relationships/chartColorStyle",
     "application/vnd.ms-office.chartcolorstyle+xml"},
    {"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/signature",
     "application/vnd.openxmlformats-package.digital-signature-xmlsignature+xml"},
    {opc::rel_type::vba_project, "application/vnd.ms-office.vbaProject"},
};

// What a file of that extension is, wherever no relationship tells.
constexpr KnownKind extension_types[] = {
    {"png", "image/png"},
    {"gif", "image/gif"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"bmp", "image/bmp"},
    {"tif", "image/tiff"},
    {"tiff", "image/tiff"},
    {"emf", "image/x-emf"},
    {"wmf", "image/x-wmf"},
    {"svg", "image/svg+xml"},
    {"webp", "image/webp"},
    {"wdp", "image/vnd.ms-photo"},
    {"mp4", "video/mp4"},
    {"m4v", "video/mp4"},
    {"mov", "video/quicktime"},
    {"wmv", "video/x-ms-wmv"},
    {"webm", "video/webm"},
    {"mp3", "audio/mpeg"},
    {"m4a", "audio/mp4"},
    {"wav", "audio/wav"},
    {"wma", "audio/x-ms-wma"},
    {"vtt", "text/vtt"},
    {"pdf", "application/pdf"},
    {"sigs", "application/vnd.openxmlformats-package.digital-signature-origin"},
    {"vml", "application/vnd.openxmlformats-officedocument.vmlDrawing"},
    {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"fntdata", "application/x-fontdata"},
    {"odttf", "application/vnd.openxmlformats-officedocument.obfuscatedFont"},
};

// Maps whole relationship types to content types. The keys are strings of its own, while the
// values are views of constants. `std::less<>` allows a search by a view without making a string.
std::map<std::string, std::string_view, std::less<>> content_types_by_relationship() {
  std::map<std::string, std::string_view, std::less<>> types;
  for (const PartKind& kind : known_part_kinds)
    types.emplace(whole_relationship_type(kind.relationship), kind.content_type);
  for (const auto& [relationship, type] : other_kinds) types.emplace(whole_relationship_type(relationship), type);
  return types;
}

// By the first relationship that leads to the part.
std::map<std::string, std::string_view, std::less<>> related_types(const opc::Package& package) {
  // Built on the first call and kept, as it depends on the constant tables alone.
  static const auto by_relationship = content_types_by_relationship();
  std::map<std::string, std::string_view, std::less<>> types;
  std::vector<std::string_view> sources = package.part_names();
  // The package's own relationships belong to no part, so their source is added by hand. It comes
  // last, so a type found through a part takes precedence.
  sources.push_back("/");
  for (const std::string_view source : sources) {
    const auto outgoing = package.relationships(source);
    if (!outgoing) continue;
    for (const opc::Relationship& relationship : *outgoing) {
      const auto target = relationship.part();
      const std::string_view* type = find_value(by_relationship, relationship.rel_type);
      // An `Override` must not name a part that the package lacks, and a relationship of an
      // unknown type tells nothing about its target.
      if (!target || !type || !package.contains(*target)) continue;
      // The `value_or` turns a failed search into no target, so both count as no macros. Only the
      // presentation type is checked, and other parts keep theirs.
      const bool holds_macros = *type == part_kind::presentation.content_type &&
                                package.find_relationship_target(*target, "/vbaProject").value_or(std::nullopt);
      types.emplace(*target, holds_macros ? macro_presentation_type : *type);
    }
  }
  return types;
}

}  // namespace

opc::Blob rebuilt_content_types(const opc::Package& package) {
  const auto by_extension = [](std::string_view extension, std::string_view type) {
    return xml::element(ct::Default, {{"Extension", extension}, {"ContentType", type}});
  };
  xml::Element types(ct::Types);
  // Stated whatever the package holds. An XML part without an `Override` falls back to the plain
  // "application/xml".
  types.add({by_extension("rels", opc::relationships_content_type), by_extension("xml", "application/xml")});
  const std::vector<std::string_view> parts = package.part_names();
  for (const auto& [extension, type] : extension_types) {
    // Extensions are compared without regard to case in a package, so a part ending in ".PNG" is
    // covered by the entry for "png".
    const auto has_extension = [&](std::string_view part) { return ascii_lowercase(extension_of(part)) == extension; };
    if (std::ranges::any_of(parts, has_extension)) types.add(by_extension(extension, type));
  }
  // An `Override` takes precedence over the `Default` of the part's extension, so a slide is not
  // left as plain XML. The map is sorted by part name, which keeps the order of entries
  // independent of the order of relationships.
  for (const auto& [part, type] : related_types(package)) {
    types.add(xml::element(ct::Override, {{"PartName", part}, {"ContentType", type}}));
  }
  return xml::to_part(types);
}

}  // namespace korvelin::pptx
