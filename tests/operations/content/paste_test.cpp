/*
 * Tests pasting: element_paste takes whole element snapshots, with the media they refer to, checks
 * them as untrusted descriptions and answers with the copies under new ids. One group of tests
 * compares copies with their originals or with what a reopened file gives, another pins the
 * refusals, and a third pushes through odd or extreme values that must still save as a valid
 * package. Some tests send the same data to slide_paste, which words some refusals differently and
 * can take elements that element_paste refuses. The closing test runs both over the sample decks,
 * predicting the refusals with refusal_of_pasting.
 */
#include <gmock/gmock.h>

#include "drawingml/geometry/presets.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "operations/checks/value_domains.h"
#include "operations/slide_fixture.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::StartsWith;

class ElementPaste : public SlideFixture {
 protected:
  // Media defaults to null, which suits snapshots whose media the document already holds. Bytes
  // that come from elsewhere are passed as a list made with item, each under the mediaId by which
  // the snapshots refer to it.
  Value request(Array elements, const Value& media = nullptr) const {
    return on(nullptr, Object{{"elements", std::move(elements)}, {"media", media}});
  }
  Value paste(Array elements, const Value& media = nullptr) {
    return host.ok("element_paste", request(std::move(elements), media))["elements"];
  }
  static Value item(std::string_view id, const std::string& data) { return Object{{"mediaId", id}, {"data", data}}; }
};

// The element with the id of another, and the shapes of a diagram's drawing, which are named after it, renamed too.
json::Value renamed(json::Value element, const json::Value& id) {
  // The old id is copied out because element is overwritten on the next line, and a view into it
  // would be left dangling.
  const std::string old_id(*element["id"].as_string());
  element = merged(std::move(element), json::Object{{"id", id}});
  if (!element.find("shapes")) return element;
  if (json::Array* shapes = (*element.as_object())["shapes"].as_array()) {
    for (json::Value& shape : *shapes) {
      // What follows the diagram's id is kept: with slide2-4 as the old id, slide2-4-5 leaves -5,
      // which is put after the new id.
      const std::string_view own = *shape["id"].as_string();
      shape = merged(shape, json::Object{{"id", std::string(*id.as_string()).append(own.substr(old_id.size()))}});
    }
  }
  return element;
}

TEST_F(ElementPaste, CopiesEqualTheirOriginalsButForTheId) {
  const auto shape = add(R"({"text":"ab","fill":"accent2"})");
  // The elements are loaded with as many sorts of member as possible, from line ends and effects
  // to merged cells, because a member that the paste lost would show up only if the original has
  // it.
  run("element_update", shape, R"({"line":{"tail":{"kind":"oval","width":"sm","length":"lg"}},"flipV":true,
      "link":{"kind":"jump","jump":"next"},"effects":{"glow":{"color":"dk2","alpha":4,"radius":5}}})");
  run("text_format", shape, R"({"format":{"italic":true,"size":11.5}})");
  const auto table = add_table(2, 2);
  run("table_cells_merge", table, R"({"from":{"row":0,"column":0},"to":{"row":0,"column":1}})");
  run("table_cell_format", table, R"({"fill":null,"borders":{"top":{"color":null,"width":1,"dash":"dot"}}})");
  run("table_cell_size", table, R"({"rowHeights":[{"index":0,"size":0}]})");
  run("table_text_format", table, R"({"align":"right","vertical":"vert"})");

  // No media is sent along, though the sound needs some: the document already holds it.
  for (const auto& id :
       {shape, table, add_sound(5), added("chart_insert"), added("smartart_insert"), added("equation_insert")}) {
    const auto original = element(id);
    const auto copy = paste({original})[0];
    EXPECT_NE(copy["id"], id);
    // With the id put back, the whole copy is compared, so a member that is lost, added or rounded
    // on the way fails the test.
    EXPECT_EQ(renamed(copy, id), original);
  }
}

