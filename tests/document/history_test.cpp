#include <gtest/gtest.h>

#include "harness/host.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;

Object step(std::string_view op, json::Value params) { return {{"op", op}, {"params", std::move(params)}}; }

json::Value on(std::string_view element_id, const json::Value& more) {
  return merged(Object{{"slideId", "slide2"}, {"elementId", element_id}}, more);
}

// The new deck's title "slide2-2" and subtitle "slide2-3".
class UndoBeneath : public testing::Test {
 protected:
  std::string text(std::string_view element_id) { return std::string(*host.element(element_id)["text"].as_string()); }

  Host host = Host::with_new_deck();
};

// Each step of a batch finds the element as the step after it left it, not as the whole batch did.
TEST_F(UndoBeneath, ABatchThatEditsOneElementTwiceIsUndoneAndRedone) {
  host.as("ann").ok("history_batch",
                    Object{{"steps", Array{step("element_update", on("slide2-2", R"({"text":"Plan"})"_json)),
                                           step("text_format", on("slide2-2", R"({"format":{"bold":true}})"_json))}}});
  const json::Value edited = host.element("slide2-2");
  host.as("bob").ok("element_update", on("slide2-3", R"({"text":"Bob's"})"_json));

  host.as("ann").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "");
  host.as("bob").ok("history_undo");
  host.as("ann").ok("history_redo");
  EXPECT_EQ(host.element("slide2-2"), edited);
  EXPECT_EQ(text("slide2-3"), "");
}

}  // namespace
}  // namespace korvelin::test
