// Themes, masters, layouts, and the notes and handout masters.
#include <gmock/gmock.h>

#include "drawingml/theme/format_scheme.h"
#include "harness/damaged_decks.h"
#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/printing.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "model/inheritance.h"
#include "model/lookup.h"
#include "model/notes_defaults.h"
#include "pptx/write/masters/slide_masters.h"
#include "pptx/write/save/opened_deck.h"
#include "support/base64.h"
#include "support/text.h"
#include "theme/apply_layouts.h"
#include "theme/catalog.h"
#include "theme/defaults.h"
#include "theme/format_schemes.h"
#include "theme/restyle.h"

namespace korvelin::pptx {
namespace {

using namespace testing;

constexpr std::string_view theme_xml = "/ppt/theme/office-2013-2022-theme.xml";
constexpr std::string_view title_layout_xml = "/ppt/slideLayouts/title.xml";

// The patch turns the dark slot into a system colour, and the edits below leave that slot alone.
// If the save wrote every slot anew instead of those that differ, windowText would be gone from
// the part while the colours read back could still be equal, hence the look at the text itself.
TEST(ThemePart, GetsOnlyTheColoursAndFontsThatChanged) {
  OpenedDeck opened = OpenedDeck::with_slides().patched(theme_xml, R"(<a:dk1><a:srgbClr val="000000"/>)",
                                                        R"(<a:dk1><a:sysClr val="windowText" lastClr="000000"/>)");
  Theme& theme = opened.deck.theme.edit();
  theme.colors.accent1 = "#123456";
  theme.fonts.major = "A & B";
  theme.fonts.minor_scripts = {.east_asian = "Meiryo", .scripts = {{"Grek", "Arial"}, {"Cyrl", "Arial"}}};
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_EQ(saved.deck.theme->colors, theme.colors);
  EXPECT_EQ(saved.deck.theme->fonts, theme.fonts);
  EXPECT_THAT(saved.text(theme_xml), HasSubstr("windowText"));
}

TEST(ThemePart, IsTheOneOfTheMasterThatTakesTheTheme) {
  SKIP_WITHOUT_SAMPLES();
  // Its presentation relates the second master before the first.
  test::Host host = test::Host::with_package(test::read_deck("field-samples/bug68703.pptx"));
  host.ok("theme_apply", json::Object{{"themeId", "film-burn"}});
  const auto saved = opc::Package::open(host.save()).value();
  // Follows the relationship from the master to its theme in the saved package and reads the name
  // on the theme's root, so it tells which theme part was written, not what the model says.
  const auto theme_name = [&](std::string_view master) {
    const std::string part = saved.find_relationship_target(master, "/theme").value().value();
    const auto theme = xml::Document::parse_owned(std::string(saved.get(part)->view())).value();
    return std::string(theme.root().attribute("name").value_or(""));
  };
  // The master that comes first takes the theme although its relationship comes later; going by
  // the order of the relationships would restyle slideMaster2 and leave this one as it was.
  EXPECT_EQ(theme_name("/ppt/slideMasters/slideMaster1.xml"), "Film burn");
  EXPECT_EQ(theme_name("/ppt/slideMasters/slideMaster2.xml"), "Antwerpen_pag3");
}

TEST(ThemePart, TakesTheFormatSchemeOfABuiltInTheme) {
  const Bytes source = test::Host::with_new_deck().save();
  for (const char* id : {"harbor", "ion", "film-burn"}) {
    test::Host host = test::Host::with_package(source);
    host.ok("theme_apply", json::Object{{"themeId", id}});
    const json::Value answer = host.ok("deck_save");
    EXPECT_THAT(json::to_text(answer["unsaved"]), Not(HasSubstr("theme-format-scheme"))) << id;
    const auto package = opc::Package::open(*base64_decode(*answer["data"].as_string())).value();
    const auto theme_part = package.parse(package.part_names("/ppt/theme/").front()).value();
    EXPECT_EQ(drawingml::read_format_scheme(theme_part.root()), theme::catalog_format_scheme(id, 1)) << id;
  }
}

// Saves, and finds the master in the package that opens again with the theme that it had.
void expect_master_keeps_its_theme(test::Host& host, const Bytes& source, const json::Value& before) {
  const Bytes saved = host.save();
  EXPECT_EQ(test::package_faults(saved, source), "");
  test::Host reopened;
  // A failed ASSERT leaves only this function; the caller runs on, with its next case if it loops.
  ASSERT_EQ(reopened.open(saved)["ok"], true);
  // The theme is held against the state before the requests, the masters against the edited model:
  // the requests in between may change a master but must not touch its theme.
  EXPECT_EQ(reopened.deck()["theme"], before["theme"]);
  EXPECT_EQ(reopened.deck()["masters"], host.deck()["masters"]);
  const auto package = opc::Package::open(saved).value();
  EXPECT_EQ(package.find_relationship_target(test::DeckBuilder::master, "/theme").value(), test::DeckBuilder::theme);
}

TEST(Masters, AreReadOnceHoweverOftenTheyAreListedAndKeepTheThemeThatTheirRelationshipsNest) {
  const Bytes source = test::tangled_master_deck();
  test::Host host = test::Host::with_package(source);
  const json::Value before = host.deck();
  ASSERT_EQ(before["masters"].items().size(), 1);
  ASSERT_EQ(before["layouts"].items().size(), 2);
  host.ok("layout_remove", R"({"layoutId":"slideLayout2"})"_json);
  expect_master_keeps_its_theme(host, source, before);
}

// Its theme part, related once more under a type that ends as a layout's, is not one of the master's layouts, whose
// removal would take the theme's relationship with it.
TEST(Masters, KeepTheThemeThatTheyOpenedOnWhateverElseTheirRelationshipsLeadTo) {
  const Bytes source = test::theme_as_layout_deck();
  test::Host host = test::Host::with_package(source);
  const json::Value before = host.deck();
  EXPECT_EQ(before["layouts"].items().size(), 1);
  // Neither answer is checked: whether the requests are refused does not matter here, only that
  // the master still leads to its theme after the save.
  host.send("table_insert", R"({"slideId":"slide1","rows":2,"columns":3})"_json);
  host.send("layout_remove", R"({"layoutId":"theme1"})"_json);
  expect_master_keeps_its_theme(host, source, before);
}

// The part that the slide list names as well is read once, as the master, and no request on a slide can reach it: a
// picture on it names the relationship of the master's theme.
TEST(Masters, AreNoSlidesWhereTheSlideListNamesTheirPart) {
  struct Case {
    Bytes source;
    std::string_view picture;
  };
  std::vector<Case> cases{{test::master_as_slide_deck(), "slide1-4"}};
  if (test::have_samples()) cases.push_back({test::read_finding("one-part-as-slide-and-master.pptx"), "slide1-"});
  for (const auto& [source, picture] : cases) {
    test::Host host;
    const json::Value opened = host.open(source);
    ASSERT_EQ(opened["ok"], true) << picture;
    EXPECT_THAT(json::to_text(opened["warnings"]), HasSubstr("slide1: slide-unresolved")) << picture;
    const json::Value before = host.deck();
    EXPECT_THAT(before["slides"].items(), IsEmpty()) << picture;
    const json::Value removal =
        host.send("elements_remove", json::Object{{"slideId", "slide1"}, {"elementIds", json::Array{picture}}});
    // The code shows that the request stops at the slide. Could the master be reached as slide1,
    // removing the picture might drop the relationship that it names, which is the theme's.
    EXPECT_EQ(removal["code"], "slide-not-found") << picture;
    // A slide list written anew keeps the entry, and with it the master's relationship that it shares.
    host.send("slide_add");
    expect_master_keeps_its_theme(host, source, before);
  }
}

// Their relationship from the presentation names no type, so only the master list says which part is the master: a
// new theme reaches it as far as its theme part has room, and a new notes master copies that theme.
TEST(Masters, AreFoundByTheMasterListWhateverTypeTheirRelationshipNames) {
  // Applies the theme and returns the answer of the save, which carries both the bytes in base64
  // and the list of what was not saved.
  const auto apply_ion = [](test::Host& host) {
    host.ok("theme_apply", json::Object{{"themeId", "ion"}});
    return host.ok("deck_save");
  };
  test::Host sound = test::Host::with_package(test::DeckBuilder().bytes());
  const json::Value sound_unsaved = apply_ion(sound)["unsaved"];
  std::vector<Bytes> sources{test::master_as_slide_deck()};
  // Its theme's colour slots are empty, and take no colour.
  if (test::have_samples()) sources.push_back(test::read_finding("one-part-as-slide-and-master.pptx"));
  for (const Bytes& source : sources) {
    test::Host host = test::Host::with_package(source);
    const json::Value answer = apply_ion(host);
    const Bytes saved = base64_decode(answer["data"].as_string().value_or("")).value_or("");
    EXPECT_EQ(test::package_faults(saved, source), "");
    const json::Value shown = host.deck()["theme"], read = test::Host::with_package(saved).deck()["theme"];
    EXPECT_EQ(read["name"], "Ion");
    EXPECT_EQ(read["fonts"], shown["fonts"]);
    const std::string unsaved = json::to_text(answer["unsaved"]);
    for (const auto& [slot, color] : *shown["colors"].as_object()) {
      const std::string loss = concat({R"({"kind":"color-slot","location":"theme","name":")", slot, R"("})"});
      // A slot may fail to take its colour, but not in silence. For a slot called x that reads
      // back otherwise, the list must hold the entry whose name is x, with its keys in just the
      // order above, as the text is searched.
      if (read["colors"][slot] != color) {
        EXPECT_THAT(unsaved, HasSubstr(loss)) << slot;
      }
    }
    // Beside its listing, the small deck is sound, and has a layout for a new slide.
    if (source != sources.front()) continue;
    // The odd listing must cost nothing: the losses are those of the sound deck, no more and no
    // fewer.
    EXPECT_EQ(answer["unsaved"], sound_unsaved);
    const std::string slide(host.ok("slide_add")["slide"]["id"].as_string().value_or(""));
    host.ok("notes_set", json::Object{{"slideId", slide}, {"notes", "Said"}});
    const Bytes with_notes = host.save();
    EXPECT_EQ(test::package_faults(with_notes, source), "");
    EXPECT_EQ(test::Host::with_package(with_notes).deck()["slides"][0]["notes"], "Said");
  }
}

// As a faulty writer might leave the package: neither an entry of the master list nor the type of a relationship
// leads to the master any more, so the new theme cannot reach it, and the save says so.
TEST(Masters, ThatNothingLeadsToAreReportedLost) {
  OpenedDeck opened = OpenedDeck::with_slides();
  const std::string rels = opc::rels_part_name(presentation_xml);
  const std::string type = opc::standard_relationship_type("slideMaster");
  const auto relationships = opened.package.relationships(presentation_xml).value();
  const auto master = std::ranges::find(relationships, type, &opc::Relationship::rel_type);
  ASSERT_NE(master, relationships.end());
  opc::Package unlisted = opened.package;
  // rIdNone belongs to no relationship, so the entry of the list leads nowhere; blanking the type
  // then closes the second way to the master.
  unlisted.put(presentation_xml,
               replace_all(opened.text(presentation_xml), concat({"r:id=\"", master->id, "\""}), R"(r:id="rIdNone")"));
  unlisted.put(rels, replace_all(std::string(unlisted.get(rels).value().view()), type, ""));
  opened.deck.theme.edit().colors.accent1 = "#123456";
  // Both decks were read before the damage, so the model still knows the master while the package
  // no longer leads to it.
  SaveContext context(unlisted, opened.read.deck, opened.deck, std::string(presentation_xml));
  // An unreachable master is recorded as a loss and does not make the step fail.
  ASSERT_TRUE(write_theme_and_masters(context));
  EXPECT_THAT(context.losses, ElementsAre(loss_record(opened.deck.masters[0]->id, LossKind::masters)));
}

TEST(Masters, ArePatchedReorderedAndRemoved) {
  Deck deck = OpenedDeck::new_deck();
  for (const char* id : {"second", "third"}) deck.masters.emplace_back(deck.masters[0]).edit().id = id;
  OpenedDeck opened = OpenedDeck::saved_from(deck);
  opened.deck.masters = {opened.deck.masters[2], opened.deck.masters[0], opened.deck.masters[0]};
  // The entry before it keeps its id, as edit() changes this one alone. The new id names no part
  // of the source, so the entry comes out as a loss and the saved deck has two masters.
  opened.deck.masters[2].edit().id = "without-part";
  Master& master = opened.deck.masters[0].edit();
  master.name = "Renamed";
  master.preserve = true;
  master.background = "lt2";
  // The number is not kept: it comes back as the loss "third background-style 6", while the colour
  // set above is written.
  master.background_style = 6;
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.losses, ElementsAre("third background-style 6", "without-part masters"));
  EXPECT_THAT(ids_of(saved.deck.masters), ElementsAre("third", deck.masters[0]->id));
  EXPECT_THAT(saved.removed, Contains("/ppt/slideMasters/second.xml"));
  // The part is named after the id, and the model's lt2 stands in the file as the scheme colour
  // bg2.
  EXPECT_THAT(saved.text("/ppt/slideMasters/third.xml"),
              AllOf(HasSubstr(R"(<p:sldMaster preserve="1")"),
                    HasSubstr(R"(<p:cSld name="Renamed"><p:bg><p:bgPr><a:solidFill><a:schemeClr val="bg2"/>)")));
}

TEST(Layouts, PlaceholdersArePatchedInPlace) {
  // The comment node is not in the model. A layout rebuilt from the model would lose it, so its
  // survival shows that the part was patched.
  OpenedDeck opened = OpenedDeck::with_slides().patched(title_layout_xml, "<p:cSld", "<!-- kept --><p:cSld");
  Layout& layout = opened.deck.layouts[0].edit();
  layout.name = "Renamed";
  layout.background = "#102030";
  layout.placeholders[0].transform = Transform{1, 2, 3, 4};
  // The file holds sizes in hundredths of a point: 9.125 gives 912.5, which is rounded up to 913.
  layout.placeholders[0].font_size = 9.125;
  layout.placeholders[0].anchor = TextAnchor::middle;
  // The same idx with another kind: the index ties it to the shape that it replaces, so the count
  // stays and the kind changes.
  layout.placeholders[1] = {.idx = layout.placeholders[1].idx, .kind = PlaceholderKind::picture};
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.changed, ElementsAre(title_layout_xml));
  EXPECT_THAT(saved.text(title_layout_xml), AllOf(HasSubstr("<!-- kept -->"), HasSubstr(R"(sz="913")")));
  const Layout& back = *saved.deck.layouts[0];
  EXPECT_EQ(back.name, "Renamed");
  EXPECT_EQ(back.background, "#102030");
  EXPECT_EQ(back.placeholders[0].transform, layout.placeholders[0].transform);
  EXPECT_EQ(back.placeholders[0].anchor, TextAnchor::middle);
  EXPECT_EQ(back.placeholders.size(), layout.placeholders.size());
  EXPECT_EQ(back.placeholders[1].kind, PlaceholderKind::picture);
}

