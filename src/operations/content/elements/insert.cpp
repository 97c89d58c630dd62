// New shapes, text boxes, pictures and ink, and copies of elements from a snapshot.
#include "drawingml/geometry/presets.h"
#include "model/forms/element.h"
#include "model/json.h"
#include "model/lookup.h"
#include "operations/checks/element_spec.h"
#include "operations/checks/pasted_media.h"
#include "operations/checks/transform.h"
#include "operations/checks/value_domains.h"
#include "operations/content/elements/from_snapshot.h"
#include "operations/content/handlers.h"
#include "operations/content/placement.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"
#include "theme/restyle.h"

namespace korvelin {
namespace {

// A member that is absent or not a string gives an empty string, so callers that need a real value
// have to check it first.
std::string string_of(Param member) { return std::string(member.string().value_or("")); }

Result<> check_shape_preset(Param shape) {
  const auto preset = string_of(shape["preset"]);
  // An unknown preset is refused before the area checks, which look the preset up by name.
  if (!drawingml::find_shape_preset(preset)) return refuse(Code::preset_not_found, "no shape preset " + preset);
  if (shape["fill"].given()) TRY(check_has_area(preset, Code::fill_not_applicable));
  if (shape["text"].string() != "") TRY(check_has_area(preset, Code::text_not_applicable));
  return {};
}

// Expects a new shape, since the body is merged over an empty one and replaces whatever was there.
// Without a body in the description the shape keeps its default.
Result<> take_text_and_body(TextShape& shape, Param spec) {
  shape.text = string_of(spec["text"]);
  if (!spec["body"].given()) return {};
  const auto body = TRY(or_refuse(Code::invalid_element, TextBody::from_params(spec["body"].value())));
  shape.body = TextBody::merged_over({}, body);
  return {};
}

// Whatever else the description holds has been checked, but a new element does not take it.
Result<Element::Content> new_content(const Deck& deck, const Slide& slide, ElementKind kind, Param spec) {
  // Expects a kind that element_insert has let through. Tables and opaque parts are refused there,
  // because here they would fall to the end and become pictures.
  if (kind == ElementKind::shape) {
    ShapeElement shape;
    shape.preset = string_of(spec["preset"]);
    // A fill that is not a string, such as null, leaves the shape without one.
    shape.fill = spec["fill"].value().as_string();
    shape.align = ParagraphAlign::center;
    shape.anchor = TextAnchor::middle;
    TRY(take_text_and_body(shape, spec));
    return shape;
  }
  if (kind == ElementKind::text) {
    TextElement text;
    // The free text look comes first, and the slide's text colour is then laid into it. The other
    // order would lose the colour.
    text.style = theme::free_text_look(deck);
    theme::take_slide_text_color(text.style, deck, slide);
    TRY(take_text_and_body(text, spec));
    return text;
  }
  if (kind == ElementKind::ink) return ink_from_snapshot(spec.value());
  PictureElement picture;
  picture.media_id = string_of(spec["mediaId"]);
  return picture;
}

// The shapes of a diagram are drawn from their preset alone, so none of them may be a custom geometry.
Result<> check_pasted_presets(Param item) {
  // A custom geometry has no entry among the presets, so for a shape on its own the lookup is
  // skipped.
  if (item["kind"].string() == "shape" && item["preset"].string() != drawingml::custom_preset) {
    return check_shape_preset(item);
  }
  if (item["kind"].string() != "opaque") return {};
  for (const auto& shape : item["shapes"].value().items()) TRY(check_shape_preset(shape));
  return {};
}

// Still without an id and a group.
Result<Element> read_pasted_element(const Deck& deck, const Slide& slide, Param item) {
  const auto& snapshot = item.value();
  // The checks come before the conversion because the conversion is lenient: a wrong member would
  // be dropped quietly instead of being refused. The first check is the general one, and the later
  // ones read members in more detail.
  TRY(or_refuse(Code::invalid_element, check_element_spec(snapshot, Provenance::snapshot)));
  TRY(check_pasted_presets(item));
  TRY(or_refuse(Code::invalid_element, check_transform_coordinates(snapshot["transform"])));
  TRY(or_refuse(Code::invalid_element, validate_snapshot_element(snapshot)));
  // The copy takes its outline whole or not at all.
  if (const auto* paths = snapshot.find(key_of<&Figure::paths>)) {
    // This read is for its error alone and its value is thrown away. The lenient read during
    // conversion would drop a bad outline without a word.
    TRY(or_refuse(Code::invalid_element, json::read<std::vector<ShapePath>>(*paths)));
  }
  // Declared outside the call so that a rewritten snapshot, if one is needed, lives until the
  // conversion has finished.
  std::optional<json::Value> readable;
  auto element = element_from_snapshot(deck, slide, with_readable_tiles(snapshot, readable));
  // Domains are checked on the finished element, since this check works on typed members and not
  // on JSON.
  TRY(or_refuse(Code::invalid_element, check_value_domains(element)));
  // An outline that the copy brings is its own, whatever its new place gives.
  if (auto* text = element.as<TextElement>(); text && text->style.outline) text->style.own.outline = true;
  return element;
}

// Gives the groups of a paste their new ids as they are first met. A group of one is dissolved.
class PastedGroups {
 public:
  // Counts the members of each old group before any id is given out, because whether a group
  // survives depends on the whole list.
  explicit PastedGroups(const json::Array& items) {
    for (const auto& item : items) {
      if (const auto id = item[key_of<&Element::group_id>].as_string()) ++groups_[std::string(*id)].size;
    }
  }

