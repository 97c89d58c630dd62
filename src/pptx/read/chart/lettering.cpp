/*
 * Copies a chart's title, legend position, text styles and manual placements from its XML into the
 * view. The entry points can run in any order, except that the title can fall back on the name of
 * a series and so needs the view's series in place. Text styles and placements go into maps under
 * keys such as "title" and "legend". A key is written only when something usable was read, so a
 * missing key means that nothing was stated.
 */
#include "pptx/read/chart/lettering.h"

#include <algorithm>

#include "pptx/read/attributes.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

bool is_run_properties(xml::Node element) { return element.local_name() == "rPr" || element.local_name() == "defRPr"; }

// The attribute counts hundredths of a point: sz="1800" gives 18.
std::optional<double> font_size(xml::Node run_properties) {
  const auto hundredths = number_attribute(run_properties, "sz");
  return hundredths ? std::optional(*hundredths / 100) : std::nullopt;
}

// The first run properties that set anything speak for the whole text.
std::optional<ChartText> read_text_properties(const ChartContext& context, xml::Node parent) {
  for (const xml::Node element : parent.descendants()) {
    if (!is_run_properties(element)) continue;
    const auto color = solid_fill_color(element);
    ChartText text{
        .size = font_size(element),
        .bold = element.flag("b"),
        .italic = element.flag("i"),
        .color = context.resolve(color),
        .color_theme = context.theme_ref(color),
        .family = unless_empty(text_attribute(element.child_named("latin"), "typeface")),
    };
    // An element that sets none of these fields equals an empty ChartText and is passed over, so a
    // bare defRPr does not hide a later rPr. Fields of several elements are not merged.
    if (text != ChartText{}) return text;
  }
  return std::nullopt;
}

// Without both x and y there is no box, even if a size is stated. A missing width or height stays
// empty, and a missing mode or target leaves its flag false.
std::optional<ChartBox> read_manual_layout(xml::Node element) {
  const xml::Node layout = element.child(c::layout, c::manualLayout);
  const auto x = child_number(layout, c::x);
  const auto y = child_number(layout, c::y);
  if (!x || !y) return std::nullopt;
  return ChartBox{
      .x = *x,
      .y = *y,
      .width = child_number(layout, c::w),
      .height = child_number(layout, c::h),
      .edge = child_value(layout, c::xMode) == "edge",
      .inner = child_value(layout, c::layoutTarget) == "inner",
  };
}

struct TitleLine {
  std::string text;
  std::optional<double> size;  // the last that the paragraph states
};

TitleLine read_title_line(xml::Node paragraph) {
  TitleLine line;
  for (const xml::Node element : paragraph.descendants()) {
    if (element.local_name() == "t") line.text += element.text();
    // A paragraph's defaults come before its runs, so a run's size replaces them: a defRPr of 1400
    // followed by an rPr of 1800 gives 18.
    if (is_run_properties(element) && font_size(element)) line.size = font_size(element);
  }
  return line;
}

std::vector<TitleLine> read_title_lines(xml::Node title) {
  std::vector<TitleLine> lines;
  std::uint32_t read_up_to = 0;  // a paragraph inside another is part of that one
  for (const xml::Node element : title.descendants()) {
    // Descendants come in document order, so a paragraph that begins before the end of the last
    // one taken lies inside it. Taking it too would repeat its text.
    if (element.local_name() != "p" || element.span().begin < read_up_to) continue;
    read_up_to = element.span().end;
    if (TitleLine line = read_title_line(element); !line.text.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

void read_chart_title(xml::Node chart, ChartView& view) {
  const xml::Node title = chart.child(c::title);
  std::vector<std::string> texts;
  for (TitleLine& line : read_title_lines(title)) {
    texts.push_back(std::move(line.text));
    // Runs parallel to the lines of the title, with an empty entry for a line that states no size.
    // The list is cleared when no line states one.
    view.title_sizes.push_back(line.size);
  }
  if (std::ranges::none_of(view.title_sizes, [](const auto& size) { return size.has_value(); }))
    view.title_sizes.clear();

  // Blank text counts as no title. The series name steps in only if the title has no c:tx of its
  // own, there is exactly one series and the file does not say that the automatic title was
  // deleted.
  if (std::string text = join(texts, "\n"); !trim(text).empty()) {
    view.title = std::move(text);
  } else if (!title.child(c::tx) && view.series.size() == 1 && !child_flag(chart, c::autoTitleDeleted)) {
    view.title = view.series.front().name;
  }
}

std::optional<ChartLegend> read_chart_legend(xml::Node chart) {
  const xml::Node legend = chart.child(c::legend);
  if (!legend) return std::nullopt;
  const auto position = child_value(legend, c::legendPos);
  if (position == "t") return ChartLegend::top;
  if (position == "l") return ChartLegend::left;
  // Right also stands for a missing position and for values such as "tr".
  return position == "b" ? ChartLegend::bottom : ChartLegend::right;
}

void read_chart_text_styles(const ChartContext& context, xml::Node chart_space, ChartView& view) {
  const auto read = [&](std::string_view key, xml::Node source) {
    if (auto text = read_text_properties(context, source)) view.text[std::string(key)] = std::move(*text);
  };
  const xml::Node chart = chart_space.child(c::chart);
  const xml::Node plot_area = chart.child(c::plotArea);
  read("chart", chart_space.child(c::txPr));
  read("title", chart.child(c::title));
  read("legend", chart.child(c::legend, c::txPr));
  // Axes of one kind share a key, the element's local name. With two c:valAx that both set
  // something, the later one's style stays under "valAx". The labels below follow the same rule.
  for (const xml::Name kind : {c::valAx, c::catAx, c::dateAx, c::serAx}) {
    for (const xml::Node axis : plot_area.children(kind)) read(kind.local, axis.child(c::txPr));
  }
  for (const xml::Node labels : plot_area.descendants(c::dLbls)) read("labels", labels.child(c::txPr));
}

void read_manual_layouts(xml::Node chart, ChartView& view) {
  for (const auto& [key, element] : {std::pair{"plot", c::plotArea}, {"legend", c::legend}, {"title", c::title}}) {
    if (const auto box = read_manual_layout(chart.child(element))) view.layout[key] = *box;
  }
}

}  // namespace korvelin::pptx