// The diagram with its first shape changed.
json::Value with_first_shape(json::Value diagram, const json::Value& members) {
  // The diagram is taken by value, so the caller's stays untouched for the next row. It must have
  // at least one shape.
  json::Value& first = (*(*diagram.as_object())["shapes"].as_array())[0];
  first = merged(first, members);
  return diagram;
}

TEST_F(ElementPaste, TheShapesOfADiagramTakeOnlyPresetsThatAShapeTakes) {
  const Value diagram = element(added("smartart_insert"));
  // The shapes inside a diagram meet the same preset rules as free ones: an unknown name, custom
  // geometry and a connector are not found, and a stroke-only preset takes no fill.
  const std::pair<std::string_view, std::string_view> faults[] = {
      {R"({"preset":"noSuch"})", "preset-not-found: no shape preset noSuch"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L100 0 L100 100 Z"}]})",
       "preset-not-found: no shape preset custGeom"},
      {R"({"preset":"bentConnector4"})", "preset-not-found: no shape preset bentConnector4"},
      {R"({"preset":"line","fill":"#102030"})", "fill-not-applicable: line is stroke-only"},
  };
  for (const auto& [members, refusal] : faults) {
    EXPECT_EQ(host.refusal("element_paste", request({with_first_shape(diagram, parsed(members))})), refusal) << members;
  }

  // The preset flowChartData is accepted but must be written under the name that the file format
  // knows, flowChartInputOutput. The drawing parts are joined into one string so that the search
  // does not depend on which of them holds the shape.
  paste({with_first_shape(diagram, parsed(R"({"preset":"flowChartData"})"))});
  const Bytes saved = host.save();
  const auto package = opc::Package::open(saved).value();
  std::string drawings;
  for (const auto name : package.part_names("/ppt/diagrams/drawing")) drawings += package.get(name)->view();
  EXPECT_NE(drawings.find(R"(prst="flowChartInputOutput")"), std::string::npos);
  EXPECT_EQ(drawings.find(R"(prst="flowChartData")"), std::string::npos);
  EXPECT_EQ(package_faults(saved), "");
}

TEST_F(ElementPaste, APlaceholderBecomesFreeTextThatKeepsItsLook) {
  run("element_update", title, R"({"text":"ab"})");
  run("text_body_set", R"({"elementIds":["slide2-2"],"body":{"wrap":false}})"_json);
  // The range covers just the b of "ab", which splits the text into two runs with sizes of their
  // own.
  const auto original = edit("text_format", title, R"({"format":{"size":9},"range":{"start":1,"end":2}})");
  const auto copy = paste({original})[0];
  const auto& style = original["style"];
  // A free text has no placeholder style to fall back on, so font, colour and size are written
  // into each run: the a takes the size of the style, the b keeps its 9. The copy's own style is
  // back at 18, which without the explicit sizes would change how the a looks.
  const Object look{{"font", style["fontFamily"]}, {"color", style["color"]}};
  EXPECT_EQ(copy["runs"], (Array{merged(look, Object{{"text", "a"}, {"size", style["fontSize"]}}),
                                 merged(look, Object{{"text", "b"}, {"size", 9.0}})}));
  // The body with wrap off and the placeholder index are not carried over, and their keys must be
  // absent.
  EXPECT_EQ(pick(copy, {"placeholder", "placeholderIdx", "inherited", "body"}),
            R"({"placeholder":null,"inherited":false})"_json);
  EXPECT_EQ(copy["style"]["fontSize"], 18.0);
}

TEST_F(ElementPaste, GroupsGetNewIdsAndAGroupOfOneDissolves) {
  const auto pasted = paste({spec(R"({"groupId":"a"})"), spec(R"({"groupId":"b"})"), spec(R"({"groupId":"a"})")});
  Array ids;
  for (const auto& copy : pasted.items()) ids.push_back(Array{copy["id"], copy["groupId"]});
  // Both members of group a get the same new group id, numbered from the same count as the
  // elements, so 5 falls between 4 and 6. Group b would have a single member, so its element comes
  // back with a null group.
  EXPECT_EQ(Value(ids), R"([["slide2-4","slide2-g5"],["slide2-6",null],["slide2-7","slide2-g5"]])"_json);
}

TEST_F(ElementPaste, MediaTravelWithTheElementsAndAreStoredOnce) {
  const auto held = element(add_picture(gif_data(4, 3)))["mediaId"];
  const auto video = spec(R"({"kind":"picture","mediaId":"poster","media":{"kind":"video","mediaId":"clip"}})");
  // The clip is looked at before the poster: it is refused for its format although the poster is
  // missing as well. Once the clip is right, the missing poster is reported.
  EXPECT_EQ(host.refusal("element_paste", request({video}, Array{item("clip", gif_data(1, 1))})),
            "media-format-unknown: clip: not an mp4 or mov video");
  EXPECT_EQ(host.refusal("element_paste", request({video}, Array{item("clip", mp4_data())})),
            "media-not-found: the document holds no media of a package: poster");
  // A part name proves nothing by itself. The document has no image2, and the item that was sent
  // goes by another id.
  EXPECT_EQ(host.refusal("element_paste", request({spec(R"({"pictureFill":{"mediaId":"/ppt/media/image2.gif"}})")},
                                                  Array{item("other", gif_data(1, 1))})),
            "media-not-found: the document holds no media of a package: /ppt/media/image2.gif");

  // One item may not serve as both clip and poster, since mp4 bytes are no picture.
  const auto own_poster = spec(R"({"kind":"picture","mediaId":"clip","media":{"kind":"video","mediaId":"clip"}})");
  EXPECT_THAT(host.refusal("element_paste", request({own_poster}, Array{item("clip", mp4_data())})),
              StartsWith("picture-format-unknown: clip"));

  const auto copy = paste({video}, Array{item("poster", gif_data(4, 3)), item("clip", mp4_data())})[0];
  // The poster has the same bytes as the picture already on the slide, so the copy points to that
  // stored part and no second one is made.
  EXPECT_EQ(copy["mediaId"], held);
  EXPECT_EQ(copy["media"]["mediaId"], "/ppt/media/media2.mp4");
}

TEST_F(ElementPaste, RefusesWhatAFileCouldNotHold) {
  // The rows give just the start of the expected sentence. Limits are approached from outside: a
  // volume of 100001, a contrast of -101, a left and right crop of 0.6 and 0.4 that leave nothing
  // to see, or a span of 2 in a table with one column. A path must start with an absolute move,
  // separate its parts by spaces alone and stay within the coordinate range, with plain decimals.
  const std::pair<std::string_view, std::string_view> faults[] = {
      {R"({"fillTheme":{"slot":"dk1","ops":[{"op":"a b","value":1}]}})", "fillTheme and lineTheme must name"},
      {R"({"lineTheme":{"slot":"dk1","scheme":"dk1"}})", "fillTheme and lineTheme must name"},
      {R"({"text":"a","runs":[{"text":"a","colorTheme":{"slot":"dk1","ops":[["<",1]]}}]})", "runs must be fragments"},
      {R"({"text":"ab","runs":[{"text":"a"}]})", "runs must be fragments"},
      {R"({"text":"a","runs":[{"text":"a","bold":null}]})", "runs must be fragments"},
      {R"({"pictureFill":{"mediaId":"m","tile":[0,0,1,1,"both","tl"]}})", "pictureFill must carry"},
      {R"({"pictureFill":{"mediaId":"m","duotone":["red","dk1"]}})", "pictureFill must carry"},
      {R"({"kind":"picture","mediaId":"m","recolor":{"colorChange":{"from":"x","to":"dk1"}}})", "recolor must name"},
      {R"({"kind":"picture","mediaId":"m","media":{"kind":"video","mediaId":"v","volume":100001}})",
       "media.volume must"},
      {R"({"transform":{"x":0,"y":0,"width":-1,"height":1,"rotation":0}})", "width and height must be positive"},
      {R"({"line":{"color":"dk1"}})", "line of a snapshot must carry color, width and dash"},
      {R"({"kind":"text","placeholder":"picture"})", "style of a placeholder must name"},
      {R"({"effects":{"glow":null}})", "glow must be an object"},
      {R"({"kind":"table","columns":[1828800],"rows":[{"height":914400,"cells":[{"text":"","gridSpan":2}]}]})",
       "gridSpan and rowSpan must be whole numbers from 2 within the grid"},
      {R"({"kind":"table","columns":[5],"rows":[{"height":914400,"cells":[{"text":""}]}],"firstRow":true,"bandRow":true})",
       "table columns and rows must add up to its transform"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L100 0","fill":null}]})",
       "invalid type: unit value, expected a boolean"},
      {R"({"preset":"custGeom","paths":[]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":""}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L100 0"},{"d":" "}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0L100 0L100 100Z"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0,0 L100,0 Z"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"m0 0 l100 0 z"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L100 0 Z;"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L100"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L1e2 0"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L3000000 0"}]})", "paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M 1e999 <"}]})", "paths must be a list of { d }"},
      {R"({"text":"a","runs":[{"text":"a","baseline":1e9}]})", "runs must be fragments"},
      {R"({"pictureFill":{"mediaId":"m","tile":[0,0,-50,10,"x","tl"]}})", "pictureFill must carry"},
      {R"({"pictureFill":{"mediaId":"m","tile":[0,0,10,0,"x","tl"]}})", "pictureFill must carry"},
      {R"({"gradient":{"angle":1e300,"scaled":true,"stops":[{"position":0,"color":"#abc"}]}})", "gradient must name"},
      {R"({"lineGradient":{"angle":-1e300,"scaled":true,"stops":[{"position":0,"color":"#abc"}]}})",
       "lineGradient must name"},
      {R"({"kind":"picture","mediaId":"m","recolor":{"brightness":100.5}})", "recolor must name"},
      {R"({"kind":"picture","mediaId":"m","recolor":{"contrast":-101}})", "recolor must name"},
      {R"({"kind":"picture","mediaId":"m","crop":{"left":0.6,"top":0,"right":0.4,"bottom":0}})",
       "crop must leave a visible part of the picture"},
      {R"({"kind":"picture","mediaId":"m","crop":{"left":0,"top":1,"right":0,"bottom":0}})",
       "crop must leave a visible part of the picture"},
  };
  for (const auto& [members, sentence] : faults) {
    // A valid element goes first, so a fault in a later one has to refuse the request as a whole.
    // The item m is sent with each row, so rows that use it fail for their own fault and not for
    // missing media.
    EXPECT_THAT(host.refusal("element_paste", request({spec("{}"), spec(members)}, Array{item("m", gif_data(1, 1))})),
                StartsWith("invalid-element: " + std::string(sentence)));
  }
}

