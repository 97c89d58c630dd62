/*
 * Reads the text format and the links of requests and snapshots. parse_text_format first refuses
 * unknown keys, then goes through the table of property readers, each of which puts its result
 * into the run patch. In the patch an absent property, a cleared one and a set one stay distinct.
 * parse_link stands apart from the table because links are also checked outside formats, under
 * looser limits when they come from a snapshot.
 */
#include "operations/checks/text_format.h"

#include <fmt/format.h>

#include <algorithm>

#include "drawingml/value_sets.h"
#include "model/paint/color_text.h"
#include "pptx/vocabulary/actions.h"
#include "support/ascii.h"
#include "support/number_text.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin {
namespace {

using json::Value;

// Counted in UTF-16 units, and asked of requests only.
constexpr std::size_t longest_address = 2083;
constexpr auto strike_styles = name_table("sngStrike", "dblStrike");

bool is_printable_name(std::string_view text) {
  // The bytes are taken as unsigned, so those of UTF-8 characters beyond ASCII are not mistaken
  // for control characters.
  return !trim(text).empty() && std::ranges::none_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// A primary subtag of two or three letters, and any further ones of two to eight letters or digits.
bool is_language_tag(std::string_view text) {
  // "en-US" splits into "en" and "US" and passes. "x-none" fails because "x" is shorter than the
  // two characters that every subtag needs.
  const auto subtags = split(text, '-');
  const auto is_subtag = [](std::string_view subtag) {
    return subtag.size() >= 2 && subtag.size() <= 8 && std::ranges::all_of(subtag, is_ascii_alphanumeric<char>);
  };
  return subtags.front().size() <= 3 && std::ranges::all_of(subtags.front(), is_ascii_letter<char>) &&
         std::ranges::all_of(subtags, is_subtag);
}

// Goes by code points rather than bytes, so blanks beyond ASCII count too. An empty text is blank.
bool is_blank_text(std::string_view text) { return std::ranges::all_of(to_utf32(text), is_blank); }

// One property of a format, as the request gives it.
struct Property {
  // The whole format comes along because a line style must look at its line. The members are
  // references, so a Property must not outlive the format.
  const Value& format;
  std::string_view key;
  const Value& value;

  // Anything but a string gives an empty text, so a reader that refuses an empty text also refuses
  // a wrong type, with its own message.
  std::string_view text() const { return value.as_string().value_or(""); }

  std::unexpected<Refusal> fault(std::string_view sentence) const {
    return refuse(Code::invalid_params, fmt::format("format.{} {}", key, sentence));
  }
};

Result<bool> read_flag(const Property& property) {
  if (const auto flag = property.value.as_bool()) return *flag;
  return property.fault("must be a boolean or null");
}

Result<double> read_points(const Property& property) {
  const auto size = property.value.as_f64();
  // The message also names grow and shrink, which set_size tries before it comes here.
  if (!size) return property.fault("must be points, grow, shrink or null");
  // Precision is tested before range: 10.55 goes on, 10.555 is refused here. A size outside the
  // range has a code of its own.
  if (!is_in_parts_of(*size, 100)) return property.fault("is a whole number of hundredths of a point");
  if (*size >= smallest_font_size && *size <= largest_font_size) return *size;
  return refuse(Code::font_size_out_of_range,
                fmt::format("format.size {} is outside {}..{}", decimal_text(*size), decimal_text(smallest_font_size),
                            decimal_text(largest_font_size)));
}

Result<std::string> read_font(const Property& property) {
  if (is_blank_text(property.text())) return property.fault("must be a font name or null");
  return std::string(property.text());
}

Result<std::string> read_color(const Property& property) {
  auto color = normalize_hex_color(property.text());
  // A text that normalizing made longer or shorter was not in the full #RRGGBB form, and is
  // refused.
  if (!color || color->size() != property.text().size()) return property.fault("must be #RRGGBB or null");
  return *std::move(color);
}

Result<double> read_signed(const Property& property, double bound, double parts, std::string_view sentence) {
  // The range test also proves that the value is a number, which the dereference needs.
  if (is_number_in(property.value, -bound, bound) && is_in_parts_of(*property.value.as_f64(), parts)) {
    return *property.value.as_f64();
  }
  return property.fault(sentence);
}

Result<double> read_baseline(const Property& property) {
  // 33.333 passes and 33.3333 does not.
  return read_signed(property, 100, 1000, "must be a percentage from -100 to 100 in thousandths, or null");
}

Result<double> read_spacing(const Property& property) {
  return read_signed(property, 4000, 100, "must be points from -4000 to 4000 in hundredths, or null");
}

Result<Hyperlink> read_link(const Property& property) {
  auto link = parse_link(property.value, Provenance::request);
  // The error starts with "link", so the prefix makes it read "format.link must be …", like the
  // faults of other properties.
  if (!link) return refuse(Code::invalid_params, "format." + link.error());
  return *std::move(link);
}

Result<std::string> read_language(const Property& property) {
  if (!is_language_tag(property.text())) return property.fault("must be a language tag like en-US or null");
  return std::string(property.text());
}

Result<std::int64_t> read_alpha(const Property& property) {
  if (const auto alpha = Param(property.value).whole_number(0, 100)) return *alpha;
  return property.fault("must be a whole percentage from 0 to 100, or null");
}

Result<std::string> read_name(const Property& property, std::span<const std::string_view> names) {
  if (is_one_of(property.value, names)) return std::string(property.text());
  return property.fault(fmt::format("must be one of {}, or null", listed(names)));
}

Result<std::string> read_line_style(const Property& property, std::span<const std::string_view> styles,
                                    std::string_view line_key) {
  auto style = TRY(read_name(property, styles));
  const auto* line = property.format.find(line_key);
  // A line that the format does not mention is accepted, but one that it gives must be true: {
  // strikeStyle: "sngStrike" } passes, and with strike: false or null it is refused.
  if (line && line->as_bool() != true) return property.fault(fmt::format("needs {} on", line_key));
  return style;
}

Result<std::string> read_underline_style(const Property& property) {
  return read_line_style(property, drawingml::underline_styles, "underline");
}

Result<std::string> read_strike_style(const Property& property) {
  return read_line_style(property, strike_styles, "strike");
}

Result<TextCap> read_cap(const Property& property) {
  const auto name = TRY(read_name(property, names_of<TextCap>));
  // read_name has proved that the name is in the set, so the lookup has a value.
  return *from_name<TextCap>(name);
}

// emplace creates the outer optional with nothing in it, which stands for clearing the property. A
// null leaves it so, and another value is read into it. Readers therefore do not see null, and a
// property that the format leaves out keeps no outer optional at all.
template <auto member, auto read>
Result<> set(RunPatch& patch, const Property& property) {
  auto& value = (patch.*member).emplace();
  if (!property.value.is_null()) value = TRY(read(property));
  return {};
}

// A step goes into size_step and leaves the size itself untouched. Numbers and null name no step
// and take the common path.
Result<> set_size(RunPatch& patch, const Property& property) {
  patch.size_step = from_name<SizeStep>(property.text());
  if (patch.size_step) return {};
  return set<&RunPatch::size, read_points>(patch, property);
}

struct PropertyReader {
  std::string_view key;
  Result<> (*read)(RunPatch& patch, const Property& property);
};

// In the order in which faults are reported.
constexpr PropertyReader property_readers[] = {
    {"bold", set<&RunPatch::bold, read_flag>},
    {"italic", set<&RunPatch::italic, read_flag>},
    {"underline", set<&RunPatch::underline, read_flag>},
    {"strike", set<&RunPatch::strike, read_flag>},
    {"size", set_size},
    {"font", set<&RunPatch::font, read_font>},
    {"color", set<&RunPatch::color, read_color>},
    {"baseline", set<&RunPatch::baseline, read_baseline>},
    {"highlight", set<&RunPatch::highlight, read_color>},
    {"spacing", set<&RunPatch::spacing, read_spacing>},
    {"link", set<&RunPatch::link, read_link>},
    {"lang", set<&RunPatch::lang, read_language>},
    {"fillNone", set<&RunPatch::fill_none, read_flag>},
    {"colorAlpha", set<&RunPatch::color_alpha, read_alpha>},
    {"underlineStyle", set<&RunPatch::underline_style, read_underline_style>},
    {"strikeStyle", set<&RunPatch::strike_style, read_strike_style>},
    {"cap", set<&RunPatch::cap, read_cap>},
};

}  // namespace

Checked<Hyperlink> parse_link(const Value& link, Provenance provenance) {
  const auto kind = Param(link["kind"]).named<HyperlinkKind>();
  TRY(require(kind.has_value(),
              "link must be {kind: url, url}, {kind: slide, slideId}, {kind: jump, jump} or {kind: macro, name}"));
  // names_in_order puts the rows in the order of the enum, so that the kind can serve as an index
  // below.
  constexpr auto target_keys = names_in_order([] {
    using enum HyperlinkKind;
    return name_rows<HyperlinkKind>({{url, "url"}, {slide, "slideId"}, {jump, "jump"}, {macro, "name"}});
  }());
  const auto key = target_keys[static_cast<std::size_t>(*kind)];
  const bool well_formed = has_exactly(link, {"kind", key}) && link[key].is_string();
  const auto target = link[key].as_string().value_or("");
  // A link with a missing, extra or mistyped member gets the same message as one with an unfit
  // target.
  const auto link_if = [&](bool target_fits, std::string_view requirement) -> Checked<Hyperlink> {
    if (well_formed && target_fits) return Hyperlink{*kind, std::string(target)};
    return fail(fmt::format("link.{} must be {}", key, requirement));
  };
  switch (*kind) {
    case HyperlinkKind::url:
      // A snapshot may carry a longer address than a request may give, but it must be printable
      // too.
      return link_if(
          is_printable_name(target) && (provenance == Provenance::snapshot || utf16_length(target) <= longest_address),
          fmt::format("an address of 1 to {} characters without control characters", longest_address));
    case HyperlinkKind::jump:
      return link_if(contains(pptx::show_jump_names, target), "one of " + listed(pptx::show_jump_names));
    case HyperlinkKind::macro:
      return link_if(is_printable_name(target), "a macro name without control characters");
    case HyperlinkKind::slide:
      break;
  }
  // A slide's id is only required to be a string; whether such a slide exists is not asked here.
  return link_if(true, "a string");
}

Result<TextFormat> parse_text_format(const Value& format) {
  const auto* members = format.as_object();
  if (!members) return refuse(Code::invalid_params, "format must be an object");
  if (members->empty()) return refuse(Code::invalid_params, "format names no property");
  // All keys are looked up before any value is read, so an unknown key is reported ahead of a bad
  // value.
  for (const auto& [key, value] : *members) {
    if (key != "case" && !find_row(property_readers, &PropertyReader::key, key)) {
      return Property{format, key, value}.fault("is not a text property");
    }
  }

  TextFormat parsed;
  // Goes by the table and not by the request, so that the first fault does not depend on the order
  // of members: { color: "red", bold: "yes" } is refused for bold.
  for (const auto& [key, read] : property_readers) {
    if (const auto* value = members->find(key)) TRY(read(parsed.runs, {format, key, *value}));
  }
  // Kept out of the table because it is stored beside the run patch, not in it. It cannot be
  // cleared, so null is refused.
  if (const auto* value = members->find("case")) {
    const Property property{format, "case", *value};
    parsed.letter_case = from_name<LetterCase>(property.text());
    if (!parsed.letter_case) return property.fault("must be one of " + listed(names_of<LetterCase>));
  }
  return parsed;
}

}  // namespace korvelin
