// Changing the members of elements by patches.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "drawingml/geometry/presets.h"
#include "json/writer.h"
#include "model/element/fills.h"
#include "model/element/table_merge.h"
#include "model/forms/element.h"
#include "model/text/splice.h"
#include "operations/checks/effects.h"
#include "operations/checks/element_spec.h"
#include "operations/checks/paint.h"
#include "operations/checks/text_format.h"
#include "operations/checks/transform.h"
#include "operations/content/handlers.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin {
namespace {

// A preset's outline and text box, in percent of the frame, follow from its size: a new size works them out again,
// as reading the saved file would.
void refit_preset(ShapeElement& shape, const Transform& frame) {
  // A custom geometry, or a shape without a preset, has no formula to work out again, so its
  // stored outline is kept.
  if (shape.preset.empty() || shape.preset == drawingml::custom_preset) return;
  const drawingml::BoxSize box{frame.width, frame.height};
  const bool evaluated = drawingml::preset_needs_evaluation(shape.preset, shape.adjust, box);
  // When the preset needs no evaluation at this size, both results are cleared. Keeping the old
  // ones would leave an outline made for the former size.
  shape.paths = evaluated ? drawingml::preset_geometry_path(shape.preset, shape.adjust, box) : std::vector<ShapePath>();
  shape.text_rect = evaluated ? drawingml::preset_text_rect(shape.preset, shape.adjust, box) : std::nullopt;
}

// Calls `visit` with each row of a shape that an update sets as a flag; a shape has them all.
template <class Visit>
consteval void for_each_flag_row(Visit&& visit) {
  json::for_each_field(shape_fields(), [&](const auto& row) {
    // The type of the note is tested at compile time because other rows may have a note without a
    // patch rule.
    if constexpr (std::is_same_v<decltype(row.note), MemberRule>) {
      if (row.note.patch == Patch::flag) visit(row);
    }
  });
}

// Counted in a pass of its own because the number is the size of the array below, which has to be
// known before the array can be declared.
consteval std::size_t flag_count() {
  std::size_t count = 0;
  for_each_flag_row([&](const auto&) { ++count; });
  return count;
}

// The keys of the members that an update sets as flags, in the order of a shape's rows.
consteval std::array<std::string_view, flag_count()> flag_keys() {
  std::array<std::string_view, flag_count()> keys;
  std::size_t count = 0;
  // The checked access makes any mismatch between the count and the rows a compile error, since
  // this runs during compilation.
  for_each_flag_row([&](const auto& row) { keys.at(count++) = row.key; });
  return keys;
}

// "a, b and c".
std::string spoken_list(std::span<const std::string_view> keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The last key is joined with "and", the ones before it with commas. Two keys give "a and b",
    // and a single key stands alone.
    if (i > 0) text += i + 1 == keys.size() ? " and " : ", ";
    text += keys[i];
  }
  return text;
}

// Sets each flag of `fields` that the patch gives as a boolean, on an element whose kind has it.
template <class Fields>
void set_flags(Element& element, Param patch, const Fields& fields) {
  json::for_each_field(fields, [&](const auto& row) {
    using Row = std::remove_cvref_t<decltype(row)>;
    // The assignment below compiles for boolean members only, so rows of other types are discarded
    // here. Whether the row is a flag is then tested at run time.
    if constexpr (std::is_same_v<decltype(row.note), MemberRule> && std::same_as<typename Row::MemberType, bool>) {
      // Null when the element's kind lacks the member, in which case the flag is passed over
      // without an error. Flags that deserve a refusal are caught in patch_flags before this runs.
      auto* owner = element.as<typename Row::OwnerType>();
      const auto value = patch[row.key].boolean();
      if (row.note.patch == Patch::flag && owner && value) owner->*row.member = *value;
    }
  });
}

// Lays one patch over a copy of an element. Each step checks its members and then applies them; the steps run in the
// order in which faults are reported.
class ElementPatcher {
 public:
  // Takes the element by value, so the steps may change it freely: when one of them fails, the
  // half-patched copy is thrown away with the patcher.
  ElementPatcher(const Document& document, Element element, Param patch)
      : document_(document), element_(std::move(element)), patch_(patch) {}