TEST_F(ElementPaste, AnOutlineIsTakenAsTheFileGivesItBack) {
  // Spacing is free where the parts are separable: a tab, double spaces and a gap after the
  // command letter are all accepted and evened out. Coordinates keep three decimals, so 100.0004
  // becomes 100 and -0.0005 becomes -0.001.
  const auto copy = paste({spec(R"({"preset":"custGeom","text":"kept","paths":[
      {"d":" M 0\t0  L100.0004 0 Q 50 50 -0.0005 100 C1 2 3 4 5 6 Z ","stroke":false},{"d":"M10 10 Z","fill":false}]})")})
      [0];
  EXPECT_EQ(
      copy["paths"],
      R"([{"d":"M0 0 L100 0 Q50 50 -0.001 100 C1 2 3 4 5 6 Z","stroke":false},{"d":"M10 10 Z","fill":false}])"_json);
  // The normalised outline must be exactly what the saved file gives back, or the copy would
  // change its form on reopening.
  const auto reopened = Host::with_package(host.save()).element(*copy["id"].as_string());
  EXPECT_EQ(reopened["paths"], copy["paths"]);
  EXPECT_EQ(reopened["text"], "kept");
}

TEST_F(ElementPaste, APatternTakesThePlaceOfTheOtherFillsAsTheFileGivesItBack) {
  // The snapshot claims a fill, an alpha, a gradient and a pattern at once. The pattern wins: fill
  // becomes null, and the alpha and the gradient are dropped.
  const auto copy = paste({spec(R"({"fill":"accent1","fillAlpha":40,"gradient":{"angle":90,"scaled":true,"stops":[
      {"position":0,"color":"#FF0000"},{"position":100,"color":"#0000FF"}]},
      "patternFill":{"preset":"dkDnDiag","foreground":"accent1","background":"lt2"}})")})[0];
  EXPECT_EQ(pick(copy, {"fill", "fillAlpha", "gradient"}), R"({"fill":null})"_json);
  EXPECT_EQ(copy["patternFill"]["preset"], "dkDnDiag");
  // Had the paste kept the other fills, the copy on screen would differ from the one in the saved
  // file.
  const auto reopened = Host::with_package(host.save()).element(*copy["id"].as_string());
  EXPECT_EQ(pick(reopened, {"fill", "fillAlpha", "gradient"}), pick(copy, {"fill", "fillAlpha", "gradient"}));
}

