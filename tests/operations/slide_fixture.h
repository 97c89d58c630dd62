// A new deck whose one slide the tests of element operations fill and edit.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "harness/host.h"
#include "harness/sample_media.h"
#include "json/reader.h"

namespace korvelin::test {

using json::Array;
using json::Object;
using json::Value;

// Turns short JSON fragments into full requests on one slide of a new deck, sends them through the
// host and hands back the part of the answer a test needs. Ids are joined to the params in on(),
// and run() sends the result and expects success; edit(), commits() and the add functions go
// through run(). The host keeps its deck between calls, so an id from an add function can be the
// target of the next call.
inline Value parsed(std::string_view text) { return json::parse(text).value(); }

// Only these members of an object, as far as it has them.
inline Value pick(const Value& object, std::initializer_list<std::string_view> keys) {
  Object picked;
  for (const auto key : keys) {
    // An absent member is left out, not set to null, so a comparison with the result can tell the
    // two apart.
    if (const auto* member = object.find(key)) picked[key] = *member;
  }
  return picked;
}

inline Value frame(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  return Object{{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"rotation", 0.0}};
}

class SlideFixture : public testing::Test {
 protected:
  struct Fault {
    Value target;
    std::string_view params;
    std::string_view refusal;
  };

  // Params are merged last, so a test can replace either id: {"slideId":"x"} in params goes out
  // instead of slide_id.
  Value on(const Value& element_id, const Value& params = Object()) const {
    return merged(Object{{"slideId", slide_id}, {"elementId", element_id}}, params);
  }

  Value run(std::string_view op, const Value& params = Object()) { return host.ok(op, on(nullptr, params)); }
  Value run(std::string_view op, const Value& id, std::string_view params) {
    return host.ok(op, on(id, parsed(params)));
  }
  Value edit(std::string_view op, const Value& id, std::string_view params) { return run(op, id, params)["element"]; }

  void expect_refusals(std::string_view op, std::initializer_list<Fault> faults) {
    for (const auto& [target, params, refusal] : faults) {
      EXPECT_EQ(host.refusal(op, on(target, parsed(params))), refusal) << op << ' ' << params;
    }
  }

  bool commits(std::string_view op, const Value& id, std::string_view params) {
    // Held as a copy from before the request, because run() may move the deck to a new revision.
    const auto before = host.deck()["rev"];
    return run(op, id, params)["rev"] != before;
  }

  // Given members win over the defaults: {"kind":"text"} changes the kind but keeps the preset,
  // the null fill and the frame.
  static Value spec(std::string_view members) {
    const Object base{{"kind", "shape"},
                      {"preset", "rect"},
                      {"fill", nullptr},
                      {"text", ""},
                      {"transform", frame(0, 0, 1828800, 914400)}};
    return merged(base, parsed(members));
  }

  // These give the id of the new element.
  Value add(std::string_view members = "{}") { return added("element_insert", Object{{"element", spec(members)}}); }
  Value add_text(std::string_view text) {
    // The text goes in as a value, not spliced into the JSON literal, so quotes and line breaks in
    // it need no escaping.
    return added("element_insert", Object{{"element", merged(spec(R"({"kind":"text"})"), Object{{"text", text}})}});
  }
  Value add_table(int rows, int columns) { return added("table_insert", Object{{"rows", rows}, {"columns", columns}}); }
  Value add_picture(const std::string& data = gif_data(4, 3)) {
    return added("picture_insert", Object{{"name", "p"}, {"data", data}, {"box", frame(0, 0, 914400, 914400)}});
  }
  Value add_sound(std::uint32_t milliseconds) {
    return added(
        "media_insert",
        Object{{"kind", "audio"}, {"name", "s"}, {"data", wav_data(milliseconds)}, {"poster", gif_data(1, 1)}});
  }
  Value added(std::string_view op, const Value& params = Object()) { return run(op, params)["element"]["id"]; }

  Value slide() { return host.slide(slide_id); }
  // An id that is not a string, such as null, looks up the empty id.
  Value element(const Value& id) { return host.element(id.as_string().value_or("")); }

  Host host = Host::with_new_deck();
  std::string slide_id = "slide2";
  const Value title = "slide2-2";
  const Value subtitle = "slide2-3";
};

}  // namespace korvelin::test
