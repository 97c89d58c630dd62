// New charts, equations and SmartArt diagrams.
#include <fmt/format.h>

#include "drawingml/color/theme_reference.h"
#include "json/writer.h"
#include "model/chart/axis_scale.h"
#include "model/paint/color_text.h"
#include "operations/content/handlers.h"
#include "operations/content/placement.h"
#include "support/saturating.h"
#include "support/text.h"
#include "theme/color_maps.h"

namespace korvelin {
namespace {

// Rounds to the nearest unit, so 10 gives 7. The rounding matters because graphic_frame applies
// this twice.
Emu two_thirds(Emu length) { return mul_div(length, 2, 3, Rounding::half_up); }

Transform graphic_frame(const Deck& deck) {
  const Emu width = two_thirds(deck.page_size.width);
  // The height follows from the width and not from the height of the page, so the frame keeps a
  // ratio of 3 to 2. A page 12192000 wide gives a frame of 8128000 by 5418667.
  return centered({width, two_thirds(width)}, page_frame(deck));
}

ChartSeries sample_series(std::string name, std::vector<std::optional<double>> values) {
  ChartSeries series;
  series.name = std::move(name);
  series.values = std::move(values);
  return series;
}

ChartView sample_chart() {
  // These two must match the smallest and largest values of the series below, 1.8 in the second
  // and 5 in the third. The axis is scaled from them and not from the series, so changed samples
  // need changed limits.
  constexpr double lowest_value = 1.8;
  constexpr double highest_value = 5;
  ChartView chart;
  chart.categories = {"Category 1", "Category 2", "Category 3", "Category 4"};
  chart.series = {sample_series("Series 1", {4.3, 2.5, 3.5, 4.5}), sample_series("Series 2", {2.4, 4.4, 1.8, 2.8}),
                  sample_series("Series 3", {2, 2, 3, 5})};
  chart.title = "Chart Title";
  chart.legend = ChartLegend::bottom;
  chart.gridlines = true;
  chart.gap = 219;
  chart.overlap = -27;
  chart.grid_width = default_line().width;
  AxisScaleInput axis;
  axis.format = "General";
  chart.axis = chart_axis_scale(axis, lowest_value, highest_value);
  return chart;
}

// The text and the lines are lighter shades of the slide's text colour.
void color_chart(ChartView& chart, const Deck& deck, const Slide& slide) {
  constexpr double title_size = 18.62;
  constexpr double label_size = 11.97;
  const auto& colors = theme_of(deck, slide)->colors;
  // The slide's colour map may send tx1 to another theme slot. The references keep both names: the
  // slot that is resolved now and the tx1 it came from.
  const std::string slot(map_slot(theme::effective_color_map(deck, slide.layout_id, slide.color_map), "tx1"));
  // The amounts are in thousandths of a percent: the luminance is multiplied by 65% and raised by
  // 35 points. Black text gives 0 × 0.65 + 0.35, a grey of 35% luminance, and the lines below come
  // out at 85%.
  const ThemeColorRef text_color{slot, {{"lumMod", 65000}, {"lumOff", 35000}}, "tx1"};
  const ThemeColorRef line_color{slot, {{"lumMod", 15000}, {"lumOff", 85000}}, "tx1"};

  chart.grid_theme = chart.axis_theme = line_color;
  // Both the resolved colour and the reference are stored, and they must be set from the same
  // reference to agree.
  chart.grid_color = chart.axis_color = drawingml::resolve_theme_color(line_color, colors);
  for (const std::string part : {"title", "legend", "valAx", "catAx"}) {
    // The title alone gets the larger size, and the other three parts share the label size. The
    // family is the theme's minor Latin font, so it follows the theme and is not a fixed font.
    chart.text[part] = {.size = part == "title" ? title_size : label_size,
                        .bold = false,
                        .italic = false,
                        .color = drawingml::resolve_theme_color(text_color, colors),
                        .color_theme = text_color,
                        .family = "+mn-lt"};
  }
}

// Boxes across the frame, in its own coordinates, with gaps of a tenth of their step. None if they would be too small.
std::vector<Transform> row_boxes(const Transform& frame, std::int64_t count) {
  // With n boxes and no gap after the last, the frame is n steps less a tenth of one, so a step is
  // 10 × width / (10n − 1). For 5 boxes in 4900000 the step is 1000000 and a box 900000 wide, and
  // the last runs from 4000000 to 4900000. Rounding down keeps it inside the frame. The count must
  // be at least 1.
  const Emu step = mul_div(frame.width, 10, 10 * count - 1, Rounding::down);
  const Emu width = step - step / 10;
  // A box needs at least one point each way. The empty result is how build_smartart ends up with a
  // diagram without shapes.
  if (width < emu_per_point || frame.height < emu_per_point) return {};
  std::vector<Transform> boxes;
  for (std::int64_t index = 0; index < count; ++index) boxes.push_back({index * step, 0, width, frame.height});
  return boxes;
}

// Blank paragraphs give no node: "A", an empty line and " B " give "A" and "B". The results are
// views into the text passed in, which must stay alive and unchanged while they are used.
std::vector<std::string_view> smartart_node_texts(std::string_view text) {
  std::vector<std::string_view> texts;
  for (const auto paragraph : split(text, '\n')) {
    if (const auto trimmed = trim(paragraph); !trimmed.empty()) texts.push_back(trimmed);
  }
  return texts;
}

// Makes one rectangle for each text, side by side in the frame. If the row does not fit, the
// diagram comes back without shapes and no error is raised. The element is built but not placed on
// the slide, which is left to the caller.
Element build_smartart(Document& document, std::size_t slide, const Transform& frame,
                       const std::vector<std::string_view>& texts) {
  auto element = new_element(document, slide, frame, OpaqueElement{});
  auto& diagram = *element.as<OpaqueElement>();
  diagram.part = OpaqueKind::smartart;
  const auto boxes = row_boxes(frame, std::ssize(texts));
  const std::string& fill = theme_of(document.deck(), document.slide(slide))->colors.accent1;
  // Runs over the boxes and not the texts, so it does nothing when no boxes fit. Otherwise there
  // are as many boxes as texts, and the index serves both.
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    auto& node = diagram.shapes.emplace_back().edit();
    // The node ids derive from the id of the diagram and count from 1, so the first node of
    // element 7 is 7-1.
    node.id = fmt::format("{}-{}", element.id, index + 1);
    node.transform = boxes[index];
    auto& shape = node.content.emplace<ShapeElement>();
    shape.preset = "rect";
    shape.text = texts[index];
    shape.fill = fill;
    // The layout of the diagram sets the text of each box in its middle.
    shape.align = ParagraphAlign::center;
    shape.anchor = TextAnchor::middle;
  }
  return element;
}

}  // namespace