TEST_F(ElementPaste, TakesWhatAFileMayHoldThoughNoRequestCouldAskForIt) {
  // The list below holds views, so this text needs a variable that outlives them.
  const std::string long_link = R"({"link":{"kind":"url","url":")" + std::string(3000, 'a') + R"("}})";
  // These lie on the other side of limits tested in RefusesWhatAFileCouldNotHold. A size of 0
  // passes where -1 does not, and a tile scale of 1e-9 passes where 0 does not. Negative crops are
  // fine while something stays visible: -1 and 1.5 add up to 0.5, and 0.5 and 0.4 to 0.9, both
  // below 1.
  const std::string_view oddities[] = {
      R"({"transform":{"x":0,"y":0,"width":0,"height":0,"rotation":0}})",
      R"({"text":"a","runs":[{"text":"a","lang":"x-none","font":"","baseline":150}]})",
      R"({"kind":"text","paragraphs":[{"bullet":{"kind":"char","char":""}}]})",
      R"({"pictureFill":{"mediaId":"m","tile":[-5,0,1e-9,50,"x","tl"]}})",
      R"({"kind":"picture","mediaId":"m","crop":{"left":-1,"top":0.5,"right":1.5,"bottom":0.4},
          "recolor":{"brightness":-100,"contrast":100}})",
      R"({"kind":"table","columns":[1828800],"firstRow":true,"bandRow":true,
          "rows":[{"height":914400,"cells":[{"text":""}]},{"height":1,"cells":[{"text":""}]}]})",
      long_link,
  };
  for (const auto members : oddities) paste({spec(members)}, Array{item("m", gif_data(1, 1))});
  // The slide now holds all of these oddities, so pasting it whole puts them through slide_paste
  // as well.
  host.ok("slide_paste", Object{{"slides", Array{slide()}}});
}