TEST(Layouts, ANewPlaceholderTakesItsPlaceAmongThoseThatStay) {
  OpenedDeck opened = OpenedDeck::with_slides();
  auto& placeholders = opened.deck.layouts[1].edit().placeholders;
  const Placeholder title = placeholders.front();
  placeholders.erase(placeholders.begin());
  // The first save takes the title out of the file, so that the second has to add a shape and
  // cannot find the old one.
  OpenedDeck saved = opened.save();
  // A reference into saved, so the insertion is part of what saved.save() writes; wanted is a copy
  // to compare with.
  auto& again = saved.deck.layouts[1].edit().placeholders;
  again.insert(again.begin(), title);
  const std::vector<Placeholder> wanted = again;
  const OpenedDeck resaved = saved.save();
  EXPECT_EQ(resaved.faults(), "");
  ASSERT_EQ(resaved.deck.layouts[1]->placeholders.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    EXPECT_EQ(resaved.deck.layouts[1]->placeholders[i].kind, wanted[i].kind) << i;
  }
}

TEST(Layouts, APlaceholderThatStaysKeepsItsIndexWhenAnEarlierOneGoes) {
  OpenedDeck opened = OpenedDeck::with_slides();
  const std::size_t two_content = *index_by_id(opened.deck.layouts, "two-content");
  auto& placeholders = opened.deck.layouts[two_content].edit().placeholders;
  // The second goes, so the file's third is now the model's second. Paired by position, it would
  // be written over the wrong shape; it has to be paired by its own index.
  placeholders.erase(placeholders.begin() + 1);
  EXPECT_TRUE(same_form(opened.save().deck.layouts[two_content]->placeholders, placeholders));
}