  // The item must come from the list given to the constructor, which is why the lookup is used
  // without a null check. With old ids a, a and b, both a items get the same new id, and the b
  // item gets none because its group has one member. An item without a group gives none.
  std::optional<std::string> group_of(const json::Value& item, Document& document, const std::string& slide_id) {
    auto* group = find_value(groups_, TRY_OPTIONAL(item[key_of<&Element::group_id>].as_string()));
    if (group->size > 1 && !group->new_id) group->new_id = document.new_group_id(slide_id);
    return group->new_id;
  }

 private:
  struct Group {
    std::size_t size = 0;
    std::optional<std::string> new_id;
  };

  // Keyed by the old group id.
  StringMap<Group> groups_;
};

}  // namespace

Result<Answer> element_insert(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  const auto spec = params["element"];
  TRY(or_refuse(Code::invalid_element, check_element_spec(spec.value(), Provenance::request)));
  // Read without a test because the check above must already have accepted the kind.
  const auto kind = *spec["kind"].named<ElementKind>();
  if (kind == ElementKind::opaque) {
    return refuse(Code::invalid_element, "an opaque part comes with a file, not with element_insert");
  }
  if (kind == ElementKind::table) return refuse(Code::invalid_element, "a table is inserted by table_insert");
  if (kind == ElementKind::shape) TRY(check_shape_preset(spec));
  const auto& transform = spec["transform"].value();
  TRY(or_refuse(Code::invalid_element, check_transform_coordinates(transform)));
  auto content = TRY(new_content(document.deck(), document.slide(slide), kind, spec));
  return append_element(document, slide,
                        new_element(document, slide, patch_transform({}, transform), std::move(content)));
}

Result<Answer> element_paste(Document& document, const Params& params) {
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  const auto& items = params["elements"].value().items();
  if (items.empty()) return refuse(Code::invalid_params, "elements must be a non-empty list");
  const auto media = TRY(PastedMedia::adopt(document, params["media"], spec_media_references(items)));

  // The work is done on a copy of the slide, which is committed once at the end. If any item is
  // refused, the function returns before that and the slide keeps its old elements.
  Slide slide = document.slide(slide_index);
  PastedGroups groups(items);
  const Theme& theme = *theme_of(document.deck(), slide);
  const ColorMapping mapping = theme::effective_color_map(document.deck(), slide.layout_id, slide.color_map);
  Elements pasted;
  for (const auto& item : items) {
    // Steps on one element depend on each other: it has to exist before it can follow the theme,
    // its media ids are checked before they are rewritten, and it needs its new id before its
    // origin can be noted under that id.
    auto element = TRY(read_pasted_element(document.deck(), slide, item));
    theme::follow_slide_theme(element, theme, mapping);
    TRY(media.check_known(spec_media_references({&item, 1})));
    media.rewrite_ids(element);
    set_element_id(element, document.new_element_id(slide.id), item["id"].as_string().value_or(""));
    element.group_id = groups.group_of(item, document, slide.id);
    // The id may come from another deck: the save follows it only to an element with the same content.
    if (const auto source_id = item["id"].as_string(); source_id && element.as<OpaqueElement>()) {
      document.note_copy_origin(element.id, std::string(*source_id));
    }
    pasted.emplace_back(std::move(element));
  }
  // The elements are copied into the slide and not moved, because the same list is returned as the
  // answer.
  slide.elements.insert(slide.elements.end(), pasted.begin(), pasted.end());
  document.commit_slide(slide_index, std::move(slide));
  return Answer("elements", std::move(pasted));
}

}  // namespace korvelin