// Stored copies may give a member as the array of its own members, which holds no theme reference: it reads as the
// object that it stands for, or not at all.
TEST_F(ElementPaste, AMemberGivenAsAnArrayReadsAsItsObject) {
  const Value picture = element(add_picture());
  const Value shape = element(add());
  const Value chart = element(added("chart_insert"));
  const Value& media = picture["mediaId"];
  // Swaps the chart's series for the single one given and keeps the rest of the chart, so that a
  // row differs from a working snapshot in this member alone.
  const auto with_series = [&](const Value& series) {
    return Object{{"chart", merged(chart["chart"], Object{{"series", Array{series}}})}};
  };
  const Value table = element(add_table(1, 1));
  const auto with_borders = [&](const Value& borders) {
    // The rows are copied before the first cell is changed, which leaves table fit for use as the
    // original.
    Value rows = table["rows"];
    Value& cell = (*(*(*rows.as_array())[0].as_object())["cells"].as_array())[0];
    cell = merged(cell, Object{{"borders", borders}});
    return Object{{"rows", rows}};
  };
  const Value line = R"({"color":"#000000","width":12700,"dash":"solid"})"_json;
  struct Row {
    // A reference to one of the snapshots above, which therefore have to outlive the rows.
    const Value& element;
    Value array;
    Value object;  // Or the refusal of slide_paste, which element_paste shares where it checks the member first.
  };
  // Members are matched by position, and places at the end may be left off: in recolor, false and
  // null give no key, and the fourth place is contrast. One place too many is refused, as with six
  // for the five of recolor. In pictureFill the media comes first and the duotone sixth.
  const Row rows[] = {
      {picture, R"({"recolor":[false,null,null,20.0]})"_json, R"({"recolor":{"contrast":20.0}})"_json},
      {picture, R"({"recolor":[true,["#000000","#FFFFFF"],10]})"_json,
       R"({"recolor":{"grayscale":true,"duotone":["#000000","#FFFFFF"],"brightness":10}})"_json},
      {picture, R"({"recolor":[false,null,null,null,null,null]})"_json,
       "invalid-params: not a slide snapshot: invalid length 6, expected 5 elements in sequence"},
      {shape, Object{{"pictureFill", Array{media, nullptr, nullptr, nullptr, nullptr, Array{"#000000", "#FFFFFF"}}}},
       Object{{"pictureFill", Object{{"mediaId", media}, {"duotone", Array{"#000000", "#FFFFFF"}}}}}},
      {shape, Object{{"pictureFill", Array{media, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}},
       concat({"invalid-element: ", picture_fill_fault()})},
      {shape, R"({"patternFill":["pct5","#000000","#FFFFFF",40]})"_json,
       R"({"patternFill":{"preset":"pct5","foreground":"#000000","background":"#FFFFFF","foregroundAlpha":40}})"_json},
      {shape, R"({"patternFill":["pct5","#000000","#FFFFFF",40,null,null]})"_json,
       "invalid-element: patternFill must be null or { preset, foreground, background, foregroundAlpha?, "
       "backgroundAlpha? } with a preset from ST_PresetPatternVal, colours as fill takes them and whole percents "
       "0…100"},
      {shape, R"({"gradient":{"angle":0,"scaled":false,"stops":[[0,"#000000",40],[100,"#FFFFFF"]]}})"_json,
       R"({"gradient":{"angle":0,"scaled":false,"stops":[{"position":0,"color":"#000000","alpha":40},
           {"position":100,"color":"#FFFFFF"}]}})"_json},
      // The effects of a snapshot are checked as a request's, member by member.
      {shape, R"({"effects":{"shadow":["outer",null,"#000000",40,5,3,90]}})"_json,
       "invalid-element: shadow must be an object"},
      // The checks of a table take its cells' borders as objects alone.
      {table, with_borders(Array{line, nullptr, line}),
       "invalid-element: borders must name sides (left, right, top, bottom, diagonalDown, diagonalUp) with a color, "
       "a width in EMU from 1 to 20116800 and a dash (solid, dot, dash, lgDash, dashDot, lgDashDot, lgDashDotDot, "
       "sysDash, sysDot, sysDashDot, sysDashDotDot)"},
      {chart, with_series(R"(["S",null,[1,2]])"_json), with_series(R"({"name":"S","values":[1,2]})"_json)},
      {chart, with_series(R"(["S",null,[1,2],[],[],true])"_json),
       with_series(R"({"name":"S","values":[1,2],"noLine":true})"_json)},
  };
  const auto in_slide = [&](const Value& element) {
    // The current slide's snapshot with its elements replaced by the one under test, so
    // slide_paste has nothing else to object to.
    return Object{{"slides", Array{merged(slide(), Object{{"elements", Array{element}}})}}};
  };
  const auto slide_paste = [&](const Value& element) {
    return host.ok("slide_paste", in_slide(element))["slides"][0]["elements"][0];
  };
  for (const auto& [original, array, object] : rows) {
    // Each row patches a single member, so its first key is the one to compare.
    const std::string_view key = array.as_object()->begin()->key;
    if (object.is_string()) {
      EXPECT_EQ(host.refusal("slide_paste", in_slide(merged(original, array))), object) << array;
      // The two operations may differ here: element_paste can accept the element, but then it must
      // have dropped the unreadable member. If it refuses, code and reason have to be the same as
      // those of slide_paste.
      const Value answer = host.send("element_paste", request({merged(original, array)}));
      if (answer["ok"] == true) {
        EXPECT_EQ(answer["elements"][0].find(key), nullptr) << array;
      } else {
        EXPECT_EQ(concat({*answer["code"].as_string(), ": ", *answer["reason"].as_string()}), object) << array;
      }
      continue;
    }
    const Value by_array = paste({merged(original, array)})[0];
    // If both forms lost the member, the comparisons below would find two nulls equal, so its
    // presence is settled first.
    ASSERT_NE(by_array.find(key), nullptr) << array;
    EXPECT_EQ(by_array[key], paste({merged(original, object)})[0][key]) << array;
    EXPECT_EQ(slide_paste(merged(original, array))[key], slide_paste(merged(original, object))[key]) << array;
  }
}

