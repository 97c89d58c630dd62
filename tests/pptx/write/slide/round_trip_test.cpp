// Every operation that changes a slide: after saving and reopening the change is there, or the save has named it.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/host.h"
#include "harness/printing.h"
#include "harness/round_trip/silent_losses.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "json/reader.h"
#include "json/writer.h"
#include "opc/package.h"
#include "support/base64.h"
#include "support/function_ref.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

// The params are the inside of a JSON object, written without its braces, so that params_of can
// wrap any of them alike. An empty string is valid and becomes {}, for operations that need no
// more than the common ids and data.
struct Edit {
  std::string_view op;
  std::string_view params;  // Beside the ids of the slide and the element, and a picture.
};

// These are macros and not constants because adjacent string literals join at compile time, which
// lets the same fragment stand alone as params or sit in the middle of a longer raw string.
#define GRADIENT \
  R"("gradient":{"angle":45,"scaled":false,"stops":[{"position":0,"color":"accent1"},{"position":100,"color":"#102030"}]})"
#define SHADOW \
  R"("effects":{"shadow":{"kind":"outer","color":"#000000","alpha":40,"blur":500,"distance":300,"direction":45}})"
#define FRAME R"("transform":{"x":10,"y":20,"width":900000,"height":700000,"rotation":0})"
// It ends without a comma, so a string that goes on after it has to begin with one.
#define FIRST_CELL R"("cell":{"row":0,"column":0})"