  // Moves the finished element out, so a patcher serves for one call, on a temporary.
  Result<Element> apply() && {
    TRY(check_takes_fill());
    TRY(patch_outline());
    TRY(patch_effects());
    if (has("text") && !element_.as<RichText>() && !element_.as<TableElement>()) {
      return refuse_kind(Code::text_not_applicable, element_, "has no text");
    }
    TRY(patch_link());
    // The pointer leads into the patched copy and is used three steps later, so no step in between
    // may add or remove rows or cells.
    auto* cell = TRY(find_cell());
    TRY(patch_fill());
    TRY(patch_pattern());
    TRY(patch_text(cell));
    TRY(check_stroke_only());
    TRY(patch_frame());
    TRY(patch_flags());
    return std::move(element_);
  }

 private:
  bool has(std::string_view key) const { return patch_[key].present(); }

  // Runs first because patch_fill and patch_pattern then use the typed element without testing for
  // null.
  Result<> check_takes_fill() const {
    if ((has(key_of<&TextShape::fill>) && !element_.as<TextShape>()) ||
        (has(key_of<&ShapeElement::pattern_fill>) && !element_.as<ShapeElement>())) {
      return refuse_kind(Code::fill_not_applicable, element_, "has no fill");
    }
    return {};
  }

  Result<> patch_outline() {
    if (!has("line")) return {};
    auto* figure = element_.as<Figure>();
    if (!figure) return refuse_kind(Code::line_not_applicable, element_, "has no outline");
    // This is a copy. The line ends are erased from it below, while the patch itself keeps them
    // and is read again afterwards.
    auto spec = patch_["line"].value();
    const bool names_ends = has_any(spec, {"head", "tail"});
    if (names_ends) {
      TRY(patch_line_end("head", &ShapeElement::line_head));
      TRY(patch_line_end("tail", &ShapeElement::line_tail));
      spec.as_object()->erase("head");
      spec.as_object()->erase("tail");
    }
    // With the ends taken out, what is left must be a valid line description. A line such as {
    // head: null } leaves nothing and gives no end, so it stops at the branch below. A line with
    // just a real head also leaves nothing but goes on, so that the outline is patched as well.
    if (!names_ends || !spec.as_object()->empty()) {
      TRY(or_refuse(Code::invalid_element, parse_line_spec(spec)));
    } else if (!patch_["line"]["head"].given() && !patch_["line"]["tail"].given()) {
      return {};  // Clearing an end draws no line where there is none.
    }

    figure->line = patch_line(figure->line, spec);
    if (!spec.find("color")) return {};
    // A new colour replaces everything that described the old one. Its transparency, gradient or
    // theme reference would otherwise still apply to the new colour. A patch of the width alone
    // returns above and keeps them.
    figure->line_alpha.reset();
    figure->line_gradient.reset();
    figure->line_theme.reset();
    return {};
  }

  // The member pointer lets head and tail share this code. An absent key leaves the end as it is,
  // while null clears it.
  Result<> patch_line_end(std::string_view key, SharedOptional<LineEnd> ShapeElement::* end) {
    auto* shape = element_.as<ShapeElement>();
    if (!shape) return refuse_kind(Code::line_not_applicable, element_, "takes no line ends");
    const auto value = patch_["line"][key];
    if (value.given() && !is_line_end(value.value())) {
      return refuse(Code::invalid_params,
                    fmt::format("line.head and line.tail must be null or {{ kind, width, length }} with kind of {} and "
                                "sizes of {}",
                                listed(names_of<LineEndKind>), listed(names_of<LineEndSize>)));
    }
    if (value.present()) shape->*end = json::read_leniently<LineEnd>(value.get());
    return {};
  }

  Result<> patch_effects() {
    const auto* effects = patch_["effects"].get();
    if (!effects) return {};
    auto* figure = element_.as<Figure>();
    if (!figure) return refuse_kind(Code::effects_not_applicable, element_, "takes no effects");
    TRY(or_refuse(Code::invalid_element, check_effect_names(*effects)));
    // The patch is laid over the effects the figure already has, or over none, so effects it does
    // not name are left to what apply_effects_patch keeps.
    figure->effects = apply_effects_patch(figure->effects.value_or({}), *effects);
    return {};
  }

