/*
 * Builds small decks with one chart in a slide's frame, reads them and compares the resulting JSON
 * and warnings. The helpers write the cached data of a chart as markup, and ChartDeck wraps that
 * in a chart part related to a slide, then reads the deck anew for each question asked of it.
 * Expected values often come from defaults or from arithmetic on the caches, not straight from the
 * markup.
 */
#include "json/reader.h"
#include "reading.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

// The declared count is the number of points passed and indices start at 0. A test that needs a
// count without points writes its markup by hand.
std::string cache(std::string_view element, std::string_view kind, std::initializer_list<std::string_view> points) {
  std::string markup = fmt::format(R"(<{}><{}><ptCount val="{}"/>)", element, kind, points.size());
  for (int index = 0; const std::string_view point : points)
    markup += fmt::format(R"(<pt idx="{}"><v>{}</v></pt>)", index++, point);
  return markup + fmt::format("</{}></{}>", kind, element);
}

// The categories stay A and B however many values there are, so a third value has no category
// name.
std::string series(std::initializer_list<std::string_view> values, std::string_view more = "") {
  return concat({"<ser>", cache("tx", "strCache", {"Sales"}), cache("cat", "strCache", {"A", "B"}),
                 cache("val", "numCache", values), more, "</ser>"});
}

struct ChartDeck : DeckBuilder {
  static constexpr std::string_view part = "/ppt/charts/chart1.xml";

  explicit ChartDeck(std::string_view plot_area, std::string_view in_chart = "", std::string_view in_space = "") {
    // The frame names relationship rId2, so the chart has to be the part that gets this id on the
    // new slide.
    add_part(add_slide(graphic_frame(xml::uri_of(xml::Ns::c), R"(<chart r:id="rId2"/>)")),
             {part, "chart",
              fmt::format(R"(<chartSpace xmlns="{}"{}>{}<chart>{}<plotArea>{}</plotArea></chart></chartSpace>)",
                          xml::uri_of(xml::Ns::c), bind(xml::Ns::a), in_space, in_chart, plot_area)});
  }

  json::Value element() { return Reading(*this).element(); }
  json::Value chart() { return element()["chart"]; }
};

// The area names axis 2, so its 900 leaves the main range at -50 to 100, stepped by the unit of 50
// on axis 1. The line shares axis 1 with the bars and so has null for an axis. A delete element
// without a value counts as true.
TEST(ReadCharts, LayersShareTheMainAxisUnlessTheyNameAnother) {
  ChartDeck deck(
      R"(<barChart><grouping val="stacked"/><overlap val="100%"/><axId val="1"/>)" + series({"10", "20"}) +
      series({"30", "-10"}) + "</barChart>" + R"(<lineChart><axId val="1"/>)" + series({"45"}) +
      R"(</lineChart><pieChart/><areaChart><axId val="2"/>)" + series({"900"}) +
      R"(<dLbls><showVal val="1"/></dLbls></areaChart><valAx><axId val="2"/><scaling><max val="1000"/></scaling><delete/></valAx>)"
      R"(<valAx><axId val="1"/><majorUnit val="50"/><majorGridlines><spPr><a:ln w="7">)" +
      solid("accent2") + "</a:ln></spPr></majorGridlines></valAx>");
  EXPECT_THAT(deck.chart(),
              Fits(R"({"kind":"column","grouping":"stacked","overlap":100,"gap":150,"categories":["A","B"],"title":null,
      "axis":{"min":-50,"max":100,"unit":50},"gridlines":true,"gridWidth":7,"gridColor":"#ED7D31","gridTheme":{"slot":"accent2"},
      "combo":[{"kind":"line","axis":null,"series":[{"noMarkers":true}]},
               {"kind":"area","axis":{"max":1000,"deleted":true},"series":[{"words":["900"]}]}]})"_json));
}