TEST(Layouts, ABuiltLayoutStatesTheListLevelsOfItsPlaceholders) {
  OpenedDeck opened = OpenedDeck::with_slides();
  Layout built = *opened.deck.layouts[0];
  built.id = built.name = "built";
  LevelStyle first, second;
  first.bold = first.caps = true;
  second.level = 1;
  second.bullet = ParagraphBullet::of_character("-", "Arial");
  second.bullet_color = "#123456";
  second.bullet_size = BulletSize{MeasureUnit::points, 20};
  second.margin_left = 457200;
  // A negative indent hangs the first line: it begins at 457200 - 228600 = 228600, left of the
  // lines below it.
  second.indent = -228600;
  second.align = ParagraphAlign::right;
  second.space_before = TextSpacing{MeasureUnit::points, 6.5};
  second.size = 20;
  second.font = "Georgia";
  second.italic = second.caps = false;
  built.placeholders[0].levels = {first, second};
  opened.deck.layouts.push_back(built);
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_EQ(saved.deck.layouts.back()->placeholders[0].levels, built.placeholders[0].levels);
}

// The text colours that a built-in theme gives its layouts are the model's before the file holds them: what reopening
// reads back, by the same theme slot, in every theme and variant.
TEST(Layouts, HoldTheTextColoursOfTheirThemeAsTheirFileStatesThem) {
  for (const theme::CatalogTheme& entry : theme::catalog_themes()) {
    Deck deck = theme::default_deck();
    theme::apply_theme_layouts(deck, entry.id, {std::string(theme::title_layout_id)});
    for (std::uint32_t variant = 1; variant <= entry.variants.size(); ++variant) {
      // The same deck goes through the variants of a theme in turn. A text colour that restyling
      // passed over would still have the value of the variant before, and differ from what the
      // file yields under the new theme.
      theme::restyle_for_theme(deck, *theme::theme_from_catalog(entry, variant),
                               theme::MasterBackground{entry.variants[variant - 1].background});
      const OpenedDeck saved = OpenedDeck::saved_from(deck);
      for (const auto& layout : deck.layouts) {
        const Layout* read = find_by_id(saved.deck.layouts, layout->id);
        ASSERT_TRUE(read) << entry.id << " " << layout->id;
        for (const Placeholder& held : layout->placeholders) {
          const Placeholder* again = find_placeholder(read->placeholders, {held.idx, held.kind});
          // Only colours that the layout's file states for the placeholder itself are compared.
          // One that is inherited or comes from a style is skipped, and so is a placeholder that
          // is not found again.
          if (!again || again->text_color_inherited || again->text_color_by_style) continue;
          EXPECT_EQ(held.text_color, again->text_color) << entry.id << "/" << variant << " " << layout->id;
          // The slot matters as well as the value, as two slots may hold the same colour now and
          // part under the next theme.
          EXPECT_EQ(held.text_color_theme, again->text_color_theme) << entry.id << "/" << variant << " " << layout->id;
        }
      }
    }
  }
}

