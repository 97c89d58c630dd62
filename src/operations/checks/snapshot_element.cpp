/*
 * Checks an element in snapshot form, where values read from a file may go beyond what a request
 * can set. validate_snapshot_element chooses the checks by the element's kind and stops at the
 * first fault. Text runs and placeholder styles are rebuilt as text formats and handed to
 * parse_text_format, so that its limits hold here too, and members with wider limits are tested
 * apart from it.
 */
#include <fmt/format.h>

#include "media/sniff.h"
#include "model/json.h"
#include "operations/checks/effects.h"
#include "operations/checks/element_spec.h"
#include "operations/checks/member_domains.h"
#include "operations/checks/paint.h"
#include "operations/checks/text_format.h"
#include "operations/checks/transform.h"
#include "operations/text_params.h"

namespace korvelin {
namespace {

using json::Value;

// A file holds a percentage in 32 bits of thousandths.
bool is_storable_percent(const Value& value) {
  // The range is -2147483.648 to 2147483.647, so 2147483.647 passes and 2147484 does not.
  return is_number_in(value, std::numeric_limits<std::int32_t>::min() / 1000.0,
                      std::numeric_limits<std::int32_t>::max() / 1000.0);
}

// A run member with a test of its own, which decides in place of the text format reader.
struct RunMember {
  std::string_view key;
  ValueTest test;
};

// The members of a run that a format cannot set, or for which a file has more values than a format: "x-none" is
// a language there, and a typeface may be empty.
constexpr RunMember snapshot_run_members[] = {
    {"text", is_string},
    {"field", is_string},
    {"lang", is_string},
    {"font", is_string},
    {"baseline", is_storable_percent},
    {"link", [](const Value& value) { return parse_link(value, Provenance::snapshot).has_value(); }},
    {"colorAlpha", is_whole_percent},
    {"eastAsianFont", is_string},
    {"complexFont", is_string},
    {"fontTheme", [](const Value& value) { return is_one_of(value, names_of<ThemeFontSlot>); }},
    {"colorTheme", is_theme_color_ref},
    {"cap", [](const Value& value) { return is_one_of(value, names_of<TextCap>); }},
};

bool is_snapshot_run(const Value& run) {
  // The text test also proves that the run is an object, which the loop below relies on. The size
  // must be a number because the format reader would accept a step such as "grow", which means
  // nothing in a snapshot.
  if (!run["text"].is_string() || !absent_or(run, "size", is_number)) return false;
  json::Object format;
  for (const auto& [key, value] : *run.as_object()) {
    const auto* member = find_row(snapshot_run_members, &RunMember::key, key);
    // In a format null clears a property. A snapshot states what is there, so null is refused for
    // members outside the table.
    if (member ? !member->test(value) : value.is_null()) return false;
    if (!member) format[key] = value;
  }
  // parse_text_format refuses an empty format, yet a run with nothing but table members is valid.
  // For { text: "Hi", lang: "x-none", bold: true } the table tests text and lang, and the format
  // holds bold alone.
  return format.empty() || parse_text_format(std::move(format));
}

// The texts of the runs, put end to end, must equal the holder's text: "Hel" and "lo" cover
// "Hello". A run without a text adds nothing to the sum and is refused by is_snapshot_run.
Checked<> check_snapshot_runs(const Value& holder) {
  const auto* runs = holder.find("runs");
  if (!runs) return {};
  std::string joined;
  for (const auto& run : runs->items()) joined += run["text"].as_string().value_or("");
  return require(is_list_of(*runs, is_snapshot_run) && joined == holder["text"].as_string().value_or(""),
                 "runs must be fragments with known text properties covering the text");
}

Checked<> check_cell_runs(const Value& table) {
  for (const auto& row : table["rows"].items()) {
    for (const auto& cell : row["cells"].items()) TRY(check_snapshot_runs(cell));
  }
  return {};
}

Checked<> check_snapshot_line(const Value& element) {
  const auto* line = element.find("line");
  if (!line) return {};
  // parse_line_spec is content with any one of the three, since it also serves patches, so
  // completeness is asked for first.
  TRY(require(has_all(*line, {"color", "width", "dash"}), "line of a snapshot must carry color, width and dash"));
  return parse_line_spec(*line);
}

bool is_placeholder_style(const Value& style) {
  if (!style["fontFamily"].is_string() || !style["fontSize"].is_number() || !is_color(style["color"])) return false;
  // The style's own keys are renamed to those of a format, so that the font and the size meet the
  // same limits as in a request.
  json::Object format{{"font", style["fontFamily"]}, {"size", style["fontSize"]}};
  // Under a gradient the colour is that of its first stop, in any form that a stop can have.
  if (!style["gradient"].is_object()) format["color"] = style["color"];
  return parse_text_format(std::move(format)).has_value();
}

Checked<> check_text_members(const Value& text) {
  constexpr std::string_view key = key_of<&TextElement::placeholder>;
  const auto& placeholder = text[key];
  if (!placeholder.is_null() && !is_one_of(placeholder, names_of<PlaceholderKind>)) {
    return fail(fmt::format("{} must be title, subtitle, body, date, footer, number or null", key));
  }
  if (const auto* paragraphs = text.find(key_of<&RichText::paragraphs>)) TRY(parse_paragraph_formats(*paragraphs));
  constexpr std::string_view style = key_of<&TextElement::style>;
  // An absent placeholder reads as null, and a text that is no placeholder needs no style.
  if (placeholder.is_null() || is_placeholder_style(text[style])) return {};
  return fail(fmt::format("{} of a placeholder must name a font, a size and a #RRGGBB colour", style));
}

Checked<> check_picture_members(const Value& picture) {
  const auto is_media_link = [](const Value& link) {
    return is_one_of(link["kind"], names_of<media::PlaybackKind>) && link["mediaId"].is_string();
  };
  constexpr std::string_view key = key_of<&PictureElement::crop>;
  constexpr std::string_view media = key_of<&PictureElement::media>;
  TRY(require(absent_or(picture, key, is_crop), fmt::format("{} must carry four finite shares", key)));
  const auto crop = json::read_leniently<Crop>(picture.find(key)).value_or(Crop{});
  // Opposite shares must add up to less than the whole: left 0.5 and right 0.25 leave a quarter of
  // the width, while 0.5 and 0.5 leave nothing. An absent crop is read as the default one.
  TRY(require(crop.left + crop.right < 1 && crop.top + crop.bottom < 1,
              fmt::format("{} must leave a visible part of the picture", key)));
  if (absent_or(picture, media, is_media_link)) return {};
  return fail(fmt::format("{} must carry kind video or audio and a mediaId", media));
}

}  // namespace

Checked<> validate_snapshot_element(const Value& element) {
  using enum ElementKind;
  const auto kind = Param(element["kind"]).named<ElementKind>();
  // A table leaves here, so the checks of links, aspect lock and effects below do not apply to it.
  if (kind == table) return check_cell_runs(element);

  const bool has_text = kind == shape || kind == text;
  if (const auto* link = element.find("link")) TRY(parse_link(*link, Provenance::snapshot));
  if (has_text) TRY(check_snapshot_runs(element));
  if (has_text || kind == picture) TRY(check_snapshot_line(element));
  if (has_text) {
    TRY(check_name(element, key_of<&TextShape::align>, names_of<ParagraphAlign>));
    TRY(check_name(element, key_of<&TextShape::anchor>, names_of<TextAnchor>));
  }
  if (kind == text) TRY(check_text_members(element));
  if (kind == picture) TRY(check_picture_members(element));
  if (kind == shape || kind == picture || kind == opaque) TRY(check_members(element, flips()));
  // Asked of every kind but tables, though the row comes from the fields of a picture.
  TRY(check_member<&Figure::lock_aspect>(element, picture_fields()));
  // Effects on ink and opaque elements are passed over without being read.
  if (const auto* effects = element.find(key_of<&Figure::effects>); effects && kind != ink && kind != opaque) {
    TRY(read_snapshot_effects(*effects));
  }
  return {};
}

}  // namespace korvelin
