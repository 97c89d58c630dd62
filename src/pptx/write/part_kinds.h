// The kinds of part that a save creates: where they go, their content type, and the relationship that leads to them.
#pragma once

#include <string>
#include <string_view>

#include "opc/relationship.h"

namespace korvelin::pptx {

// Describes one kind of part as constants that the code creating a part combines: a numbered kind
// such as `slide` with number 3 gives "/ppt/slides/slide3.xml", while `only_name` gives
// "/ppt/authors.xml" for `comment_authors`. The members are views that own nothing, so they must
// point at text that outlives them, as the literals below do.
struct PartKind {
  std::string_view name_prefix;  // Followed by a number, where there can be several, and ".xml".
  std::string_view content_type;
  // Either form that `whole_relationship_type` accepts; expand it before comparing it with a type
  // read from a package.
  std::string_view relationship;

  // For a kind of which a package has one.
  std::string only_name() const { return std::string(name_prefix) + ".xml"; }
};

// A relationship type is given as a whole URI, or as the last segment of a standard one, such as "image".
inline std::string whole_relationship_type(std::string_view type) {
  // The colon decides: a URI has one after its scheme, a bare segment such as "slide" has none and
  // is expanded to the standard type.
  return type.contains(':') ? std::string(type) : opc::standard_relationship_type(type);
}

namespace part_kind {

// The package itself, not another part, points to this one with "officeDocument"; that is how a
// reader finds the main part.
inline constexpr PartKind presentation{
    "/ppt/presentation", "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml",
    "officeDocument"};
// Its relationship type belongs to the packaging standard and not to the office document family,
// so a short segment would expand to the wrong URI.
inline constexpr PartKind core_properties{
    "/docProps/core", "application/vnd.openxmlformats-package.core-properties+xml", opc::rel_type::core_properties};
inline constexpr PartKind presentation_properties{
    "/ppt/presProps", "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml", "presProps"};
// Numbered, because each master has a theme part of its own.
inline constexpr PartKind theme{"/ppt/theme/theme", "application/vnd.openxmlformats-officedocument.theme+xml", "theme"};
inline constexpr PartKind master{"/ppt/slideMasters/slideMaster",
                                 "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml",
                                 "slideMaster"};
// A layout and its master refer to each other: the master lists its layouts, and the layout has a
// relationship back to the master.
inline constexpr PartKind layout{"/ppt/slideLayouts/slideLayout",
                                 "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml",
                                 "slideLayout"};
inline constexpr PartKind slide{"/ppt/slides/slide",
                                "application/vnd.openxmlformats-officedocument.presentationml.slide+xml", "slide"};
inline constexpr PartKind notes_slide{"/ppt/notesSlides/notesSlide",
                                      "application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml",
                                      "notesSlide"};
inline constexpr PartKind notes_master{"/ppt/notesMasters/notesMaster",
                                       "application/vnd.openxmlformats-officedocument.presentationml.notesMaster+xml",
                                       "notesMaster"};
inline constexpr PartKind handout_master{
    "/ppt/handoutMasters/handoutMaster",
    "application/vnd.openxmlformats-officedocument.presentationml.handoutMaster+xml", "handoutMaster"};
// InkML is a format of its own, hence a content type outside the office document family.
inline constexpr PartKind ink{"/ppt/ink/ink", "application/inkml+xml", opc::rel_type::ink};
inline constexpr PartKind chart{"/ppt/charts/chart",
                                "application/vnd.openxmlformats-officedocument.drawingml.chart+xml", "chart"};
// The drawing holds the shapes of a diagram as already laid out. It is an extension to the
// standard, unlike the data, layout, style and colours parts below, so it has a vendor content
// type.
inline constexpr PartKind diagram_drawing{
    "/ppt/diagrams/drawing", "application/vnd.ms-office.drawingml.diagramDrawing+xml", opc::rel_type::diagram_drawing};
inline constexpr PartKind diagram_data{
    "/ppt/diagrams/data", "application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml", "diagramData"};
inline constexpr PartKind diagram_layout{"/ppt/diagrams/layout",
                                         "application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml",
                                         "diagramLayout"};
// The part name and relationship say "quickStyle" where the content type says "diagramStyle". Both
// spellings are fixed by the format and must not be brought in line.
inline constexpr PartKind diagram_style{"/ppt/diagrams/quickStyle",
                                        "application/vnd.openxmlformats-officedocument.drawingml.diagramStyle+xml",
                                        "diagramQuickStyle"};
inline constexpr PartKind diagram_colors{"/ppt/diagrams/colors",
                                         "application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml",
                                         "diagramColors"};
// These are threaded comments, whose content and relationship types differ from those of the older
// comment parts. The underscore belongs to the prefix, so number 1 gives "modernComment_1.xml".
inline constexpr PartKind comments{"/ppt/comments/modernComment_", "application/vnd.ms-powerpoint.comments+xml",
                                   opc::rel_type::comments};
// One list serves the whole package and hangs off the presentation part; comments refer to its
// entries by author id.
inline constexpr PartKind comment_authors{"/ppt/authors", "application/vnd.ms-powerpoint.authors+xml",
                                          opc::rel_type::authors};
inline constexpr PartKind table_styles{
    "/ppt/tableStyles", "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml", "tableStyles"};

}  // namespace part_kind
}  // namespace korvelin::pptx
