// The save as a whole: what it leaves alone, what it removes, and what it refuses to hand out.
#include <gmock/gmock.h>

#include "harness/damaged_decks.h"
#include "harness/host.h"
#include "harness/samples.h"
#include "pptx/write/part_kinds.h"
#include "pptx/write/save/opened_deck.h"
#include "pptx/write/verification.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using namespace testing;

TEST(Save, WithoutAnEditEverySampleKeepsItsParts) {
  SKIP_WITHOUT_SAMPLES();
  for (const std::string& name : test::sample_decks()) {
    SCOPED_TRACE(name);
    const Bytes bytes = test::read_deck(name);
    if (!read_presentation(opc::Package::open(bytes).value(), "name")) continue;
    const OpenedDeck saved = OpenedDeck(bytes).save();
    // Only picture relationships that no slide uses may go.
    EXPECT_THAT(saved.changed, Each(AnyOf(EndsWith(".rels"), opc::content_types_part)));
    EXPECT_THAT(saved.losses, IsEmpty());
    // The checker runs where something was rewritten, and on the strict samples even if nothing
    // was.
    if (!saved.changed.empty() || name.starts_with("strict/")) {
      EXPECT_EQ(saved.faults(), "");
    }
  }
}

TEST(Save, ANewDeckNamesItsPartsAfterItsIdsAndSavesTheSameTwice) {
  Deck deck = OpenedDeck::new_deck(2);
  // This id cannot name a part, so the part becomes slideLayout1.xml and the id is reported as
  // lost, whereas the title layout's id goes into its part name.
  deck.layouts.back().edit().id = "not a file name";
  const OpenedDeck saved = OpenedDeck::saved_from(deck);
  EXPECT_THAT(saved.losses, ElementsAre("not a file name layouts"));
  EXPECT_THAT(saved.package.part_names(),
              IsSupersetOf({"/ppt/theme/office-2013-2022-theme.xml", "/ppt/slideLayouts/title.xml",
                            "/ppt/slideLayouts/slideLayout1.xml"}));
  // Master ids start at 2147483648 and slide ids at 256, the lowest values that the format allows;
  // the slides are numbered and related in the order of the deck.
  EXPECT_THAT(saved.text(presentation_xml),
              HasSubstr(R"(<p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst><p:sldIdLst>)"
                        R"(<p:sldId id="256" r:id="rId4"/><p:sldId id="257" r:id="rId5"/></p:sldIdLst>)"));
  // Readers that do not know the built-in table styles by heart would draw inserted tables without one.
  EXPECT_THAT(saved.text("/ppt/tableStyles.xml"), HasSubstr(R"( def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>)"));
  EXPECT_EQ(saved.deck.title, "Title");
  // Nothing that differs from one save to the next, such as the time, may enter the package.
  EXPECT_EQ(saved.bytes, OpenedDeck::saved_from(deck).bytes);
  EXPECT_EQ(saved.faults(), "");
}

TEST(Save, ADeletedSlideTakesWhatOnlyItUsed) {
  Deck deck = OpenedDeck::new_deck(2);
  deck.slides[0].edit().notes = "notes";
  OpenedDeck opened = OpenedDeck::saved_from(deck);
  // No relationship leads here, so the deleted slide was not what used it. A part that was out of
  // reach before the edit is not cleaned up.
  opened.package.put("/orphan.bin", "kept");
  opened.deck.slides.erase(opened.deck.slides.begin());
  const OpenedDeck saved = opened.save();
  EXPECT_THAT(saved.removed,
              ElementsAre("/ppt/notesSlides/_rels/notesSlide1.xml.rels", "/ppt/notesSlides/notesSlide1.xml",
                          "/ppt/slides/_rels/slide1.xml.rels", first_slide_xml));
  // The clipped name matches slide1.xml and notesSlide1.xml alike, so the entries of both must be
  // gone.
  EXPECT_THAT(saved.text(opc::content_types_part), Not(HasSubstr("lide1.xml")));
  EXPECT_EQ(saved.text("/orphan.bin"), "kept");
}