TEST(Layouts, ThoseOfAMasterThatANewThemeLeavesAloneKeepTheirMarkup) {
  SKIP_WITHOUT_SAMPLES();
  // The deck has several masters; the new theme takes the place of the first only, whose layouts share their names with
  // the others'.
  test::Host host = test::Host::with_package(test::read_deck("field-samples/themes.pptx"));
  host.ok("theme_apply", json::Object{{"themeId", "circuit"}});
  const auto saved = opc::Package::open(host.save()).value();
  const std::string kept(saved.get("/ppt/slideLayouts/slideLayout12.xml")->view());
  EXPECT_THAT(kept, AllOf(HasSubstr(R"(type="ctrTitle")"), HasSubstr("Click to edit Master title style")));
}

TEST(Layouts, AreCopiedFromTheSourceBuiltReusedAndDetached) {
  OpenedDeck opened = OpenedDeck::with_slides().patched(title_layout_xml, "<p:cSld", "<!-- original --><p:cSld");
  auto& layouts = opened.deck.layouts;
  // Taken before the title layout is edited, so the copy has the form that the source part still
  // has. That lets it be copied from the part, marker included.
  Layout copy = *layouts[0];
  copy.id = copy.name = "copy";
  Layout built = copy;
  built.id = built.name = "built";
  built.placeholders.clear();
  layouts[0].edit().placeholders[0].font_size = 77;
  layouts[1].edit().id = "twin";
  const std::string detached = layouts.back()->id;
  layouts.back() = copy;
  layouts.push_back(built);
  opened.slide().layout_id = "copy";
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.losses, ElementsAre("twin layouts"));
  // Overwriting the last layout detached it: its part and its relationships part both go, hence
  // two names with the same id.
  EXPECT_THAT(saved.removed, ElementsAre(HasSubstr(detached), HasSubstr(detached)));
  // The edited title layout's 77 points would read 7700 in hundredths. The copy must show the
  // marker of the source but not that later edit.
  EXPECT_THAT(saved.text("/ppt/slideLayouts/slideLayout1.xml"), AllOf(HasSubstr("original"), Not(HasSubstr("7700"))));
  ASSERT_EQ(saved.deck.layouts.size(), layouts.size());
  // Names are compared because ids change on reading: "copy" comes back as slideLayout1, after the
  // name of its part, and the slide must follow it.
  for (std::size_t i = 0; i < layouts.size(); ++i) EXPECT_EQ(saved.deck.layouts[i]->name, layouts[i]->name);
  EXPECT_EQ(saved.deck.slides[0]->layout_id, "slideLayout1");
}