// The x is no number, so the shares are 1 / (1 + 3) = 25% and 3 / 4 = 75%, and the third label is
// null. Colours vary by slice, hence three palette entries for one series.
TEST(ReadCharts, SlicesGetComposedLabelsAndColoursOfTheirOwn) {
  ChartDeck deck(
      "<doughnutChart><varyColors/>" +
          series({"1", "3", "x"},
                 R"(<dPt><idx val="1"/><spPr>)" + solid("accent4") + R"(</spPr></dPt><explosion val="5"/>)") +
          R"(<dLbls><showCatName val="1"/><showPercent val="1"/><separator>; </separator></dLbls></doughnutChart>)",
      "", R"(<style val="9"/>)");
  EXPECT_THAT(
      deck.chart(),
      Fits(R"({"kind":"doughnut","hole":10,"title":"Sales","labels":true,"palette":["#616161","#B3B3B3","#818181"],
      "series":[{"values":[1,3,null],"points":[null,"#FFC000",null],"words":["A; 25%","B; 75%",null]}]})"_json));
  EXPECT_EQ(Reading(deck).warnings, Lines{"approximated slide1: chart-exploded-slice Frame"});
}

// A single series lends its name to the title, as Sales does for the doughnut, unless the
// automatic title is deleted. A format linked to the source is dropped, so the label is 1 and not
// 1.0.
TEST(ReadCharts, SwitchesTakeTrueAsWellAsOne) {
  ChartDeck deck("<barChart>" + series({"1", "2"}) +
                     R"(<dLbls><numFmt formatCode="0.0" sourceLinked="true"/><showVal val="true"/></dLbls></barChart>)",
                 R"(<autoTitleDeleted val="true"/>)");
  EXPECT_THAT(deck.chart(),
              Fits(R"({"title":null,"labels":true,"labelFormat":null,"series":[{"words":["1","2"]}]})"_json));
}

// Text cannot place a point, so a and b become positions 1 and 2. The side of each axis decides
// its role: bottom gives xAxis, left gives axis.
TEST(ReadCharts, AScatterChartHasTwoValueAxes) {
  ChartDeck deck(
      "<scatterChart><ser>" + cache("xVal", "strCache", {"a", "b"}) + cache("yVal", "numCache", {"5", "6"}) +
      "</ser></scatterChart>" +
      R"(<valAx><axPos val="b"/><scaling><max val="7"/></scaling></valAx><valAx><axPos val="l"/><scaling><max val="9"/></scaling></valAx>)");
  EXPECT_THAT(deck.chart(),
              Fits(R"({"xAxis":{"max":7},"axis":{"max":9},"series":[{"x":[1,2],"values":[5,6],"noLine":true}]})"_json));
}

