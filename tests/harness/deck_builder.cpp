/*
 * Builds a small but complete presentation in memory: the constructor lays down a presentation, a
 * master, a layout and a theme, and later calls add slides, layouts, other parts or a second
 * master. add_part is the path for each new part, storing its content, content type and the
 * relationship from its source, whose id it returns for use in markup. Changes to existing parts
 * are plain text replacements. Slides are listed late: add_slide queues its entry, and package()
 * writes the queue into the presentation before handing out the package.
 */
#include "harness/deck_builder.h"

#include <fmt/core.h>

#include <regex>
#include <utility>

#include "support/text.h"
#include "xml/namespaces.h"

namespace korvelin::test {
namespace {

std::string content_type(std::string_view kind) {
  return concat({"application/vnd.openxmlformats-officedocument.", kind, "+xml"});
}

std::string part_markup(std::string_view root, std::string_view content) {
  std::string declarations;
  // Declares the same five prefixes on every root, so fragments passed in can use them without
  // declarations of their own.
  for (const xml::Ns ns : {xml::Ns::a, xml::Ns::r, xml::Ns::p, xml::Ns::mc, xml::Ns::p14}) {
    declarations += fmt::format(R"( xmlns:{}="{}")", xml::usual_prefix(ns), xml::uri_of(ns));
  }
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><{0}{1}>{2}</{0}>)", root, declarations,
                     content);
}

std::string theme_markup() {
  constexpr std::pair<std::string_view, std::string_view> slots[] = {
      {"dk1", "101010"},     {"lt1", "FEFEFE"},     {"dk2", "202040"},     {"lt2", "E0E0E0"},
      {"accent1", "4472C4"}, {"accent2", "ED7D31"}, {"accent3", "A5A5A5"}, {"accent4", "FFC000"},
      {"accent5", "5B9BD5"}, {"accent6", "70AD47"}, {"hlink", "0563C1"},   {"folHlink", "954F72"}};
  std::string colors;
  for (const auto& [slot, value] : slots)
    colors += fmt::format(R"(<a:{0}><a:srgbClr val="{1}"/></a:{0}>)", slot, value);
  // Each format list gets three entries, the least that the schema allows. Argument 3 is an
  // opening a:ln tag, which is why the closing tags stand in the pattern.
  return part_markup(
      "a:theme",
      fmt::format(
          R"(<a:themeElements><a:clrScheme name="Plain">{0}</a:clrScheme><a:fontScheme name="Plain">)"
          R"(<a:majorFont><a:latin typeface="Heading"/>{1}</a:majorFont><a:minorFont><a:latin typeface="Body"/>{1}</a:minorFont></a:fontScheme>)"
          R"(<a:fmtScheme name="Plain"><a:fillStyleLst>{2}{2}{2}</a:fillStyleLst><a:lnStyleLst>{3}{2}</a:ln>{3}{2}</a:ln>{3}{2}</a:ln></a:lnStyleLst>)"
          R"(<a:effectStyleLst>{4}{4}{4}</a:effectStyleLst><a:bgFillStyleLst>{2}{2}{2}</a:bgFillStyleLst></a:fmtScheme></a:themeElements>)",
          colors, R"(<a:ea typeface=""/><a:cs typeface=""/>)",
          R"(<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>)", R"(<a:ln w="12700">)",
          "<a:effectStyle><a:effectLst/></a:effectStyle>"));
}

// The paragraph argument must leave its a:lvl1pPr tag open, as the closing tag is written here.
// Sizes are in hundredths of a point: 4400 is 44 pt.
std::string text_style(std::string_view paragraph, int size, std::string_view font) {
  return fmt::format(
      R"({}<a:defRPr sz="{}"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="{}"/></a:defRPr></a:lvl1pPr>)",
      paragraph, size, font);
}

// Ids start at 2 because page_markup gives 1 to the root group. The layout passes empty
// properties, so its placeholders have no frame and take the master's.
std::string placeholders(std::string_view title_properties, std::string_view body_properties) {
  return shape({2, R"(<p:ph type="title"/>)", title_properties, text_body("<a:p/>")}) +
         shape({3, R"(<p:ph type="body" idx="1"/>)", body_properties, text_body("<a:p/>")});
}