Result<Answer> chart_insert(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  OpaqueElement opaque;
  opaque.part = OpaqueKind::chart;
  opaque.chart = sample_chart();
  // The colours need the slide, because its colour map and theme decide what the text colour is.
  color_chart(opaque.chart.edit(), document.deck(), document.slide(slide));
  return append_element(document, slide,
                        new_element(document, slide, graphic_frame(document.deck()), std::move(opaque)));
}

Result<Answer> equation_insert(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  const auto text = params["text"];
  OpaqueElement opaque;
  // Absent text gives an empty equation, while text of another type is refused with the value
  // quoted.
  opaque.equation =
      TRY(text.string().or_default("", "equation text must be a string, got " + json::to_text(text.value())));
  // Marks the element as one that has no preview to show.
  opaque.reason = OpaqueReason{OpaqueReasonKind::no_preview, {}};
  const auto page = page_frame(document.deck());
  // Unlike the frame of a chart, this one takes its height from the page height. A page of
  // 12192000 by 6858000 gives 7315200 by 4114800.
  const auto three_fifths = [](Emu length) { return mul_div(length, 3, 5, Rounding::down); };
  const auto frame = centered({three_fifths(page.width), three_fifths(page.height)}, page);
  return append_element(document, slide, new_element(document, slide, frame, std::move(opaque)));
}

Result<Answer> smartart_insert(Document& document, const Params& params) {
  constexpr std::size_t node_count = 5;
  const auto slide = TRY(find_slide(document, params["slideId"]));
  const std::vector<std::string_view> texts(node_count, "Text");
  return append_element(document, slide, build_smartart(document, slide, graphic_frame(document.deck()), texts));
}

Result<Answer> smartart_convert(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  const auto* rich = target->as<RichText>();
  if (!rich) return refuse_kind(Code::text_not_applicable, *target, "has no text");
  // These are views into the text of the element being converted, so it must stay in place until
  // the diagram has been built. The replacement therefore comes last.
  const auto texts = smartart_node_texts(rich->text);
  if (texts.empty()) return refuse(Code::invalid_params, "no paragraph of the text becomes a node: the text is empty");
  const auto& frame = target->transform;
  auto diagram = build_smartart(document, target.slide, frame, texts);
  // Tested before the replacement, so a text with too many paragraphs for its frame is refused and
  // the element stays on the slide.
  if (diagram.as<OpaqueElement>()->shapes.empty()) {
    return refuse(Code::invalid_params, fmt::format("a row of {} boxes does not fit a frame {} by {}", texts.size(),
                                                    frame.width, frame.height));
  }
  return replace_element(document, target, std::move(diagram));
}

}  // namespace korvelin
