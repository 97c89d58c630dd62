/*
 * Builds decks that are wrong in one chosen way each, by starting from the sound deck of
 * DeckBuilder and then rewriting markup or relationships as text. The damage relies on the
 * relationship ids that the builder hands out in order, so a change to the order in which it adds
 * parts would point these decks at other targets. Parts are added first and spoiled afterwards,
 * because adding one also writes relationships and lists.
 */
#include "harness/damaged_decks.h"

#include <fmt/format.h>

#include <string>

#include "harness/deck_builder.h"
#include "opc/relationship.h"

namespace korvelin::test {
namespace {

// A picture on a page whose blip names the relationship `id`, whatever it leads to.
std::string picture_of(int shape_id, std::string_view id) {
  // The frame is one inch square, 914400 units a side, so the picture has a real size even if its
  // relationship leads to no image.
  return fmt::format(R"(<p:pic><p:nvPicPr><p:cNvPr id="{0}" name="Picture {0}"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>)"
                     R"(<p:blipFill><a:blip r:embed="{1}"/></p:blipFill><p:spPr>{2}</p:spPr></p:pic>)",
                     shape_id, id, frame(0, 0, 914400, 914400));
}

}  // namespace

Bytes tangled_master_deck() {
  DeckBuilder builder;
  builder.add_slide("");
  // The second layout is a copy of the first. It has to be added before the relationships are
  // overwritten below, since adding it writes to them too.
  builder.add_layout(std::string(builder.package().get(DeckBuilder::layout).value().view()));
  const auto type = [](std::string_view last_segment) { return opc::standard_relationship_type(last_segment); };
  // Replaces the whole part, keeping rId1 to rId3 for the targets they had. The element of rId3
  // stays open around rId2, so a reader that looks only at direct children of the root misses the
  // theme.
  builder.package().put(
      opc::rels_part_name(DeckBuilder::master),
      fmt::format(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                  R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                  R"(<Relationship Id="rId1" Type="{0}" Target="../slideLayouts/slideLayout1.xml"/>)"
                  R"(<Relationship Id="rId3" Type="{0}" Target="../slideLayouts/slideLayout2.xml">)"
                  R"(<Relationship Id="rId2" Type="{1}" Target="../theme/theme1.xml"/></Relationship>)"
                  R"(<Relationship Id="rId4" Type="{1}" Target="../theme/theme0.xml"/>)"
                  R"(<Relationship Id="rId5" Type="{0}" Target="../slideLayouts/slideLayout1.xml"/></Relationships>)",
                  type("slideLayout"), type("theme")));
  const std::string entry = R"(<p:sldMasterId id="2147483648" r:id="rId1"/>)";
  // Two copies join the entry that the builder wrote, all three with the same id and relationship.
  builder.replace(DeckBuilder::presentation, "</p:sldMasterIdLst>", entry + entry + "</p:sldMasterIdLst>");
  return builder.bytes();
}

Bytes theme_as_layout_deck() {
  DeckBuilder builder;
  builder.add_slide("");
  const std::string layout_type = opc::standard_relationship_type("slideLayout");
  const std::string repeated =
      fmt::format(R"(<Relationship Id="rId1" Type="{}" Target="../slideLayouts/slideLayout1.xml">)"
                  R"(<Override PartName="/ppt/slides/slide1.xml" ContentType="text/xml"/>)"
                  R"(</Relationship>)",
                  layout_type);
  // Put before the closing tag, so the sound rId1 comes first and the repeated one after it. The
  // type of rMd2 shares only its last segment with the standard one.
  builder.replace(opc::rels_part_name(DeckBuilder::master), "</Relationships>",
                  repeated + R"(<Relationship Id="rMd2" Type="http://schemas.example/slideLayout" )"
                             R"(Target="../theme/theme1.xml"/></Relationships>)");
  return builder.bytes();
}

Bytes master_as_slide_deck() {
  DeckBuilder builder;
  // The master relates its layout as rId1 and its theme as rId2; the presentation relates the master as rId1.
  builder.replace(DeckBuilder::master, "</p:spTree>", picture_of(4, "rId2") + "</p:spTree>");
  // No slide was added, so this is the only entry of the slide list, and it leads to the master.
  builder.replace(DeckBuilder::presentation, "</p:sldIdLst>", R"(<p:sldId id="256" r:id="rId1"/></p:sldIdLst>)");
  // Only the type is emptied; the id and target stay, so rId1 can still be followed.
  builder.replace(opc::rels_part_name(DeckBuilder::presentation), opc::standard_relationship_type("slideMaster"), "");
  return builder.bytes();
}

Bytes pictures_of_page_relationships_deck() {
  DeckBuilder builder;
  // The slide relates its layout as rId1 and its notes as rId2.
  const std::string slide = builder.add_slide(picture_of(2, "rId1") + picture_of(3, "rId2"));
  const std::string notes = "/ppt/notesSlides/notesSlide1.xml";
  const std::string body =
      shape({2, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>Said</a:t></a:r></a:p>")});
  builder.add_part(slide, {notes, "notesSlide", Bytes(page_markup("p:notes", body)),
                           "application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml"});
  // Notes point back to their slide, as the slide points to them.
  builder.package().add_relationship(notes, opc::standard_relationship_type("slide"), slide).value();
  return builder.bytes();
}

}  // namespace korvelin::test