TEST(Save, NotesThatASlideBorrowsFromAnotherStayWithTheirOwner) {
  Deck deck = OpenedDeck::new_deck(2);
  deck.slides[0].edit().notes = "first";
  opc::Package package = OpenedDeck::saved_from(deck).package;
  // Now both slides relate to the same notes part; the package is saved and read again so that the
  // model sees it too.
  ASSERT_TRUE(package.add_relationship("/ppt/slides/slide2.xml", opc::standard_relationship_type("notesSlide"),
                                       "/ppt/notesSlides/notesSlide1.xml"));
  OpenedDeck opened(package.save().value());
  ASSERT_EQ(opened.deck.slides[1]->notes, "first");
  // Writing this text into the shared part would change the first slide's notes as well, so the
  // second slide needs a notes part of its own.
  opened.slide(1).notes = "second";
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.deck.slides[0]->notes, "first");
  EXPECT_EQ(saved.deck.slides[1]->notes, "second");
  EXPECT_EQ(saved.faults(), "");
}

// A slide holds its layout and its notes by their relationships' types, whatever its markup names, so pictures that
// named those relationships take neither along.
TEST(Save, KeepsTheRelationshipsThatASlideHoldsByTheirTypeWhenNoPictureNamesThemAnyMore) {
  const Bytes source = test::pictures_of_page_relationships_deck();
  test::Host host = test::Host::with_package(source);
  const json::Value before = host.deck()["slides"][0];
  ASSERT_EQ(before["layoutId"], "slideLayout1");
  ASSERT_EQ(before["notes"], "Said");
  host.ok("elements_remove", json::Object{{"slideId", "slide1"}, {"elementIds", json::Array{"slide1-2", "slide1-3"}}});
  const Bytes saved = host.save();
  EXPECT_EQ(test::package_faults(saved, source), "");
  test::Host reopened;
  ASSERT_EQ(reopened.open(saved)["ok"], true);
  // Equality covers the layout and the notes at once: had either relationship gone with the
  // pictures, the reopened slide would lack it.
  EXPECT_EQ(reopened.deck()["slides"], host.deck()["slides"]);
}

TEST(Save, DropsOnlyThePictureRelationshipsThatNoSlideNames) {
  // The slide's layout has rId1, so the first image added below becomes rId2 and the second rId3.
  // An id counts as used wherever an attribute of the slide holds it, even in a name.
  OpenedDeck opened = OpenedDeck::with_slides().patched(first_slide_xml, "<p:cSld>", "<p:cSld name='rId2'>");
  for (const char* image : {"/ppt/media/named.png", "/ppt/media/stale.png"}) {
    opened.package.put(image, "");
    ASSERT_TRUE(opened.package.add_relationship(first_slide_xml, opc::standard_relationship_type("image"), image));
  }
  EXPECT_THAT(opened.save().removed, ElementsAre("/ppt/media/stale.png"));
}

TEST(Save, ANewPartsNameDiffersFromTheOthersInMoreThanCase) {
  OpenedDeck opened = OpenedDeck::with_slides();
  // Part names are compared without regard to case, so Slide2.xml occupies the name that the new
  // slide would get, and the next number is used.
  opened.package.put("/ppt/slides/Slide2.xml", "<other/>");
  opened.deck.slides.push_back(OpenedDeck::new_deck(2).slides[1]);
  EXPECT_THAT(opened.save().changed, Contains("/ppt/slides/slide3.xml"));
}

// Packages that name each relationships part by an override, or whose content types do not parse.
std::vector<std::pair<std::string, OpenedDeck>> unusual_content_types() {
  PictureElement picture;
  picture.media_id = "/ppt/media/image1.png";
  Deck deck = OpenedDeck::new_deck();
  deck.slides[0].edit().elements[0].edit().content = picture;
  const OpenedDeck plain = OpenedDeck::saved_from(deck, {{picture.media_id, Bytes("picture"), "image/png"}});
  const std::string rels_default =
      concat({R"(<Default Extension="rels" ContentType=")", opc::relationships_content_type, R"("/>)"});
  // With the default for the extension gone, each relationships part needs an override of its own.
  std::string overrides;
  for (const std::string_view name : plain.package.part_names()) {
    if (!name.ends_with(".rels")) continue;
    overrides +=
        concat({R"(<Override PartName=")", name, R"(" ContentType=")", opc::relationships_content_type, R"("/>)"});
  }
  // The document type declaration is what keeps the second package's content types from parsing;
  // the rest of the text stays as it was.
  return {{"overrides", plain.patched(opc::content_types_part, rels_default, overrides)},
          {"doctype", plain.patched(opc::content_types_part, "<Types", "<!DOCTYPE Types><Types")}};
}