TEST(Layouts, ACopyWithMovedOrFewerPlaceholdersIsCopiedAndThenPatched) {
  OpenedDeck opened = OpenedDeck::with_slides().patched(title_layout_xml, "<p:cSld", "<!-- original --><p:cSld");
  Layout copy = *opened.deck.layouts[0];
  copy.id = "copy";
  // A moved placeholder here and a missing one below are small departures from the source: the
  // part is still copied, and the difference is then patched into the copy.
  copy.placeholders[0].transform = Transform{100, 200, 300, 400, 0};
  Layout fewer = *opened.deck.layouts[0];
  fewer.id = "fewer";
  fewer.placeholders.pop_back();
  opened.deck.layouts.push_back(copy);
  opened.deck.layouts.push_back(fewer);
  const OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.losses, IsEmpty());
  EXPECT_THAT(saved.text("/ppt/slideLayouts/slideLayout1.xml"), HasSubstr("original"));
  EXPECT_THAT(saved.text("/ppt/slideLayouts/slideLayout2.xml"), HasSubstr("original"));
  const auto& layouts = saved.deck.layouts;
  EXPECT_EQ(layouts[layouts.size() - 2]->placeholders[0].transform, copy.placeholders[0].transform);
  EXPECT_EQ(layouts.back()->placeholders.size(), fewer.placeholders.size());
}

