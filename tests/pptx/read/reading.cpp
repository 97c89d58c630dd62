/*
 * Opens a built deck through the host and keeps its deck and warnings for tests to look into, next
 * to helpers that write the XML fragments such decks are made of. The constructor from XML builds
 * a one-slide deck and hands it to the other, so both check the answer alike. The helpers insert
 * their arguments unescaped, which lets markup nest but asks for text that is already valid XML.
 */
#include "reading.h"

#include <algorithm>

namespace korvelin::test {

Reading::Reading(DeckBuilder& builder) {
  const json::Value answer = Host().open(builder.bytes());
  EXPECT_EQ(answer["ok"], true) << answer;
  deck = answer["deck"];
  // An answer without a warnings array leaves the list empty.
  if (const json::Array* lines = answer["warnings"].as_array()) {
    for (const json::Value& line : *lines) warnings.emplace_back(*line.as_string());
  }
}

Reading::Reading(std::string_view shapes, std::string_view after) {
  DeckBuilder builder;
  builder.add_slide(shapes, after);
  *this = Reading(builder);
}

bool fits(const json::Value& value, const json::Value& pattern) {
  if (const json::Object* members = pattern.as_object()) {
    return value.as_object() && std::ranges::all_of(*members, [&](const json::Member& member) {
             return fits(value[member.key], member.value);
           });
  }
  // Lengths must agree too: the pattern [{}] takes one object of whatever content, but not two.
  if (const json::Array* items = pattern.as_array())
    return value.as_array() && std::ranges::equal(*value.as_array(), *items, fits);
  return pattern.as_f64() ? value.as_f64() == pattern.as_f64() : value == pattern;
}

std::string bind(xml::Ns ns) { return fmt::format(R"( xmlns:{}="{}")", xml::usual_prefix(ns), xml::uri_of(ns)); }

std::string solid(std::string_view scheme_color, std::string_view transforms) {
  return fmt::format(R"(<a:solidFill><a:schemeClr val="{}">{}</a:schemeClr></a:solidFill>)", scheme_color, transforms);
}

std::string run(std::string_view text, std::string_view attributes, std::string_view properties) {
  return fmt::format("<a:r><a:rPr {}>{}</a:rPr><a:t>{}</a:t></a:r>", attributes, properties, text);
}

std::string text_box(std::string_view paragraphs, int id) {
  return shape({id, "", frame(0, 0, 100, 100), text_body(paragraphs)});
}

std::string graphic_frame(std::string_view uri, std::string_view content) {
  return fmt::format(R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="2" name="Frame"/></p:nvGraphicFramePr>)"
                     R"(<p:xfrm><a:off x="1" y="2"/><a:ext cx="200" cy="100"/></p:xfrm>)"
                     R"(<a:graphic><a:graphicData uri="{}">{}</a:graphicData></a:graphic></p:graphicFrame>)",
                     uri, content);
}

}  // namespace korvelin::test
