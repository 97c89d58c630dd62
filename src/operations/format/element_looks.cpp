// The fills, outlines and geometry of shapes, the letters of text elements, and the crop and opacity of pictures.
#include <algorithm>

#include "drawingml/geometry/presets.h"
#include "model/element/fills.h"
#include "model/text/run_list.h"
#include "operations/checks/effects.h"
#include "operations/checks/element_spec.h"
#include "operations/checks/transform.h"
#include "operations/format/handlers.h"
#include "operations/format/look_params.h"
#include "operations/format/outline_line.h"
#include "support/text.h"

namespace korvelin {
namespace {

// The element that the request names, which must be a `Content`; `lack` completes the sentence that begins with its id.
template <class Content>
Result<ElementRef> find_as(const Document& document, const Params& params, Code code, std::string_view lack) {
  // The lookup runs first, so an unknown element gives the lookup's own error, and `code` is used
  // only for an element that exists but is of another type.
  auto target = TRY(find_element(document, params));
  if (!target->as<Content>()) return refuse(code, concat({target->id, " ", lack}));
  return target;
}

Result<ElementRef> find_fill_target(const Document& document, const Params& params) {
  return find_as<TextShape>(document, params, Code::fill_not_applicable, "is not a shape");
}

// Callers choose the code, so the same mistake is reported as line_not_applicable by the line
// handlers and as invalid_element by shape_geometry.
Result<ElementRef> find_shape_element(const Document& document, const Params& params, Code code) {
  return find_as<ShapeElement>(document, params, code, "is not a shape");
}

Result<ElementRef> find_text_element(const Document& document, const Params& params, std::string_view lack) {
  return find_as<TextElement>(document, params, Code::text_not_applicable, lack);
}

Result<ElementRef> find_picture_element(const Document& document, const Params& params) {
  return find_as<PictureElement>(document, params, Code::picture_not_applicable, "is not a picture");
}

// Null gives no crop, which lets picture_crop use one assignment both to set a crop and to remove
// it.
Result<std::optional<Crop>> read_crop_param(Param param) {
  if (param.is_null()) return std::nullopt;
  const auto crop = TRY(param.read<Crop>()
                            .where([&](const Crop&) { return is_crop(param.value()); })
                            .required("crop must be null or { left, top, right, bottom } finite shares"));
  // Opposite sides are summed, since each may be valid alone and still hide everything together:
  // left 0.5 with right 0.5 reaches 1 and is refused, while 0.5 with 0.4 leaves a tenth of the
  // width.
  if (crop.left + crop.right >= 1 || crop.top + crop.bottom >= 1) {
    return refuse(Code::invalid_params, "crop must leave a visible part of the picture");
  }
  // A crop equal to the default is stored as none, so that an uncropped picture has one form in
  // the model, whichever way the request put it.
  return crop == Crop{} ? std::nullopt : std::optional(crop);
}

}  // namespace

Result<Answer> shape_fill_alpha(Document& document, const Params& params) {
  const auto target = TRY(find_fill_target(document, params));
  const auto alpha = TRY(transparency_param(params));
  // Both the target and the value are settled before this call, so a refused request changes
  // nothing. A fully opaque fill arrives here as no alpha.
  return edit_element<TextShape>(document, target, [&](TextShape& shape) { shape.fill_alpha = alpha; });
}

Result<Answer> shape_line_alpha(Document& document, const Params& params) {
  const auto target = TRY(find_shape_element(document, params, Code::line_not_applicable));
  const auto alpha = TRY(transparency_param(params));
  // The lookup accepts a ShapeElement but the edit goes through Figure, the view of the element
  // that carries the line members.
  return edit_element<Figure>(document, target, [&](Figure& shape) { shape.line_alpha = alpha; });
}

Result<Answer> shape_geometry(Document& document, const Params& params) {
  const auto target = TRY(find_shape_element(document, params, Code::invalid_element));
  // A preset that is absent or not a string is looked up like an unknown name, and the refusal
  // then quotes the parameter as it was sent.
  const auto preset = params["preset"].string().value_or("");
  if (!drawingml::find_shape_preset(preset)) {
    return refuse(Code::preset_not_found, "no shape preset " + js_string(params["preset"]));
  }
  // A shape that has a fill or text must not take a preset without an area to hold it. The two
  // checks differ in their code, so the caller learns which of the two stands in the way. The
  // dereference relies on a ShapeElement also being a TextShape.
  if (target->as<TextShape>()->fill) TRY(check_has_area(preset, Code::fill_not_applicable));
  if (!target->as<TextShape>()->text.empty()) TRY(check_has_area(preset, Code::text_not_applicable));
  return edit_element<ShapeElement>(document, target, [&](ShapeElement& shape) {
    shape.preset = preset;
    // Paths, adjustments and the text rectangle describe the previous geometry. Left in place,
    // they would be applied to a preset they were not made for.
    shape.paths.clear();
    shape.adjust.clear();
    shape.text_rect.reset();
  });
}

Result<Answer> shape_gradient_fill(Document& document, const Params& params) {
  const auto target = TRY(find_fill_target(document, params));
  const auto gradient = TRY(gradient_param(params));
  return edit_element(document, target, [&](Element& element) {
    // The other fills go only when a gradient replaces them; a null gradient clears just the
    // gradient. The removal comes before the assignment, so it cannot take the new gradient with
    // it.
    if (gradient) remove_fills(element);
    element.as<TextShape>()->gradient = gradient;
  });
}

Result<Answer> shape_gradient_line(Document& document, const Params& params) {
  const auto target = TRY(find_shape_element(document, params, Code::line_not_applicable));
  const std::optional<ShapeGradient> without_path = TRY(gradient_param(params));
  return edit_element<Figure>(document, target, [&](Figure& shape) {
    shape.line_gradient = without_path;
    // A gradient paints a line that is drawn, whose colour is that of its first stop, as a file's gradient line reads.
    if (!without_path) return;
    // Only the width is taken from the default line, so that the next statement can give the new
    // line the gradient's colour. A line that already has a colour keeps it.
    if (!shape.line) shape.line = ShapeLine{.width = default_line().width};
    if (!shape.line->color) shape.line->color = without_path->stops.front().color;
  });
}

Result<Answer> shape_picture_fill(Document& document, const Params& params) {
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  std::vector<ElementRef> targets;
  // Every id is resolved and every type checked before the picture is stored, so a request with
  // one wrong id neither adds media nor changes some of its shapes.
  for (const Param id : TRY(shape_ids_param(params))) targets.push_back(TRY(find_element(document, slide_index, id)));
  for (const auto& target : targets) {
    if (target->as<TextShape>()) continue;
    return refuse(Code::invalid_element, target->id + " is not a shape: a picture fill lies inside a shape outline");
  }
  // The picture is stored once, and all the targets share this one fill.
  const SharedOptional<PictureFill> fill = TRY(store_picture_fill(document, params));

  // Sorting by index makes the answer follow the slide's order and not the request's: ids of the
  // elements at 5 and 2 are answered as 2, then 5.
  std::ranges::sort(targets, {}, &ElementRef::index);
  std::vector<std::string> changed;
  edit_slide(document, slide_index, [&](Slide& slide) {
    for (const auto& target : targets) {
      Element element = *target;
      remove_fills(element);
      element.as<TextShape>()->picture_fill = fill;
      // The work is done on a copy, and an id is answered only when the replacement reports a
      // change, so a shape that already has this fill is left out.
      if (replace_if_changed(slide.elements[target.index], std::move(element))) changed.push_back(target->id);
    }
  });
  return Answer("elementIds", std::move(changed));
}

Result<Answer> text_effects(Document& document, const Params& params) {
  const auto target = TRY(find_text_element(document, params, "has no text of its own"));
  const auto* effects = params["effects"].get();
  if (!effects) return refuse(Code::invalid_params, "effects must be named effects or null");
  TRY(or_refuse(Code::invalid_params, check_effect_names(*effects)));
  return edit_element<TextElement>(document, target, [&](TextElement& text) {
    // The patch is laid over the effects that the text already has, or over an empty set. Its
    // names were checked above, before the edit began.
    text.style.effects = apply_effects_patch(text.style.effects.value_or({}), *effects);
  });
}

Result<Answer> text_outline(Document& document, const Params& params) {
  const auto target = TRY(find_text_element(document, params, "has no text"));
  std::optional<ShapeLine> outline;
  // A null line skips the parsing and leaves `outline` empty, which the edit below takes as
  // removal. Other values are merged with the current outline.
  if (!params["line"].is_null())
    outline = TRY(parse_outline_line(target->as<TextElement>()->style.outline, params["line"]));
  return edit_element<TextElement>(document, target, [&](TextElement& text) {
    // A colour of the request's own names no slot.
    if (!outline || !text.style.outline || outline->color != text.style.outline->color) text.style.outline_color = {};
    // Stored only after the comparison above, which needs the old outline. A request that changes
    // just the width leaves the colours equal, so the slot in outline_color survives.
    text.style.outline = outline;
    // A line that the request gives is the text's own; without one, the text states none.
    text.style.own.outline = outline.has_value();
  });
}

Result<Answer> text_gradient_fill(Document& document, const Params& params) {
  const auto target = TRY(find_text_element(document, params, "has no text of its own"));
  const auto gradient = TRY(gradient_param(params));
  return edit_element<TextElement>(document, target, [&](TextElement& text) {
    TextStyle& style = text.style;
    // The text keeps the colour of the first stop, which the reference to the solid colour beneath no longer gives.
    if (!gradient && style.gradient) style.color_theme.reset();
    // Assigned after the check above, which has to see whether the text had a gradient before this
    // request.
    style.gradient = gradient;
    // Removing a gradient ends here, so the runs keep whatever paint they state.
    if (!gradient) return;
    style.color = gradient->stops.front().color;
    style.own.color = true;
    // The gradient paints all the letters: it takes the place of the paint that runs state, which would hide it.
    std::vector<TextRun> runs = runs_or_plain_run(text);
    for (TextRun& run : runs) {
      run.color.reset();
      run.color_theme.reset();
      run.color_alpha.reset();
      run.fill_none.reset();
    }
    // Runs that differed only in their paint are alike now, so the list is normalized against the
    // text before it is stored.
    text.runs = normalize_runs(text.text, std::move(runs));
  });
}

Result<Answer> picture_crop(Document& document, const Params& params) {
  const auto target = TRY(find_picture_element(document, params));
  Element element = *target;
  // Crop and transform are gathered on one copy and committed together. If the transform is
  // refused, the new crop is dropped with it.
  element.as<PictureElement>()->crop = TRY(read_crop_param(params["crop"]));
  // The transform is optional. It is read as a patch over the current one, so members that it
  // leaves out keep their values.
  if (const auto* patch = params["transform"].get()) {
    element.transform =
        TRY(or_refuse(Code::invalid_params, read_transform(*patch, TransformForm::patch, element.transform)));
  }
  return commit_element(document, target, std::move(element));
}

Result<Answer> picture_transparency(Document& document, const Params& params) {
  const auto target = TRY(find_picture_element(document, params));
  const auto alpha = TRY(transparency_param(params));
  return edit_element<PictureElement>(document, target, [&](PictureElement& picture) { picture.alpha = alpha; });
}

}  // namespace korvelin
