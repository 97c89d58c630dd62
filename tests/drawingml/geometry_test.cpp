/*
 * Checks how custom and preset geometry become path texts, and how a group's transform is applied
 * to its children. Custom geometry goes through outline, which wraps guides and commands in one
 * path and returns its text. Presets are compared by shape, not by text: flattened turns path
 * texts into short segments, distance_to measures a point against one of them, and same_outline
 * uses both to tell whether two drawings agree.
 */
#include "drawingml/geometry/presets.h"
#include "drawingml/geometry/shape_geometry.h"
#include "drawingml/geometry/transform.h"
#include "fixture.h"
#include "support/number_text.h"

namespace korvelin::drawingml {
namespace {

class GeometryTest : public DrawingTest {
 protected:
  // The path's own space is 100 by 200, and the text comes out in percent of it: y='h' is 200 and
  // is written as 100. An x value reads the same in both. The answer is "none" when no path is
  // left.
  std::string outline(std::string_view guides, std::string_view commands) {
    const auto paths =
        custom_geometry_path(parse(concat({"<spPr><custGeom><gdLst>", guides, "</gdLst><pathLst><path w='100' h='200'>",
                                           commands, "</path></pathLst></custGeom></spPr>"})),
                             {7, 9});
    return paths.empty() ? "none" : paths[0].d;
  }
};

TEST_F(GeometryTest, FormulasAreEvaluatedInThePathsOwnSpace) {
  // Names take their values from the path's space, not from the size {7, 9}: ss is 100, so "+- ss
  // 3 0.5" gives 102.5, and ls is 200, so "+/ ls wd2 10" gives (200 + 50) / 10 = 25. Division by
  // zero, the root of a negative number, an unknown operator and a guide that refers to itself all
  // give 0. Results keep three decimals, and -0.0004 is written without its sign.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"*/ w 1 3", "33.333"}, {"*/ 1 1 0", "0"},      {"+- ss 3 0.5", "102.5"}, {"+/ ls wd2 10", "25"},
      {"?: 0 1 2", "2"},      {"pin 0 -5 9", "0"},    {"at2 0 1", "5400000"},   {"cat2 10 3 4", "6"},
      {"sin 8 cd4", "8"},     {"mod 2 3 6", "7"},     {"sqrt -4", "0"},         {" val\t0.0625 ", "0.063"},
      {"val -0.0004", "0"},   {"val -1.05", "-1.05"}, {"val q", "0"},           {"unknown 1 2 3", "0"},
  };
  for (const auto& [formula, expected] : cases) {
    EXPECT_EQ(outline(concat({"<gd name='q' fmla='", formula, "'/>"}), "<moveTo><pt x='q' y='h'/></moveTo>"),
              concat({"M", expected, " 100"}))
        << formula;
  }
}

TEST_F(GeometryTest, UnusableCommandsAreLeftOutAndArcsStayWithinOneTurn) {
  EXPECT_EQ(outline("", "<cubicBezTo><pt/><pt/></cubicBezTo><arcTo wR='0' hR='0' swAng='1'/>"), "none");
  // The point at 1e999 does not fit a number, so its line is dropped. Of the two points in the
  // last line the first is used, and its absent y counts as 0.
  EXPECT_EQ(outline("", "<close/><lnTo><pt x='1e999'/></lnTo><lnTo><pt x='1'/><pt x='2'/></lnTo>"), "Z L1 0");
  // A quarter turn from (100, 100) with radii 50 and 100 ends at (50, 200), which is 50 100 in
  // percent. The control points lie 0.5523 of a radius along: 50 + 27.614 = 77.614.
  EXPECT_EQ(outline("", "<moveTo><pt x='r' y='vc'/></moveTo><arcTo wR='hc' hR='vc' stAng='0' swAng='cd4'/>"),
            "M100 50 C100 77.614 77.614 100 50 100");
  EXPECT_EQ(outline("", "<arcTo wR='5' hR='5' swAng='1e18'/>"), outline("", "<arcTo wR='5' hR='5' swAng='21600000'/>"));
}

// A handle dragged to its end flattens a corner or a can's rim to one radius of 0; a funnel's rim turns backwards from
// 180 degrees.
TEST_F(GeometryTest, AFlatArcRunsAlongItsAxisAndAWholeTurnIsDrawnOnce) {
  // An arc starts at the current point, and its centre follows from the start angle. In the second
  // row the start is x = 80 at 90 degrees, so the centre is x = 80 too, and at 180 degrees the arc
  // ends at 80 - 50 = 30. In the last two rows a whole turn comes back to its start.
  const std::pair<std::string_view, std::string_view> ends[] = {
      {"<moveTo><pt y='100'/></moveTo><arcTo wR='50' hR='0' stAng='cd2' swAng='-10800000'/>", "100 50"},
      {"<moveTo><pt x='80' y='100'/></moveTo><arcTo wR='50' hR='0' stAng='cd4' swAng='cd4'/>", "30 50"},
      {"<moveTo><pt x='50'/></moveTo><arcTo wR='0' hR='100' stAng='3cd4' swAng='cd2'/>", "50 100"},
      {"<moveTo><pt y='100'/></moveTo><arcTo wR='50' hR='100' stAng='cd2' swAng='-21600000'/>", "0 50"},
      {"<moveTo><pt y='100'/></moveTo><arcTo wR='50' hR='100' stAng='-10800000' swAng='21600000'/>", "0 50"},
  };
  for (const auto& [commands, end] : ends) {
    const std::string path = outline("", concat({commands, "<lnTo><pt x='l' y='b'/></lnTo>"}));
    EXPECT_THAT(path, testing::EndsWith(concat({end, " L0 100"}))) << commands;
    // Four quarter curves make a whole turn, so more would mean that part of it was drawn twice.
    EXPECT_LE(std::ranges::count(path, 'C'), 4) << commands;
  }
  EXPECT_EQ(outline("", "<arcTo wR='0' hR='5' stAng='1e999' swAng='cd4'/>"), "none");
  EXPECT_EQ(outline("", "<arcTo wR='0' hR='h' stAng='3cd4' swAng='cd2'/>"), "none");
  // With no moveTo before it the flat arc adds nothing, yet the line after it is still drawn.
  EXPECT_EQ(outline("", "<arcTo wR='w' hR='0' swAng='cd2'/><lnTo><pt x='r'/></lnTo>"), "L100 0");
}

TEST_F(GeometryTest, AdjustValuesReplaceAPresetsDefaults) {
  EXPECT_EQ(preset_geometry_path("rect", {}, {3, 4}), std::vector{ShapePath{"M0 0 L100 0 L100 100 L0 100 Z"}});
  // The default corner is 16.667 percent of the shorter side, here the height of 100.
  EXPECT_THAT(preset_geometry_path("roundRect", {}, {200, 100})[0].d, testing::StartsWith("M0 16.667 C"));
  // Adjust values may be formulas over earlier ones: adj becomes 12500 * 2 / 1 = 25000, a corner
  // of 25 percent.
  const std::vector<ShapeAdjust> adjust{{"half", "val 12500"}, {"adj", "*/ half 2 1"}};
  EXPECT_THAT(preset_geometry_path("roundRect", adjust, {200, 100})[0].d, testing::StartsWith("M0 25 C"));
  EXPECT_TRUE(preset_geometry_path("textBox", {}, {1, 1}).empty());

  // The rectangle is in percent of the shape, so the size of 40 by 80 does not show in it. A shape
  // without width has none, and neither has a preset whose text fills the whole box.
  EXPECT_EQ(preset_text_rect("diamond", {}, {40, 80}), (TextRect{25, 25, 75, 75}));
  EXPECT_EQ(preset_text_rect("diamond", {}, {0, 80}), std::nullopt);
  EXPECT_EQ(preset_text_rect("rect", {}, {40, 80}), std::nullopt);
}

TEST_F(GeometryTest, EveryOfferedPresetIsStoredAsAShapeTypeThatDraws) {
  // These are names as offered to the user, and the geometry is looked up by the shape_type each
  // is stored as. "textBox" draws this way, though as a geometry name it gives no path above.
  for (const char* name : {"curve", "freeform", "textBox", "flowChartData", "bentConnector2Arrow", "star32"}) {
    EXPECT_FALSE(preset_geometry_path(find_shape_preset(name).value().shape_type, {}, {50, 20}).empty()) << name;
  }
  EXPECT_FALSE(find_shape_preset("lineInv"));
  EXPECT_TRUE(find_shape_preset("curve")->stroke_only);
  EXPECT_FALSE(find_shape_preset("freeform")->stroke_only);
}

// The included rows fill this struct, so its fields and their data have to change together.
struct PresetRow {
  std::string_view name;
  bool depends_on_aspect;
  std::string_view statements;
};

constexpr PresetRow preset_rows[] = {
#include "data/preset_geometries.inc"
};

struct Xy {
  double x = 0;
  double y = 0;