TEST_F(ElementPaste, APlaceholderUnderAGradientHandsOnItsFirstColourResolved) {
  run("element_update", title, R"({"text":"a"})");
  const auto original = edit("text_gradient_fill", title, R"({"gradient":{"angle":0,"scaled":true,
      "stops":[{"position":0,"color":"accent1"},{"position":100,"color":"dk1"}]}})");
  // A run of free text gets a single colour, taken from the first stop. It is the colour that
  // accent1 stands for in the theme, not the name of the slot.
  EXPECT_EQ(paste({original})[0]["runs"][0]["color"], host.deck()["theme"]["colors"]["accent1"]);
}

// As a file of them would: copies taken under another theme show this one's colours and fonts where they follow it.
TEST_F(ElementPaste, ColoursAndFontsThatFollowTheThemeTakeThoseOfThisDeck) {
  const auto chart = added("chart_insert");
  // The snapshot is taken before the theme changes, so it plays the part of a copy made under
  // another theme.
  const Value original = element(chart);
  host.ok("theme_apply", R"({"themeId":"harbor"})"_json);
  // The literal black and the font Old are stale on purpose. Where a theme reference stands beside
  // them, it decides, and the paste must replace the value.
  const auto copies = paste({original, spec(R"({"text":"a","fill":"#000000","fillTheme":{"slot":"accent2"},
      "line":{"color":"#000000","width":9525,"dash":"solid"},"lineTheme":{"slot":"dk2"},
      "runs":[{"text":"a","color":"#000000","colorTheme":{"slot":"accent1"},"font":"Old","fontTheme":"minor"}]})")});
  EXPECT_EQ(copies[0]["chart"], element(chart)["chart"]);
  // Without a difference from the snapshot, the equality above would not show that the paste
  // recoloured anything.
  EXPECT_NE(copies[0]["chart"], original["chart"]);
  const Value colors = host.deck()["theme"]["colors"];
  EXPECT_EQ(Array({copies[1]["fill"], copies[1]["line"]["color"], copies[1]["runs"][0]["color"]}),
            Array({colors["accent2"], colors["dk2"], colors["accent1"]}));
  EXPECT_EQ(copies[1]["runs"][0]["font"], host.deck()["theme"]["fonts"]["minor"]);
}

TEST_F(ElementPaste, TheExtremesThatItAcceptsSaveAsAValidFile) {
  SKIP_WITHOUT_SAMPLES();
  // The paste takes these values although many are far beyond what the file format can express, so
  // it is up to saving to write something valid for them. Some sit right at a limit: an angle of
  // -35791 degrees, in the format's units of a 60000th, is the last whole degree to fit in 32
  // bits, and 2147483.647 is the largest 32-bit integer over a thousand.
  const std::string_view extremes[] = {
      R"({"fill":"#000000","fillTheme":{"slot":"tx1","ops":[["inv",0],["inv",7]]}})",
      R"({"fill":"#000000","fillTheme":{"slot":"dk1","ops":[["shade",200000],["hue",-5],["hueMod",-1]]}})",
      R"({"pictureFill":{"mediaId":"m","crop":[1e300,0,0,0],"tile":[9223372036854775807,0,1e300,1e-9,"x","b"]}})",
      R"({"gradient":{"angle":-35791,"scaled":true,"stops":[{"position":0,"color":"#abc"}]}})",
      R"({"transform":{"x":0,"y":0,"width":1,"height":1,"rotation":1e300},"textRect":[1e300,0,-1,0]})",
      R"({"preset":"custGeom","paths":[{"d":"M 2147483.647 -2147483.647 Z"}]})",
      R"({"kind":"text","preset":"no such","text":"a","runs":[{"text":"a","field":"\u0001"}],
          "paragraphs":[{"bullet":{"kind":"number","scheme":"odd"},"marginLeft":-1,"indent":99999999999,
                         "tabs":[{"position":99999999999}]}]})",
      R"({"kind":"picture","mediaId":"m","crop":{"left":0.999,"top":0,"right":0,"bottom":-1e300},"recolor":{"brightness":99}})",
      R"({"kind":"table","columns":[1828800],"firstRow":true,"bandRow":true,"style":"no GUID",
          "rows":[{"height":914400,"cells":[{"text":"","insets":[-1,0,99999999999,0]}]}]})",
  };
  for (const auto members : extremes) paste({spec(members)}, Array{item("m", png_data(1, 1))});
  // One column takes the largest coordinate that the format allows, so the table as a whole is
  // wider than that.
  run("table_cell_size", add_table(1, 2), R"({"columnWidths":[{"index":0,"size":27273042316900}]})");
  EXPECT_EQ(package_faults(host.save()), "");
}

