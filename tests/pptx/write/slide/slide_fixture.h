// One slide made of given markup, edited through requests and saved.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/printing.h"
#include "harness/samples.h"
#include "json/reader.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin::test {

using testing::HasSubstr;
using testing::Not;

inline std::string rectangle(int id, std::string_view rest = "", std::string_view properties = "") {
  return shape({id, "", concat({frame(100, 200, 300, 400), R"(<a:prstGeom prst="rect"/>)", properties}), rest});
}

class SlideTest : public testing::Test {
 protected:
  static constexpr std::string_view slide_part = "/ppt/slides/slide1.xml";

  void open() {
    source_ = builder_.bytes();
    host_ = Host::with_package(source_);
  }

  void open(std::string_view shapes) {
    builder_.add_slide(shapes);
    open();
  }

  // `members` are the parameters without their braces; the slide and the shape are added.
  json::Value edit(std::string_view op, int shape_id, std::string_view members = "") {
    const std::string id = "slide1-" + std::to_string(shape_id);
    const json::Object common{{"slideId", "slide1"}, {"elementId", id}, {"elementIds", json::Array{id}}};
    return host_.ok(op, merged(common, json::parse(concat({"{", members, "}"})).value()));
  }

  // Gives the text of a saved part, having let the independent checker see the package.
  std::string save(std::string_view part = slide_part) {
    const json::Value answer = host_.ok("deck_save");
    const Bytes bytes = base64_decode(answer["data"].as_string().value()).value();
    EXPECT_EQ(package_faults(bytes, source_), "");
    losses_.clear();
    for (const json::Value& loss : answer["unsaved"].items()) {
      losses_ += concat({*loss["kind"].as_string(), " ", *loss["name"].as_string(), ";"});
    }
    saved_ = opc::Package::open(bytes).value();
    return std::string(saved_.get(part).value().view());
  }

  DeckBuilder builder_;
  Bytes source_;
  Host host_;
  opc::Package saved_;
  std::string losses_;
};

}  // namespace korvelin::test