// The layout list names rId1, which holds only while the layout is the first part related to the
// master.
std::string master_markup() {
  return page_markup(
      "p:sldMaster", placeholders(frame(838200, 365125, 10515600, 1325563), frame(838200, 1825625, 10515600, 4351338)),
      concat(
          {R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" )"
           R"(accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>)"
           R"(<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst><p:txStyles><p:titleStyle>)",
           text_style(R"(<a:lvl1pPr algn="ctr">)", 4400, "+mj-lt"), "</p:titleStyle><p:bodyStyle>",
           text_style(R"(<a:lvl1pPr marL="228600" indent="-228600"><a:buChar char="•"/>)", 2800, "+mn-lt"),
           "</p:bodyStyle></p:txStyles>"}));
}

}  // namespace

// Moves the content type of relationship parts from the shared default to an override for each
// one. The bytes come back unchanged if the package doesn't open, gives its root relationships no
// type, or can't be saved.
Bytes with_relationships_by_override(const Bytes& bytes) {
  // Allows for a prefix, either kind of quote and any case, since the input may come from another
  // writer. The tag must close itself.
  static const std::regex rels_default(R"(<(\w+:)?Default\s[^>]*Extension\s*=\s*["']rels["'][^>]*/>)",
                                       std::regex::icase);
  auto package = opc::Package::open(bytes);
  if (!package || !package->content_type("/_rels/.rels")) return bytes;
  const std::string types(package->get(opc::content_types_part)->view());
  package->put(opc::content_types_part, std::regex_replace(types, rels_default, ""));
  for (const std::string_view name : package->part_names()) {
    if (name.ends_with(".rels")) (void)package->set_override(name, opc::relationships_content_type);
  }
  return package->save().value_or(bytes);
}

std::string shape(const ShapeMarkup& markup) {
  return fmt::format(
      R"(<p:sp><p:nvSpPr><p:cNvPr id="{0}" name="Shape {0}"/><p:cNvSpPr/><p:nvPr>{1}</p:nvPr></p:nvSpPr><p:spPr>{2}</p:spPr>{3}</p:sp>)",
      markup.id, markup.placeholder, markup.properties, markup.rest);
}

std::string frame(long x, long y, long width, long height) {
  return fmt::format(R"(<a:xfrm><a:off x="{}" y="{}"/><a:ext cx="{}" cy="{}"/></a:xfrm>)", x, y, width, height);
}

std::string text_body(std::string_view paragraphs) {
  return concat({"<p:txBody><a:bodyPr/><a:lstStyle/>", paragraphs, "</p:txBody>"});
}

// The last argument goes after p:cSld, where a master keeps its colour map, layout list and text
// styles.
std::string page_markup(std::string_view root, std::string_view shapes, std::string_view after) {
  return part_markup(
      root,
      concat(
          {R"(<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>)",
           shapes, "</p:spTree></p:cSld>", after}));
}

// The order of the calls matters: the master becomes rId1 of the presentation, and the layout,
// added before the theme, becomes rId1 of the master. The markup names both ids in advance. The
// empty slide list is written with a separate closing tag because package() inserts entries in
// front of it.
DeckBuilder::DeckBuilder() {
  add_part(
      "/",
      {presentation, "officeDocument",
       part_markup(
           "p:presentation",
           R"(<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>)"
           R"(<p:sldIdLst></p:sldIdLst><p:sldSz cx="12192000" cy="6858000"/><p:notesSz cx="6858000" cy="9144000"/>)"),
       content_type("presentationml.presentation.main")});
  add_part(presentation, {master, "slideMaster", master_markup(), content_type("presentationml.slideMaster")});
  add_part(master, {layout, "slideLayout", page_markup("p:sldLayout", placeholders("", ""), ""),
                    content_type("presentationml.slideLayout")});
  add_part(master, {theme, "theme", theme_markup(), content_type("theme")});
  // add_part relates only source to part, so the way back from layout to master is added by hand.
  package_.add_relationship(layout, opc::standard_relationship_type("slideMaster"), master).value();
}