TEST(Layouts, AReusedPartStandsWhereTheNewLayoutDoes) {
  OpenedDeck opened = OpenedDeck::with_slides();
  auto& layouts = opened.deck.layouts;
  // Copies the entry and renames the copy; the original is then erased and the twin goes to the
  // end. The save can thus reuse the part, but has to move it in the order of the layouts.
  auto twin = layouts[1];
  twin.edit().id = "twin";
  layouts.erase(layouts.begin() + 1);
  layouts.push_back(std::move(twin));
  const OpenedDeck saved = opened.save();
  EXPECT_THAT(saved.losses, ElementsAre("twin layouts"));
  ASSERT_EQ(saved.deck.layouts.size(), layouts.size());
  for (std::size_t i = 0; i < layouts.size(); ++i) EXPECT_EQ(saved.deck.layouts[i]->name, layouts[i]->name);
}

TEST(Layouts, ARebuiltSubtitleDoesNotTakeTheMastersBullet) {
  // Saves a deck whose master has its bullet character replaced, and returns the title layout as
  // written. patched() replaces every occurrence, so an empty string takes that bullet from each
  // level that has it.
  const auto rebuilt_under = [](std::string_view bullet) {
    OpenedDeck opened =
        OpenedDeck::with_slides().patched("/ppt/slideMasters/master1.xml", R"(<a:buChar char="•"/>)", bullet);
    Layout& layout = opened.deck.layouts[0].edit();
    layout.hides_master_shapes = true;
    layout.placeholders[1].levels.clear();  // The level that the new deck's file gave it.
    const OpenedDeck saved = opened.save();
    EXPECT_EQ(saved.faults(), "");
    return saved.text(title_layout_xml);
  };
  // Under a bulleted master the subtitle has to switch the bullet off itself, or it would inherit
  // one; with no bullet to inherit, the element is not written.
  EXPECT_THAT(rebuilt_under(R"(<a:buChar char="-"/>)"), ContainsRegex(R"(subTitle.*indent="0"[^>]*><a:buNone/>)"));
  EXPECT_THAT(rebuilt_under(""), Not(HasSubstr("buNone")));
}