  Xy operator+(Xy other) const { return {x + other.x, y + other.y}; }
  Xy operator-(Xy other) const { return {x - other.x, y - other.y}; }
  Xy operator*(double factor) const { return {x * factor, y * factor}; }
};

using Segment = std::pair<Xy, Xy>;

// The outline as short straight segments, each curve cut into sixteen.
std::vector<Segment> flattened(const std::vector<ShapePath>& paths) {
  std::vector<Segment> segments;
  for (const ShapePath& path : paths) {
    std::vector<double> numbers;
    char command = 0;
    Xy start, at;
    // Carries out the command gathered so far. It runs when the next letter arrives and once more
    // after the last word, since the numbers are complete only then. Before the first letter the
    // command is 0 and nothing is drawn.
    const auto draw = [&] {
      const auto point = [&](std::size_t i) { return Xy{numbers[2 * i], numbers[2 * i + 1]}; };
      const auto curve = [&](auto position) {
        for (int step = 1; step <= 16; ++step) segments.push_back({position((step - 1) / 16.0), position(step / 16.0)});
      };
      if (command == 'M') start = point(0);
      if (command == 'L') segments.push_back({at, point(0)});
      if (command == 'Q') {
        curve([&, p0 = at](double t) {
          return p0 * ((1 - t) * (1 - t)) + point(0) * (2 * t * (1 - t)) + point(1) * (t * t);
        });
      }
      if (command == 'C') {
        curve([&, p0 = at](double t) {
          const double u = 1 - t;
          return p0 * (u * u * u) + point(0) * (3 * u * u * t) + point(1) * (3 * u * t * t) + point(2) * (t * t * t);
        });
      }
      if (command == 'Z') segments.push_back({at, start});
      // The last point given is where the next command begins: the six numbers of a C make it
      // point 2. Z has no numbers and goes back to the start of the subpath instead.
      if (!numbers.empty()) at = point(numbers.size() / 2 - 1);
      if (command == 'Z') at = start;
      numbers.clear();
    };
    for (std::string_view word : split(path.d, ' ')) {
      // A letter is joined to its first number: "L100 50" splits into "L100" and "50". Z leaves an
      // empty word behind, which must not be parsed as a number.
      if (std::isalpha(static_cast<unsigned char>(word.front()))) {
        draw();
        command = word.front();
        word.remove_prefix(1);
      }
      if (!word.empty()) numbers.push_back(parse_double(word).value());
    }
    draw();
  }
  return segments;
}

double distance_to(Xy point, const Segment& segment) {
  const Xy along = segment.second - segment.first;
  const double length = along.x * along.x + along.y * along.y;
  const Xy from = point - segment.first;
  // The point is projected on the segment and held between its ends. For (5, 3) and a segment from
  // (0, 0) to (10, 0), t is 50 / 100 = 0.5 and the distance 3. The length is squared, as the ratio
  // needs, and a segment of no length is measured as a point.
  const double t = length == 0 ? 0 : std::clamp((from.x * along.x + from.y * along.y) / length, 0.0, 1.0);
  const Xy off = from - along * t;
  return std::hypot(off.x, off.y);
}

// Whether each outline lies within a fifth of a percent of the box from the other: further than rounding or cutting
// an arc into more curves moves it, and nearer than any change of shape.
bool same_outline(const std::vector<ShapePath>& one, const std::vector<ShapePath>& other) {
  const auto lies_on = [](const std::vector<Segment>& points, const std::vector<Segment>& outline) {
    return std::ranges::all_of(points, [&](const Segment& segment) {
      return std::ranges::any_of(outline, [&](const Segment& near) { return distance_to(segment.first, near) < 0.2; });
    });
  };
  const auto a = flattened(one), b = flattened(other);
  // Both directions are needed: an outline that lacks an edge of the other still lies wholly on
  // it.
  return one.size() == other.size() && lies_on(a, b) && lies_on(b, a);
}

TEST_F(GeometryTest, EveryPresetDrawsAndChangesWithTheAspectExactlyWhenItSaysSo) {
  EXPECT_EQ(std::size(preset_rows), 187u);
  std::vector<std::string_view> wrong;
  for (const PresetRow& row : preset_rows) {
    // Paths are in percent of the box, so a shape that merely stretches gives the same outline at
    // both sizes. The corner of a roundRect follows the shorter side and goes from 16.667 percent
    // of the width to 5.556.
    const auto square = preset_geometry_path(row.name, {}, {1000, 1000});
    const auto wide = preset_geometry_path(row.name, {}, {3000, 1000});
    EXPECT_FALSE(square.empty()) << row.name;
    // The equality catches both faults: the outlines agree although the preset claims to depend on
    // the aspect, or differ although it does not. Names are collected so that one run shows them
    // all.
    if (same_outline(square, wide) == preset_depends_on_aspect(row.name)) wrong.push_back(row.name);
  }
  EXPECT_THAT(wrong, testing::IsEmpty());
}

TEST_F(GeometryTest, AGroupScalesMirrorsAndTurnsItsChildren) {
  const auto transform = [&](std::string_view attributes, std::string_view children) {
    return read_xfrm(parse(concat({"<spPr><xfrm ", attributes, ">", children, "</xfrm></spPr>"}))).value();
  };
  // The child space of 100 by 100 is laid over 200 by 100, so x doubles and y stays.
  const auto* const group = "<off x='0' y='0'/><ext cx='200' cy='100'/><chOff x='0' y='0'/><chExt cx='100' cy='100'/>";
  const auto* const child = "<off x='10' y='10'/><ext cx='20' cy='20'/>";
  EXPECT_EQ(map_group_child_transform(transform("", group), transform("", child)), (DmlFrame{20, 10, 40, 20}));
  // After a quarter turn the child's width lies along y and its height along x, so the factors
  // swap: 20 by 40. The centre (20, 20) goes to (40, 20), which puts the corner at (30, 0).
  EXPECT_EQ(map_group_child_transform(transform("", group), transform("rot='5400000'", child)),
            (DmlFrame{30, 0, 20, 40}));
  const DmlTransform mirrored = map_group_child_transform(transform("flipH='1' rot='10800000'", group),
                                                          transform("flipH='1' rot='600000'", child));
  // The scaled child has its centre at (40, 20). The flip moves it to (160, 20), and the half turn
  // about (100, 50) to (40, 80), so the corner is (20, 70). The flip also turns 10 degrees into
  // -10, and 180 more make 170; two flips cancel out.
  EXPECT_EQ(mirrored, (DmlFrame{20, 70, 40, 20}));
  EXPECT_EQ(mirrored.rotation, 170);
  EXPECT_FALSE(mirrored.flip_h);

  const auto* const huge = "<off x='9223372036854775807' y='0'/><ext cx='9223372036854775807' cy='1'/>";
  // Doubling the largest width would overflow, so the result stays at the limit.
  EXPECT_EQ(map_group_child_transform(transform("", group), transform("", huge)).cx, INT64_MAX);
}

}  // namespace
}  // namespace korvelin::drawingml