std::string DeckBuilder::add_slide(std::string_view shapes, std::string_view after, std::string_view on) {
  std::string name = fmt::format("/ppt/slides/slide{}.xml", ++slide_count_);
  const std::string id = add_part(
      presentation, {name, "slide", page_markup("p:sld", shapes, after), content_type("presentationml.slide")});
  package_.add_relationship(name, opc::standard_relationship_type("slideLayout"), on).value();
  // The number in the file name also sets the id: slide1.xml gets 256, the lowest that the format
  // allows. The entry waits here until package() is called.
  unlisted_slides_ += fmt::format(R"(<p:sldId id="{}" r:id="{}"/>)", 255 + slide_count_, id);
  return name;
}

// Unlike a slide, a layout is listed in its master at once. slideLayout2.xml gets the id
// 2147483650, one above the entry that the master starts with.
std::string DeckBuilder::add_layout(std::string_view markup) {
  std::string name = fmt::format("/ppt/slideLayouts/slideLayout{}.xml", ++layout_count_);
  const std::string id =
      add_part(master, {name, "slideLayout", Bytes(markup), content_type("presentationml.slideLayout")});
  package_.add_relationship(name, opc::standard_relationship_type("slideMaster"), master).value();
  replace(master, "</p:sldLayoutIdLst>",
          fmt::format(R"(<p:sldLayoutId id="{}" r:id="{}"/></p:sldLayoutIdLst>)", 2147483648 + layout_count_, id));
  return name;
}

std::string DeckBuilder::add_part(std::string_view source, Part part) {
  package_.put(part.name, std::move(part.content));
  package_.set_override(part.name, part.content_type).value();
  // A name with a colon is taken as a full type and used as it is; a short one such as "theme" is
  // expanded to the standard type.
  const std::string type = part.relationship.contains(':') ? std::string(part.relationship)
                                                           : opc::standard_relationship_type(part.relationship);
  return package_.add_relationship(source, type, part.name).value();
}

// Changes the first occurrence only, and the text must be there: if find fails,
// std::string::replace throws out_of_range.
void DeckBuilder::replace(std::string_view part, std::string_view from, std::string_view to) {
  // Goes through package() so that waiting slides are already listed in the text being edited.
  std::string text(package().get(part).value().view());
  package_.put(part, text.replace(text.find(from), from.size(), to));
}

// Reads the stored part directly, without listing the slides that wait.
std::string DeckBuilder::text_of(std::string_view part) { return std::string(package_.get(part).value().view()); }

void DeckBuilder::add_second_master(std::string master_markup, std::string layout_markup, std::string theme_markup) {
  // Ids of masters and layouts must differ across the whole presentation, so markup copied from
  // the first master has its layout id changed. Markup without that id is used as given.
  constexpr std::string_view first_layout_id = "2147483649", own_layout_id = "2147483661";
  if (const std::size_t at = master_markup.find(first_layout_id); at != std::string::npos) {
    master_markup.replace(at, first_layout_id.size(), own_layout_id);
  }
  const std::string id = add_part(presentation, {second_master, "slideMaster", Bytes(master_markup)});
  // The layout goes first, so it gets rId1, the id that markup modelled on the first master names.
  add_part(second_master, {second_layout, "slideLayout", Bytes(layout_markup)});
  add_part(second_master, {"/ppt/theme/theme2.xml", "theme", Bytes(theme_markup)});
  package_.add_relationship(second_layout, opc::standard_relationship_type("slideMaster"), second_master).value();
  replace(presentation, "</p:sldMasterIdLst>",
          R"(<p:sldMasterId id="2147483660" r:id=")" + id + R"("/></p:sldMasterIdLst>)");
}

opc::Package& DeckBuilder::package() {
  // replace calls package() again, but the exchange has emptied the queue by then, so the inner
  // call goes straight to the return and each slide is listed once.
  if (!unlisted_slides_.empty())
    replace(presentation, "</p:sldIdLst>", std::exchange(unlisted_slides_, "") + "</p:sldIdLst>");
  return package_;
}

}  // namespace korvelin::test