  Result<> patch_link() {
    const auto link = patch_["link"];
    if (!link.present()) return {};
    if (element_.as<TableElement>()) {
      return refuse(Code::link_not_applicable, "a table takes links in its text, not as an object");
    }
    auto* figure = element_.as<Figure>();
    if (!figure) return refuse_kind(Code::link_not_applicable, element_, "takes no link");
    // The old link goes first, so a null patch simply ends here with no link.
    figure->link.reset();
    if (link.is_null()) return {};
    figure->link = TRY(or_refuse(Code::invalid_params, parse_link(link.value(), Provenance::request)));
    // A link to a slide must name one that exists in this document. The lookup is for its error,
    // and the slide found is not used.
    if (figure->link->kind == HyperlinkKind::slide) TRY(find_slide_named(document_, figure->link->target));
    return {};
  }

  // Null when the patch names no cell.
  Result<TableCell*> find_cell() {
    auto* table = element_.as<TableElement>();
    if (!has("cell")) {
      if (!table || !has("text")) return nullptr;
      return refuse(Code::text_not_applicable, "a table keeps its text in cells: name the cell");
    }
    if (!table) return refuse_kind(Code::invalid_params, element_, "has no cells");
    if (!has("text")) return refuse(Code::invalid_params, "cell names where text goes: give the text");
    const auto row = patch_["cell"]["row"];
    const auto column = patch_["cell"]["column"];
    // Fractions are refused here, so the refusal for a position outside the table deals with whole
    // numbers alone.
    if (!row.whole_number() || !column.whole_number()) {
      return refuse(Code::invalid_params, "cell must name a whole row and column");
    }
    if (const auto position = find_position(*table, *row.whole_number(), *column.whole_number())) {
      return &cell_at(*table, *position);
    }
    return refuse(Code::index_out_of_range,
                  fmt::format("no cell {}:{} in a {}×{} table", decimal_text(*row.number()),
                              decimal_text(*column.number()), table->rows.size(), table->columns.size()));
  }

  Result<> patch_fill() {
    const auto* fill = patch_["fill"].get();
    if (!fill) return {};
    TRY(or_refuse(Code::invalid_element, check_fill(*fill)));
    auto& shape = *element_.as<TextShape>();
    // The other paints and the transparency go before the colour is set. The theme reference goes
    // too, as it names the old colour.
    remove_fills_and_alpha();
    shape.fill = fill->as_string();
    shape.fill_theme.reset();
    return {};
  }

  Result<> patch_pattern() {
    const auto* value = patch_[key_of<&ShapeElement::pattern_fill>].get();
    if (!value) return {};
    auto pattern = TRY(or_refuse(Code::invalid_element, read_pattern_fill(*value)));
    // Null clears the pattern and leaves the other fills alone. A real pattern takes their place,
    // and because this step follows patch_fill, it also wins over a colour given in the same
    // patch.
    if (pattern) remove_fills_and_alpha();
    element_.as<ShapeElement>()->pattern_fill = std::move(pattern);
    return {};
  }

  // Needs an element with a text shape, which check_takes_fill ensures for both callers.
  void remove_fills_and_alpha() {
    remove_fills(element_);
    element_.as<TextShape>()->fill_alpha.reset();
  }

  Result<> patch_text(TableCell* cell) {
    // Text that is not a string is refused, while absent text changes nothing. An empty string
    // counts as given and empties the text.
    const auto text = TRY(patch_["text"].string().if_present("text must be a string", Code::invalid_element));
    if (!text) return {};
    if (cell) {
      set_text(*cell, std::string(*text));
    } else {
      set_element_text(element_, std::string(*text));
    }
    return {};
  }

  // A preset without an area, such as a plain line, takes neither fill nor text. Null fills and
  // empty texts pass, so a patch may still clear them.
  Result<> check_stroke_only() const {
    const auto* shape = element_.as<ShapeElement>();
    if (!shape) return {};
    if (patch_["fill"].given() || patch_[key_of<&ShapeElement::pattern_fill>].given()) {
      TRY(check_has_area(shape->preset, Code::fill_not_applicable));
    }
    if (patch_["text"].string().where(not_empty)) TRY(check_has_area(shape->preset, Code::text_not_applicable));
    return {};
  }