// Each is tried on every element; most kinds refuse most of them.
constexpr Edit element_edits[] = {
    {"element_update", R"("transform":{"x":1000,"y":2000})"},
    {"element_update", R"("transform":{"width":1200000,"height":600000,"rotation":30})"},
    {"element_update", R"("flipH":true,"lockAspect":true)"},
    {"element_update", R"("fill":"accent3")"},
    {"element_update", R"("fill":null)"},
    {"element_update", R"("patternFill":{"preset":"pct50","foreground":"#123","background":"lt1"})"},
    {"element_update", R"("line":{"color":"#FF0000","width":25400,"dash":"dash"})"},
    {"element_update", R"("line":{"color":"dk2","tail":{"kind":"oval","width":"sm","length":"lg"}})"},
    {"element_update", R"("line":{"color":null})"},
    {"element_update", SHADOW},
    {"element_update", R"("effects":null)"},
    {"element_update", R"("link":{"kind":"url","url":"https://example.org/?a&b"})"},
    {"element_update", R"("link":{"kind":"jump","jump":"last"})"},
    {"element_update", R"("text":"New <text>\n\nin three lines")"},
    {"element_update", R"("text":"")"},
    {"element_update", FIRST_CELL R"(,"text":"cell\ntext")"},
    {"text_splice", R"("at":0,"remove":0,"insert":"Typed ")"},
    {"text_splice", R"("at":1,"remove":1,"insert":"\n")"},
    {"text_format", R"("format":{"bold":true,"italic":false,"size":31})"},
    {"text_format", R"("format":{"bold":false,"underline":false,"cap":"none"})"},
    {"text_format", R"("format":{"bold":null,"size":null,"link":null})"},
    {"text_format", R"("format":{"color":"#0A0B0C","font":"Georgia","lang":"de-DE"},"range":{"start":0,"end":2})"},
    {"text_format",
     R"("format":{"colorAlpha":40,"color":"#405060","highlight":"#FFFF00","strike":true,"baseline":30,"spacing":1.5})"},
    {"text_format", R"("format":{"link":{"kind":"url","url":"https://example.org/"}},"range":{"start":1,"end":3})"},
    {"paragraph_format", R"("align":"right","anchor":"bottom")"},
    {"paragraph_format", R"("align":"left","anchor":"top")"},
    {"paragraph_format", R"("level":2,"bullet":{"kind":"number","scheme":"arabicPeriod"},"lineSpacing":1.5)"},
    {"paragraph_format", R"("align":"center","spaceAfter":{"points":6},"range":{"start":0,"end":0})"},
    {"text_body_set", R"("body":{"wrap":false,"autofit":"resize","columns":{"count":2,"spacing":100}})"},
    {"text_body_set",
     R"("body":{"wrap":true,"autofit":"none","insets":{"left":91440,"top":45720,"right":91440,"bottom":45720}})"},
    {"field_insert", R"("field":"slidenum","at":0)"},
    {"text_outline", R"("line":{"color":"#00FF00","width":12700,"dash":"solid"})"},
    {"text_effects", SHADOW},
    {"text_gradient_fill", GRADIENT},
    {"element_alt_text", R"("altText":"A \"described\"\nthing")"},
    {"element_decorative", R"("decorative":true)"},
    {"element_visibility", R"("hidden":true)"},
    {"element_lock", R"("noSelect":true)"},
    {"element_arrange", R"("to":"back")"},
    {"element_ungroup", ""},
    {"shape_fill_alpha", R"("transparency":30)"},
    {"shape_line_alpha", R"("transparency":30)"},
    {"shape_gradient_fill", GRADIENT},
    {"shape_gradient_line", GRADIENT},
    {"shape_picture_fill", ""},
    {"shape_style", R"("style":24)"},
    {"shape_geometry", R"("preset":"star5")"},
    {"picture_crop", R"("crop":{"left":0.1,"top":0,"right":0.25,"bottom":0})"},
    {"picture_transparency", R"("transparency":60)"},
    {"media_options", R"("loop":true,"mute":true,"fadeIn":250)"},
    {"media_bookmark_add", R"("time":100)"},
    {"table_cell_format", R"("anchor":"middle")"},
    {"table_cell_format", R"("fill":"#ABCDEF")"},
    {"table_cell_format", R"("borders":{"top":{"color":"#010203","width":12700,"dash":"solid"}})"},
    {"table_text_format", R"("align":"center","vertical":"vert270")"},
    {"table_row_insert", R"("index":1)"},
    {"table_column_insert", R"("index":0)"},
    {"table_cell_size", R"("rowHeights":[{"index":0,"size":700000}],"columnWidths":[{"index":0,"size":800000}])"},
    {"table_cells_merge", R"("from":{"row":0,"column":0},"to":{"row":1,"column":1})"},
    {"table_style_options", R"("lastRow":true)"},
    {"animation_add", R"("effect":"fade")"},
    {"element_remove", ""},
};

// The order matters here: host_with_every_kind applies the first seven entries, up to and
// including element_group, to fill its deck. An entry put in among them, or moved out, changes
// that deck, and the count there has to follow.
constexpr Edit slide_edits[] = {
    {"element_insert", R"("element":{"kind":"shape","preset":"ellipse","fill":"accent1","text":"one\ntwo",)" FRAME "}"},
    {"element_insert", R"("element":{"kind":"text","text":"A box",)" FRAME "}"},
    {"element_insert", R"("element":{"kind":"ink","color":"accent2","width":9000,"path":{"width":90,"height":70},)"
                       R"("points":[{"x":0,"y":0},{"x":90,"y":70}],)" FRAME "}"},
    {"table_insert", R"("rows":2,"columns":3)"},
    {"picture_insert", ""},
    {"media_insert", R"("kind":"audio")"},
    {"element_group", ""},
    {"notes_set", R"("notes":"First\n\nlast")"},
    {"slide_hide", R"("hidden":true)"},
    {"slide_hide_master_shapes", R"("hidden":true)"},
    {"slide_set_background", R"("background":"#203040")"},
    {"slide_background_gradient", GRADIENT},
    {"slide_background_picture", ""},
    {"slide_duplicate", ""},
    {"page_size_set", R"("width":9144000,"height":5143500)"},
    {"fonts_replace", R"("from":"Calibri","to":"Georgia")"},
    {"header_footer_set", R"("footer":"At the foot","number":true)"},
};

// An edit that only fits something on the fourth slide or later is therefore not tried by apply.
constexpr std::size_t slides_per_deck = 3;

// Builds one request that suits any operation by giving more members than each one needs. For an
// element edit elementIds holds just that element. For a slide edit, where the element is null, it
// holds the first and last elements of the slide, so elements a, b, c give [a, c], and a slide
// with fewer than two gives an empty list.
json::Value params_of(const Edit& edit, const json::Value& slide, const json::Value& element) {
  const json::Array& elements = slide["elements"].items();
  const json::Array ids = !element.is_null()    ? json::Array{element["id"]}
                          : elements.size() > 1 ? json::Array{elements[0]["id"], elements.back()["id"]}
                                                : json::Array{};
  const json::Object common{
      {"slideId", slide["id"]},        {"slideIds", json::Array{slide["id"]}},
      {"elementId", element["id"]},    {"elementIds", ids},
      {"groupId", element["groupId"]}, {"name", "dot.png"},
      {"poster", png_data(2, 2)},      {"data", edit.op == "media_insert" ? wav_data(1000) : png_data(2, 2)}};
  // A params string that is not well-formed stops the test at value() instead of being sent.
  return merged(common, json::parse(concat({"{", edit.params, "}"})).value());
}

// Gives how often the edit was accepted.
int apply(Host& host, const json::Value& deck, const Edit& edit) {
  // The edit is recognised by its address, not by its content. Callers must pass a reference to
  // the table entry itself, as for_each_edit does. A copy of a slide edit would be taken for an
  // element edit, while a temporary element edit is handled correctly.
  const bool is_slide_edit = std::ranges::any_of(slide_edits, [&](const Edit& known) { return &known == &edit; });
  const json::Array& slides = deck["slides"].items();
  int accepted = 0;
  // The ids come from the given snapshot and not from the live host, so the loop stays steady
  // while the edits change the slides. An id that an earlier edit has taken away is still sent,
  // and a refusal just goes uncounted.
  for (const json::Value& slide : std::span(slides).first(std::min(slides.size(), slides_per_deck))) {
    // The single null element makes the inner loop run exactly once per slide for a slide edit,
    // even when the slide is empty.
    for (const json::Value& element : is_slide_edit ? json::Array{nullptr} : slide["elements"].items()) {
      // The tables pair operations with elements they do not suit, so a refusal is no failure
      // here. Callers that need an edit to be accepted check the count.
      accepted += host.send(edit.op, params_of(edit, slide, element))["ok"] == true;
    }
  }
  return accepted;
}

// Compares the deck before the edit, the deck the host now holds and the deck reopened from the
// saved bytes. A difference passes only if the save listed it as unsaved. The first argument must
// be a snapshot from before the edit, because it shows what the edit changed.
void expect_kept_or_named(Host& host, const json::Value& first) {
  // One save supplies both the bytes and the list of what was not saved, so the two belong
  // together.
  const json::Value saved = host.ok("deck_save");
  const Bytes package = base64_decode(saved["data"].as_string().value_or("")).value();
  EXPECT_EQ(join(silent_losses(first, host.deck(), saved["unsaved"], Host::with_package(package).deck()), "\n"), "");
}

// The visitor gets references into the two tables, which apply relies on to tell slide edits from
// element edits. The trace adds the operation and its params to each failure, since one test runs
// through all of them.
void for_each_edit(FunctionRef<void(const Edit&)> visit) {
  for (const auto edits : {std::span<const Edit>(slide_edits), std::span<const Edit>(element_edits)}) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(concat({edit.op, " ", edit.params}));
      visit(edit);
    }
  }
}

// Makes a deck with a shape, a text box, ink, a table, a picture, a clip and a group, so that the
// element edits find something that accepts them. The two elements already there get text first,
// as splices and ranges such as "at 1, remove 1" need characters to act on.
Host host_with_every_kind() {
  Host host = Host::with_new_deck();
  for (const char* id : {"slide2-2", "slide2-3"}) {
    host.ok("element_update", json::Object{{"slideId", "slide2"}, {"elementId", id}, {"text", "Some words"}});
  }
  // The deck is read again for each edit, because element_group takes its ids from the elements
  // that the edits before it inserted. Each must be accepted exactly once, so a setup that goes
  // wrong shows up here by its operation.
  for (const Edit& edit : std::span(slide_edits).first(7)) EXPECT_EQ(apply(host, host.deck(), edit), 1) << edit.op;
  return host;
}

TEST(RoundTrip, EachEditOfANewDeck) {
  for_each_edit([](const Edit& edit) {
    Host host = host_with_every_kind();
    const json::Value deck = host.deck();
    // Without this check an edit that every element refuses would pass unnoticed, as nothing
    // changed and nothing was lost. The setup has already grouped the first and last elements, so
    // a second element_group is allowed to be refused.
    EXPECT_TRUE(apply(host, deck, edit) > 0 || edit.op == "element_group");
    expect_kept_or_named(host, deck);
  });
}

// Here the edits meet markup read from a package instead of a deck made in memory. The source is
// built once, and each edit opens its own host from it, so no edit sees the effect of another.
// Acceptance is not checked.
TEST(RoundTrip, EachEditOfASavedDeck) {
  const Bytes source = host_with_every_kind().save();
  for_each_edit([&](const Edit& edit) {
    Host host = Host::with_package(source);
    const json::Value deck = host.deck();
    apply(host, deck, edit);
    expect_kept_or_named(host, deck);
  });
}

TEST(RoundTrip, ARemovedClipLeavesNeitherItsTimingNorItsBytes) {
  Host host = Host::with_package(host_with_every_kind().save());
  // This temporary is no entry of slide_edits, so apply sends the removal to every element in the
  // snapshot. Picture, clip and ink all go, which is why both folders must end up empty.
  apply(host, host.deck(), {"element_remove", ""});
  const opc::Package saved = opc::Package::open(host.save()).value();
  EXPECT_FALSE(saved.get("/ppt/slides/slide1.xml")->view().contains("spTgt"));
  EXPECT_TRUE(saved.part_names("/ppt/media/").empty());
  EXPECT_TRUE(saved.part_names("/ppt/ink/").empty());
}

TEST(RoundTrip, APictureThatTookItsFrameFromTheLayoutKeepsItWhenTheLayoutTurns) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("feature-samples/ph-populated-placeholders.pptx"));
  host.ok("page_orientation_set", json::Object{{"slides", "portrait"}, {"notes", "landscape"}});
  // Read after the page has turned, so the frame expected in the reopened file is the one the host
  // shows now, not the one the sample started with.
  const json::Value picture = host.element("slide10-3");
  ASSERT_EQ(picture["kind"], "picture");
  EXPECT_EQ(Host::with_package(host.save()).element("slide10-3")["transform"], picture["transform"]);
}

TEST(RoundTrip, ABackgroundKeepsItsColoursUnderTheThemeOfAnotherMaster) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/themes.pptx"));
  host.ok("slide_apply_layout", json::Object{{"slideId", "slide11"}, {"layoutId", "slideLayout26"}});
  const json::Value gradient = host.slide("slide11")["backgroundGradient"];
  // If both gradients were null, the comparison below would pass without having tested anything.
  ASSERT_FALSE(gradient.is_null());
  EXPECT_EQ(Host::with_package(host.save()).slide("slide11")["backgroundGradient"], gradient);
}

TEST(RoundTrip, ATextKeepsItsGradientWhenItsFirstRunHasAFillOfItsOwn) {
  Host made = Host::with_new_deck();
  made.ok("element_insert",
          json::parse(R"({"slideId":"slide2","element":{"kind":"text","text":"A box",)" FRAME "}}").value());
  const Bytes source = made.save();
  for (const char* element_id : {"slide2-2", "slide2-4"}) {
    // Either format covers characters 0 to 2, so "Some words" splits into a run "So" with a fill
    // setting of its own and a run "me words" without one. The gradient is then set on the whole
    // text.
    for (const char* format : {R"({"color":"#0A0B0C"})", R"({"fillNone":true})"}) {
      SCOPED_TRACE(concat({element_id, " ", format}));
      Host host = Host::with_package(source);
      const json::Value first = host.deck();
      const json::Object element{{"slideId", "slide2"}, {"elementId", element_id}};
      host.ok("element_update", merged(element, json::Object{{"text", "Some words"}}));
      host.ok("text_format",
              merged(element, json::parse(concat({R"({"range":{"start":0,"end":2},"format":)", format, "}"})).value()));
      host.ok("text_gradient_fill", merged(element, json::parse("{" GRADIENT "}").value()));
      expect_kept_or_named(host, first);
      // The empty run that carries the gradient is no text, and is written anew with the others.
      Host reopened = Host::with_package(host.save());
      // A new baseline, so that the second check judges the splice alone and not the edits already
      // saved.
      const json::Value saved = reopened.deck();
      EXPECT_FALSE(reopened.element(element_id)["style"]["gradient"].is_null());
      // Replacing "S" by "s" changes the first run, the one with its own fill, in a text whose
      // gradient was read back from the file.
      reopened.ok("text_splice", merged(element, json::Object{{"at", 0}, {"remove", 1}, {"insert", "s"}}));
      expect_kept_or_named(reopened, saved);
    }
  }
}

TEST(RoundTrip, EachEditOfRealDecksAndThenAllTogether) {
  SKIP_WITHOUT_SAMPLES();
  for (const char* name : {"feature-samples/shp-shapes.pptx", "field-samples/SampleShow.pptx"}) {
    SCOPED_TRACE(name);
    const Bytes source = read_deck(name);
    Host all = Host::with_package(source);
    // One snapshot serves every host, as all of them are opened from the same bytes.
    const json::Value deck = all.deck();
    for_each_edit([&](const Edit& edit) {
      Host host = Host::with_package(source);
      if (apply(host, deck, edit) > 0) expect_kept_or_named(host, deck);
      // The removal stays out of the host that gathers all edits. Otherwise the package checked at
      // the end would have lost the elements that carry the other changes.
      if (edit.op != "element_remove") apply(all, deck, edit);
    });
    EXPECT_EQ(package_faults(all.save(), source), "");
  }
}

}  // namespace
}  // namespace korvelin::test