TEST(Save, EveryPartThatASaveAddsHasAContentType) {
  for (auto& [name, opened] : unusual_content_types()) {
    SCOPED_TRACE(name);
    // A new slide with notes brings new parts and new relationships parts, each of which needs a
    // type however the package states them.
    opened.deck.slides.push_back(OpenedDeck::new_deck(2).slides[1]);
    opened.slide(1).notes = "notes";
    const OpenedDeck saved = opened.save();
    for (const std::string_view part : saved.package.part_names()) {
      if (part != opc::content_types_part) {
        EXPECT_NE(saved.package.content_type(part).value(), std::nullopt) << part;
      }
    }
    EXPECT_EQ(saved.package.content_type(presentation_xml), part_kind::presentation.content_type);
    EXPECT_EQ(saved.package.content_type("/ppt/media/image1.png"), "image/png");
    EXPECT_EQ(saved.deck.slides[1]->notes, "notes");
    EXPECT_EQ(saved.faults(), "");
  }
}

TEST(Verification, NamesTheFirstPartThatWouldBeLost) {
  opc::Package source;
  source.put("/a.xml", "<a/>");
  // Builds an output package from the given parts, checks it against the source with what was
  // declared changed and removed, and returns the message, empty when the check passes.
  const auto verdict = [&](std::initializer_list<std::pair<const char*, const char*>> parts, opc::PartNames declared,
                           opc::PartNames removed = {}) {
    opc::Package output;
    for (const auto& [name, text] : parts) output.put(name, text);
    const auto result = verify_saved_package(source, output.save().value(), {declared, removed});
    return result ? "" : result.error().message();
  };
  // A declared change passes, and so does a declared new part. /b.bin is not XML by its name, so
  // its content is not parsed, and /c.xml may be declared without being there.
  EXPECT_EQ(verdict({{"/a.xml", "<b/>"}, {"/b.bin", "<"}}, {"/a.xml", "/b.bin", "/c.xml"}), "");
  EXPECT_EQ(verdict({{"/a.xml", "<b/>"}}, {}), "сохранение потеряло бы часть /a.xml: байты разошлись");
  EXPECT_THAT(verdict({{"/b.xml", ""}}, {}), EndsWith("/a.xml: части нет"));
  EXPECT_THAT(verdict({{"/a.xml", "<a/>"}, {"/b.xml", ""}}, {}), EndsWith("/b.xml: новая часть не названа"));
  EXPECT_THAT(verdict({{"/a.xml", "<a/>"}}, {"/a.xml"}, {"/a.xml"}), EndsWith("названа удалённой, но осталась"));
  // The element is left open, so the part is refused although its change was declared.
  EXPECT_THAT(verdict({{"/a.xml", "<a>"}}, {"/a.xml"}), HasSubstr("часть : часть /a.xml не XML: "));
}

// As a faulty writer might leave them: what the part relates to is not there, and no slide part changed. A package
// need not say by its content types which part is the master.
TEST(Verification, ReadsEverySlideBackWhenOnlyTheRelationshipsOfWhatTheyShareChanged) {
  const OpenedDeck deck = OpenedDeck::with_slides();
  const std::string master = deck.package.find_relationship_target(presentation_xml, "/slideMaster").value().value();
  // Drops the content type stated for the master, so that its relationships have to tell what it
  // is.
  const opc::Package untyped = [&] {
    opc::Package package = deck.package;
    EXPECT_TRUE(package.remove_override(master).value());
    return package;
  }();
  for (const opc::Package* package : {&deck.package, &untyped}) {
    for (const std::string_view part : {presentation_xml, std::string_view(master)}) {
      SCOPED_TRACE(part);
      SaveContext context(*package, deck.read.deck, deck.deck, std::string(presentation_xml));
      for (const opc::Relationship& relationship : package->relationships(part).value()) {
        // Each relationship of the part now leads nowhere, whereas the part's own markup stays as
        // it was.
        ASSERT_TRUE(context.retarget(part, relationship.id, "/ppt/missing.xml"));
      }
      const opc::PartNames changed = declared_changes(context).value();
      // The relationships part is all that changed, so a check confined to changed slides would
      // read none of them and miss the damage.
      ASSERT_EQ(changed, opc::PartNames{opc::rels_part_name(part)});
      EXPECT_FALSE(verify_readable(context, changed));
    }
  }
}

}  // namespace
}  // namespace korvelin::pptx
