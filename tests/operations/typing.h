// Shorthand for typing into the title of a new deck.
#pragma once

#include <string>
#include <string_view>

#include "harness/host.h"

namespace korvelin::test {

// Supplies the slide and element ids that splice and type send, so a caller passes only what
// varies.
inline json::Value on_title(const json::Value& params = json::Object()) {
  return merged(json::Object{{"slideId", "slide2"}, {"elementId", "slide2-2"}}, params);
}

inline json::Value splice(int at, int remove, std::string_view insert) {
  return on_title(json::Object{{"at", at}, {"remove", remove}, {"insert", insert}});
}

// An insertion is a splice that removes nothing.
inline json::Value type(Host& host, int at, std::string_view text) {
  return host.ok("text_splice", splice(at, 0, text));
}

// Dereferences the text without a check, so the element has to exist and hold a string.
inline std::string title(Host& host) { return std::string(*host.element("slide2-2")["text"].as_string()); }

inline json::Value undo_depth(Host& host) { return host.ok("history_state")["history"]["undoDepth"]; }

}  // namespace korvelin::test