TEST(PageMasters, AreCreatedWithAThemeAndItsRelationships) {
  OpenedDeck opened = OpenedDeck::with_slides();
  // Gives the theme a relationship of its own, so that a theme copied for a page master has one to
  // bring along; below, theme2.xml must have exactly one.
  ASSERT_TRUE(opened.package.add_external_relationship(theme_xml, "urn:texture", "https://a.example/"));
  opened.deck.notes_header_footer = NotesHeaderFooter{.header = "Head", .date = FooterDate{"today", "datetime1"}};
  opened.deck.handout_master = default_master_placeholders(PrintedPage::handout, default_notes_size);
  opened.deck.handout_master->placeholders.pop_back();
  OpenedDeck saved = opened.save();
  EXPECT_EQ(saved.faults(), "");
  // The schema fixes the order of these lists: the notes and handout masters stand between the
  // slide masters and the slides.
  EXPECT_THAT(saved.text(presentation_xml),
              ContainsRegex("</p:sldMasterIdLst><p:notesMasterIdLst>.*<p:handoutMasterIdLst>.*<p:sldIdLst>"));
  EXPECT_THAT(saved.package.relationships("/ppt/theme/theme2.xml").value(), SizeIs(1));
  EXPECT_EQ(saved.deck.notes_header_footer, opened.deck.notes_header_footer);
  EXPECT_EQ(saved.deck.handout_master, opened.deck.handout_master);

  // Taking the handout master out of the model does not take its part away: the default
  // placeholders are written again, among them the slide number that pop_back had dropped.
  saved.deck.handout_master.reset();
  EXPECT_THAT(saved.save().text("/ppt/handoutMasters/handoutMaster1.xml"),
              HasSubstr(R"(<p:cNvPr id="5" name="Slide Number Placeholder 4"/>)"));
}

}  // namespace
}  // namespace korvelin::pptx