TEST(ReadCharts, ReadsTheTitleAndTheLegendAgainstAnOverridingTheme) {
  ChartDeck deck(
      "<barChart>" + series({"1"}) + "</barChart>",
      "<title><tx><a:p>" + run("One", R"(sz="1800")", solid("accent1")) + run("!", R"(sz="2400")") +
          "</a:p><a:p/><a:p>" + run("Two") + "</a:p></tx></title>" +
          R"(<legend><legendPos val="b"/><layout><manualLayout><xMode val="edge"/><x val="0.5"/><y val="0.25"/><w val="1e999"/></manualLayout></layout></legend>)");
  // Each line has its largest run size, 24 out of 18 and 24, or null where no run gives one; the
  // empty paragraph makes no line. The width of 1e999 is not finite and becomes null.
  EXPECT_THAT(deck.chart(), Fits(R"({"title":"One!\nTwo","titleSizes":[24,null],"legend":"bottom",
      "layout":{"legend":{"x":0.5,"edge":true,"width":null}},"text":{"title":{"size":18,"color":"#4472C4","colorTheme":{"slot":"accent1"}}}})"_json));

  const xml::Document theme = deck.package().parse(deck.theme).value();
  const std::string elements = replace_all(
      replace_all(theme.root().first_child().source(), "themeElements", "themeOverride"), "4472C4", "112233");
  // The fragment cut out of the theme lacks the declaration of its prefix, so the opening tag gets
  // it back. The override hangs from the chart part, not from the slide.
  deck.add_part(deck.part, {"/ppt/theme/override.xml", "themeOverride",
                            replace_all(elements, "<a:themeOverride", "<a:themeOverride" + bind(xml::Ns::a))});
  EXPECT_THAT(deck.chart()["text"]["title"], Fits(R"({"color":"#112233","colorTheme":null})"_json));
  EXPECT_EQ(deck.chart()["palette"][0], "#112233");
}

TEST(ReadCharts, AChartThatTheModelCannotHoldSaysWhatKindItIs) {
  EXPECT_THAT(ChartDeck("<radarChart>" + series({"1"}) + "</radarChart>").element(),
              Fits(R"({"chart":null,"reason":{"kind":"chartKind","value":"radar"}})"_json));
}

// One cache may be too long, or all of them together more than the read may spend on charts.
TEST(ReadCharts, AChartBeyondTheBudgetSaysSo) {
  // No points stand behind these counts, so the declared size is what gets charged. Four caches of
  // 1048576 make 4194304 points; the other chart declares 2^64 - 1, the largest unsigned 64-bit
  // value.
  const std::string all = R"(<ptCount val="1048576"/>)";
  const std::string values = "<val><numCache>" + all + "</numCache></val>";
  const std::string charts[] = {
      R"(<lineChart><ser><val><numCache><ptCount val="18446744073709551615"/></numCache></val></ser></lineChart>)",
      R"(<barChart><barDir val="col"/><ser><cat><strCache>)" + all + "</strCache></cat>" + values + "</ser><ser>" +
          values + "</ser><ser>" + values + "</ser></barChart>"};
  for (const std::string& chart : charts) {
    ChartDeck deck(chart);
    const Reading read(deck);
    EXPECT_THAT(read.element(), Fits(R"({"chart":null,"reason":{"kind":"tooLarge"}})"_json)) << chart;
    EXPECT_EQ(read.warnings, Lines{"approximated slide1: chart-too-large Frame"});
  }
}

TEST(ReadCharts, AChartWithoutSeriesIsStillAChart) {
  EXPECT_THAT(ChartDeck("<pieChart><varyColors/></pieChart>", "", R"(<style val="3"/>)").element(),
              Fits(R"({"chart":{"kind":"pie","series":[],"palette":["#4472C4"]},"reason":null})"_json));
  // The bars have no values, so the axis takes its range from the line's 7 and ends at 8.
  EXPECT_THAT(
      ChartDeck(R"(<barChart><barDir val="bar"/></barChart><lineChart>)" + series({"7"}) + "</lineChart>").chart(),
      Fits(R"({"kind":"bar","series":[],"combo":[{"kind":"line"}],"axis":{"max":8}})"_json));
}

// Angles come in 60000ths of a degree: -5400000 is -90 and 2700000 is 45, while -60000000 would be
// -1000 and gives null.
TEST(ReadCharts, CategoryLabelsTurnOnlyByAnAngleTheFileGives) {
  for (const auto& [rotation, degrees] : {std::pair{"-5400000", "-90"}, {"2700000", "45"}, {"-60000000", "null"}}) {
    ChartDeck deck("<barChart>" + series({"1"}) + "</barChart>" +
                   fmt::format(R"(<catAx><txPr><a:bodyPr rot="{}"/></txPr></catAx>)", rotation));
    EXPECT_THAT(deck.chart(), Fits(json::parse(fmt::format(R"({{"categoryRotation":{}}})", degrees)).value()))
        << rotation;
  }
}

// Stacking 1e308 on 1e308 passes the largest double, about 1.8e308, and a unit of 1e-300 would
// need a hopeless number of steps. The axis maximum must still be a number.
TEST(ReadCharts, NumbersBeyondTheFiniteAreUnreadable) {
  ChartDeck deck(R"(<barChart><grouping val="stacked"/>)" + series({"1e999", "1e308"}) + series({"1", "1e308"}) +
                 R"(</barChart><valAx><majorUnit val="1e-300"/></valAx>)");
  const json::Value chart = deck.chart();
  EXPECT_THAT(chart["series"][0]["values"], Fits("[null,1e308]"_json));
  EXPECT_TRUE(chart["axis"]["max"].as_f64());
}

}  // namespace
}  // namespace korvelin::test