// A file may hold a shape under a preset that no request may name, or text on a preset drawn as a stroke alone; a
// paste refuses those as an insert does. Every other element of a file pastes.
std::string refusal_of_pasting(const Value& element) {
  // An element without a preset is treated like custom geometry. For that, and for kinds other
  // than shape, the answer is an empty string, which stands for a paste that succeeds.
  const std::string preset(element["preset"].as_string().value_or("custGeom"));
  if (element["kind"] != "shape" || preset == "custGeom") return "";
  const auto found = drawingml::find_shape_preset(preset);
  if (!found) return "preset-not-found";
  if (!found->stroke_only) return "";
  // The fill is asked about before the text, in the order of the operation's own checks: a
  // stroke-only shape with both is refused for its fill. A missing text counts as empty.
  if (!element["fill"].is_null()) return "fill-not-applicable";
  return element["text"].as_string().value_or("").empty() ? "" : "text-not-applicable";
}

TEST(ElementPasteSamples, EveryElementOfTheSampleDecksPastes) {
  SKIP_WITHOUT_SAMPLES();
  for (const auto& name : sample_decks()) {
    // Each deck gets a host of its own. The loops run over the answer to open, so the copies
    // pasted into the slides are not visited themselves.
    Host host;
    const auto opened = host.open(read_deck(name));
    for (const auto& slide : opened["deck"]["slides"].items()) {
      for (const auto& element : slide["elements"].items()) {
        const auto answer = host.send("element_paste", Object{{"slideId", slide["id"]}, {"elements", Array{element}}});
        const std::string refusal = refusal_of_pasting(element);
        EXPECT_EQ(answer["ok"], refusal.empty()) << name << ' ' << element["id"] << ' ' << answer["reason"];
        if (!refusal.empty()) {
          EXPECT_EQ(answer["code"], refusal) << name << ' ' << element["id"];
        }
      }
      // The whole slide has to paste even where element_paste has just refused one of its
      // elements.
      host.ok("slide_paste", Object{{"slides", Array{slide}}});
    }
  }
}

}  // namespace
}  // namespace korvelin::test
