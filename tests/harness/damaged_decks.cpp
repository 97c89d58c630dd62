#include "harness/damaged_decks.h"

#include <fmt/format.h>

#include <string>

#include "harness/deck_builder.h"
#include "opc/relationship.h"

namespace korvelin::test {

Bytes tangled_master_deck() {
  DeckBuilder builder;
  builder.add_slide("");
  builder.add_layout(std::string(builder.package().get(DeckBuilder::layout).value().view()));
  const auto type = [](std::string_view last_segment) { return opc::standard_relationship_type(last_segment); };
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
  builder.replace(opc::rels_part_name(DeckBuilder::master), "</Relationships>",
                  repeated + R"(<Relationship Id="rMd2" Type="http://schemas.example/slideLayout" )"
                             R"(Target="../theme/theme1.xml"/></Relationships>)");
  return builder.bytes();
}

}  // namespace korvelin::test
