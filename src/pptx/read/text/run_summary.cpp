#include "pptx/read/text/run_summary.h"

#include "xml/names.h"

namespace korvelin::pptx {
namespace {

template <class Value>
auto stated(Value drawingml::DmlRunProperties::* member) {
  return [member](const RunSummary::Run& run) -> const Value& { return run.stated.*member; };
}

bool has_visible_outline(const RunSummary::Run& run) {
  const auto& outline = run.stated.outline;
  return outline && !(outline->fill && outline->fill->kind == drawingml::FillKind::none);
}

}  // namespace

RunSummary::RunSummary(xml::Node text_body) : text_body_(text_body) {
  for (const xml::Node run : text_body.descendants(a::r)) {
    const xml::Node properties = run.child(a::rPr);
    runs_.push_back({run, properties, drawingml::read_run_properties(properties)});
  }
  if (runs_.empty()) {
    runless_look_ = drawingml::read_run_properties(look_properties(text_body));
    return;
  }
  for (const xml::Node field : text_body.descendants(a::fld)) {
    fields_.push_back(drawingml::read_run_properties(field.child(a::rPr)));
  }
  // A break without properties looks like the run before it.
  for (const xml::Node line_break : text_body.descendants(a::br)) {
    if (const xml::Node properties = line_break.child(a::rPr)) {
      break_colors_.push_back(drawingml::read_run_properties(properties).color);
    }
  }
}

const RunSummary::Run& RunSummary::first() const {
  static const Run none;
  return runs_.empty() ? none : runs_.front();
}

MixedRuns RunSummary::mixed() const {
  using drawingml::DmlRunProperties;
  // The style is what the runs agree on, and a field that states something else would be given it too.
  const auto differ = [&](auto member) {
    return differ_in(stated(member)) || std::ranges::any_of(fields_, [&](const DmlRunProperties& field) {
             return field.*member != first().stated.*member;
           });
  };
  // A break that states no colour shows the one that the text inherits, not the runs' own.
  const bool break_color_differs = std::ranges::any_of(
      break_colors_, [&](const std::optional<drawingml::Color>& color) { return color != first().stated.color; });
  return {differ(&DmlRunProperties::size), differ(&DmlRunProperties::latin),
          differ(&DmlRunProperties::color) || break_color_differs};
}

bool RunSummary::has_mixed_outlines() const {
  return std::ranges::any_of(runs_, has_visible_outline) && differ_in(stated(&drawingml::DmlRunProperties::outline));
}

xml::Node look_properties(xml::Node text_body) {
  if (const xml::Node run = text_body.find(a::r)) return run.child(a::rPr);
  if (const xml::Node field = text_body.find(a::fld)) return field.child(a::rPr);
  xml::Node last;
  for (const xml::Node paragraph : text_body.children(a::p)) last = paragraph;
  return last.child(a::endParaRPr);
}

}  // namespace korvelin::pptx
