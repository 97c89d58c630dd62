/*
 * Turns the JSON snapshot of a copied element into a new element for the deck and slide it lands
 * on. The common members are read first, then the kind picks a reader for the content. Simple
 * members go through field tables whose rows say how a paste takes them, while nested or dependent
 * parts such as table rows, diagram shapes and runs are built by hand around that. Reading is
 * lenient: a member that does not read leaves its default, so the caller has to check the snapshot
 * beforehand. Text needs steps in order, because the runs must take over the placeholder's look
 * before the style is replaced.
 */
#include "operations/content/elements/from_snapshot.h"

#include "drawingml/geometry/path_writer.h"
#include "drawingml/units.h"
#include "model/forms/element.h"
#include "model/json.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "operations/checks/effects.h"
#include "operations/checks/table_spec.h"
#include "operations/checks/transform.h"
#include "operations/checks/value_domains.h"
#include "operations/params.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"

namespace korvelin {
namespace {

// Leaves the field as it is when the member is missing or does not read.
template <class T>
void take(T& field, Param member) {
  if (auto value = json::read_leniently<T>(member.get())) field = *std::move(value);
}

// Takes one member as its row says that a pasted element takes it.
template <class T>
void take_as(Paste paste, T& field, Param member) {
  switch (paste) {
    case Paste::skip:
      return;
    case Paste::lenient:
      return take(field, member);
    case Paste::when_true:
      // Each row instantiates the whole switch for its own member type, so the cases that suit one
      // type are compiled out for the others. A row whose rule does not fit its type therefore
      // takes nothing and raises no error.
      if constexpr (std::same_as<T, std::optional<bool>>) {
        // A false is dropped rather than stored, so the field stays empty and reads as not set.
        if (member.boolean() == true) field = true;
      }
      return;
    case Paste::not_empty:
      if constexpr (std::same_as<T, std::optional<std::string>>) {
        if (const auto text = member.string().where(not_empty)) field = std::string(*text);
      }
      return;
    case Paste::translucency:
      if constexpr (std::same_as<T, std::optional<std::int64_t>>) {
        if (const auto percent = member.integer(0)) field = drawingml::translucency(*percent);
      }
      return;
    case Paste::path_text:
      if constexpr (std::same_as<T, std::vector<ShapePath>>) {
        // A path whose text cannot be rewritten keeps the text it came with, through the fallback.
        take(field, member);
        // As the file will give it back.
        for (ShapePath& path : field) path.d = drawingml::written_path_text(path.d).value_or(path.d);
      }
      return;
    case Paste::effects:
      // The patch is laid over no effects, so the result holds just what the snapshot names.
      if constexpr (std::same_as<T, SharedOptional<ShapeEffects>>) field = apply_effects_patch({}, member.value());
      return;
  }
}

// Takes the members of `holder` that the rows of `fields` say a paste takes.
template <class Holder, class Fields>
void take_members(Holder& holder, const Fields& fields, Param snapshot) {
  json::for_each_field(fields, [&](const auto& row) {
    using Row = std::remove_cvref_t<decltype(row)>;
    // A table may hold rows that belong to another type or carry another kind of note. Such rows
    // are passed over here, at compile time, because the member pointer would not apply to the
    // holder.
    if constexpr (std::derived_from<Holder, typename Row::OwnerType> &&
                  std::is_same_v<decltype(row.note), MemberRule>) {
      take_as(row.note.paste, holder.*row.member, snapshot[row.key]);
    }
  });
}

void normalize_text_runs(RichText& rich) { rich.runs = normalize_runs(rich.text, std::move(rich.runs)); }

// A pattern is the shape's area fill whatever its other paints hold, and a file holds it alone, so a pasted pattern
// takes their place.
void keep_pattern_alone(ShapeElement& shape) {
  if (!shape.pattern_fill) return;
  shape.fill.reset();
  shape.fill_theme.reset();
  shape.fill_alpha.reset();
  shape.gradient.reset();
  shape.picture_fill.reset();
}

ShapeElement shape_from_snapshot(Param snapshot) {
  ShapeElement shape;
  take_members(shape, shape_fields(), snapshot);
  // Runs depend on the text, so they are normalized once both have been read.
  normalize_text_runs(shape);
  keep_pattern_alone(shape);
  return shape;
}

// The copy of a placeholder is free text, so its runs take over the look that the placeholder gave them. A colour
// keeps its theme reference, through which it then follows the theme where it lands.
void pin_placeholder_look(RichText& rich, Param style, const ThemeColors& colors) {
  // The colour and its reference travel as a pair: the runs get both or neither, so a run never
  // holds a reference that belongs to some other colour.
  std::optional<std::string> color;
  std::optional<ThemeColorRef> reference;
  take(color, style["color"]);
  // Under a gradient, the colour is that of the first stop, and the reference is to the solid colour beneath.
  if (color && style["gradient"].object()) {
    // The reference stays empty here, so under a gradient the runs get a fixed colour. The style
    // may name a slot, which is resolved with the colours passed in.
    color = normalize_hex_color(slot_color_or_text(colors, *color));
  } else {
    take(reference, style["colorTheme"]);
    // A reference with values out of range is dropped, and the plain colour remains.
    if (reference && !in_domain(*reference)) reference.reset();
  }
  auto runs = runs_or_plain_run(rich);
  for (auto& run : runs) {
    // A run's own setting wins, and the placeholder's look fills the gaps. With a style size of
    // 28, a run of size 40 keeps 40 and a run without a size gets 28.
    if (!run.size) take(run.size, style["fontSize"]);
    if (!run.font) take(run.font, style["fontFamily"]);
    if (!run.color && color) {
      run.color = color;
      run.color_theme = reference;
    }
  }
  rich.runs = normalize_runs(rich.text, std::move(runs));
}

TextElement text_from_snapshot(const Deck& deck, const Slide& slide, Param snapshot) {
  TextElement text;
  take_members(text, text_fields(), snapshot);
  normalize_text_runs(text);
  // The look is read from the snapshot's style, not from the new element, and written into the
  // runs. That has to come before the style is replaced below, after which the runs alone carry
  // the old look.
  if (snapshot[key_of<&TextElement::placeholder>].given()) {
    pin_placeholder_look(text, snapshot[key_of<&TextElement::style>], theme_of(deck, slide)->colors);
  }
  refit_paragraphs(text);
  text.style = theme::free_text_look(deck);
  theme::take_mapped_text_color(text.style, deck, slide);
  return text;
}

PictureElement picture_from_snapshot(Param snapshot) {
  PictureElement picture;
  take_members(picture, picture_fields(), snapshot);
  // A recolouring equal to the default changes nothing, so it is stored as none.
  if (picture.recolor && *picture.recolor == PictureRecolor{}) picture.recolor.reset();
  return picture;
}

TableCell table_cell_from_snapshot(Param snapshot) {
  TableCell cell;
  take_members(cell, describe(Tag<TableCell>{}), snapshot);
  normalize_text_runs(cell);
  cell.paragraphs = normalize_paragraphs(cell.text, std::move(cell.paragraphs));
  return cell;
}

TableElement table_from_snapshot(Param snapshot) {
  TableElement table;
  // Widths, row heights and cells are nested lists that need their own conversion, so they are
  // read by hand. Each cell then goes through the field table of cells.
  for (const auto& width : snapshot[key_of<&TableElement::columns>].value().items()) {
    table.columns.push_back(to_emu(width));
  }
  for (const auto& row : snapshot[key_of<&TableElement::rows>].value().items()) {
    auto& cells = table.rows.emplace_back(TableRow{to_emu(row["height"]), {}}).cells;
    for (const auto& cell : row["cells"].items()) cells.push_back(table_cell_from_snapshot(cell));
  }
  take_members(table, table_fields(), snapshot);
  // The style flags are listed by key in a table of their own, apart from the rows above.
  for (const auto& [key, flag] : table_style_flags) take(table.*flag, snapshot[key]);
  return table;
}

OpaqueElement opaque_from_snapshot(Param snapshot) {
  OpaqueElement opaque;
  take_members(opaque, opaque_fields(), snapshot);
  // Shapes that do not read as a whole leave the diagram with an empty list.
  opaque.shapes = shape_elements_from_value(snapshot[key_of<&OpaqueElement::shapes>].value()).value_or(Elements{});
  return opaque;
}

Element::Content content_from_snapshot(const Deck& deck, const Slide& slide, Param snapshot) {
  // A kind that is absent or unknown is read as a picture, like the picture case that breaks out
  // of the switch.
  switch (snapshot["kind"].named<ElementKind>().value_or(ElementKind::picture)) {
    case ElementKind::shape:
      return shape_from_snapshot(snapshot);
    case ElementKind::text:
      return text_from_snapshot(deck, slide, snapshot);
    case ElementKind::table:
      return table_from_snapshot(snapshot);
    case ElementKind::ink:
      return ink_from_snapshot(snapshot.value());
    case ElementKind::opaque:
      return opaque_from_snapshot(snapshot);
    case ElementKind::picture:
      break;
  }
  return picture_from_snapshot(snapshot);
}

}  // namespace

Element element_from_snapshot(const Deck& deck, const Slide& slide, const json::Value& value) {
  const Param snapshot(value);
  Element element;
  // The transform is a patch over the default one, so members the snapshot does not give keep
  // their defaults.
  element.transform = patch_transform({}, value["transform"]);
  take_members(element, element_members(), snapshot);
  element.content = content_from_snapshot(deck, slide, snapshot);
  return element;
}

// Also reads the description of new ink in element_insert, so a change here affects both inserting
// and pasting.
InkElement ink_from_snapshot(const json::Value& snapshot) {
  InkElement ink;
  ink.path = {to_emu(snapshot["path"]["width"]), to_emu(snapshot["path"]["height"])};
  for (const auto& point : snapshot["points"].items()) ink.points.push_back({to_emu(point["x"]), to_emu(point["y"])});
  take(ink.color, snapshot["color"]);
  ink.width = to_emu(snapshot["width"]);
  return ink;
}

}  // namespace korvelin