  Result<> patch_frame() {
    const auto* patch = patch_["transform"].get();
    if (!patch) return {};
    auto& frame = element_.transform;
    // Kept to tell a resize from a move. A preset is refitted only when the width or height
    // differs, since its outline does not depend on the position.
    const Transform before = frame;
    frame = TRY(or_refuse(Code::invalid_element, read_transform(*patch, TransformForm::patch, frame)));
    // A patch that names none of these members has been applied already, and it neither refits
    // anything nor detaches a placeholder from its layout.
    if (!has_any(*patch, {"x", "y", "width", "height", "rotation"})) return {};
    auto* shape = element_.as<ShapeElement>();
    if (shape && (frame.width != before.width || frame.height != before.height)) refit_preset(*shape, frame);
    if (auto* table = element_.as<TableElement>()) {
      if ((*patch)["rotation"].as_f64().value_or(0) != 0)
        return refuse(Code::invalid_element, "a table does not rotate");
      // The grid is fitted to the requested frame first, and the frame then takes the size the
      // grid really got. The other order would undo the resize.
      fit_grid_to_frame(*table, frame);
      // Too small a frame for a line of 1 each takes the size of its lines.
      fit_frame_to_grid(frame, *table);
    }
    // A placeholder that still counted as following its layout would be saved without the frame it was given.
    if (auto* text = element_.as<TextElement>()) text->inherited = false;
    return {};
  }

  // The members whose rows say that an update sets them as flags.
  Result<> patch_flags() {
    static constexpr auto keys = flag_keys();
    // All flags are checked before any is set, and on every kind of element, even one that lacks
    // the flag.
    if (!std::ranges::all_of(keys, [&](std::string_view key) { return absent_or(patch_.value(), key, is_boolean); })) {
      return refuse(Code::invalid_element, concat({spoken_list(keys), " must be booleans"}));
    }
    if (has(key_of<&Flips::flip_h>) || has(key_of<&Flips::flip_v>)) {
      if (!element_.as<Flips>()) {
        return refuse(Code::invalid_element, fmt::format("a {} does not flip", name_of(element_.kind())));
      }
    }
    // Tests that a boolean was given, not that it is true, so lifting the lock with false is
    // refused as well on an element that has none.
    if (patch_[key_of<&Figure::lock_aspect>].boolean() && !element_.as<Figure>()) {
      return refuse_kind(Code::invalid_element, element_, "keeps no aspect lock");
    }
    // Rows of a shape cover the flags of other kinds too, because set_flags looks up the owner of
    // each row on the element at hand.
    set_flags(element_, patch_, shape_fields());
    return {};
  }

  // Held by reference, so the document must outlive the patcher. It is needed to look up the slide
  // that a link names.
  const Document& document_;
  Element element_;
  Param patch_;
};

Result<Element> apply_element_patch(const Document& document, const Element& element, Param patch) {
  return ElementPatcher(document, element, patch).apply();
}

// Compares the ids as JSON text. Updates without an id count as an empty one, so two of them are
// taken for a repeat, while a single one passes and is left to the lookup of the element.
bool names_each_element_once(const json::Array& updates) {
  StringSet ids;
  return std::ranges::all_of(updates, [&](const json::Value& update) {
    const auto* id = update.find("elementId");
    return ids.insert(id ? json::to_text(*id) : "").second;
  });
}

}  // namespace

Result<Answer> element_update(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  // The same params both name the element and serve as its patch.
  return commit_element(document, target, TRY(apply_element_patch(document, *target, params)), Commit::always);
}

Result<Answer> elements_update(Document& document, const Params& params) {
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  const auto& updates = params["updates"].value();
  if (!is_non_empty_list_of(updates, [](const json::Value& update) { return update.is_object(); })) {
    return refuse(Code::invalid_params, "updates must be a non-empty list of changes");
  }
  if (!names_each_element_once(updates.items())) return refuse(Code::invalid_params, "each element is changed once");

  Slide slide = document.slide(slide_index);
  Elements patched;
  for (const Param update : updates.items()) {
    const auto target = TRY(find_element(document, slide_index, update["elementId"]));
    // The patch starts from the element in the document, not from the one in the copied slide.
    // This loses nothing because each element is named once, and the index fits both because the
    // loop neither adds nor removes elements.
    replace_if_changed(slide.elements[target.index], TRY(apply_element_patch(document, *target, update)));
    patched.push_back(slide.elements[target.index]);
  }
  // One commit for the whole list: a refusal at any update returns earlier and leaves the slide as
  // it was, including the elements already patched.
  document.commit_slide(slide_index, std::move(slide));
  return Answer("elements", std::move(patched));
}

}  // namespace korvelin
