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

// What a batch typed is found where the later typing of others has moved it, beneath their steps or above them.
TEST_F(UndoBeneath, WhatABatchTypedMovesWithWhatOthersTypeBeforeIt) {
  const auto type = [&](std::string_view author, int at, std::string_view insert, bool in_batch) {
    const json::Value splice = on("slide2-2", Object{{"at", at}, {"insert", insert}});
    if (in_batch) return host.as(author).ok("history_batch", Object{{"steps", Array{step("text_splice", splice)}}});
    return host.as(author).ok("text_splice", splice);
  };
  host.ok("element_update", on("slide2-2", R"({"text":"Hello"})"_json));
  type("ann", 5, " world", true);
  type("bob", 0, "Oh, ", false);
  host.as("ann").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "Oh, Hello");
  host.as("ann").ok("history_redo");
  EXPECT_EQ(text("slide2-2"), "Oh, Hello world");

  // Bob takes his typing back from beneath the batch, which is then undone from the top.
  host.as("bob").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "Hello world");
  host.as("ann").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "Hello");
}

// Each splice of a batch into one text is found where the later typing of others, and the splices after it, have moved
// it; it is undone only where the text there is still its own.
TEST_F(UndoBeneath, ABatchThatTypedTwiceIntoATextOthersEditedIsUndoneAroundTheirWork) {
  struct Case {
    int at, remove;
    std::string_view insert, undone, redone;
  };
  const Case cases[] = {
      {4, 0, "e", "ace", "abcde"}, {2, 0, "X", "aXc", "abXcd"}, {0, 0, "Z", "Zac", "Zabcd"},
      {2, 1, "Y", "aY", "abYd"},   {1, 1, "", "", ""},          {2, 2, "", "", ""},
  };
  for (const auto& [at, remove, insert, undone, redone] : cases) {
    host = Host::with_new_deck();
    host.ok("element_update", on("slide2-2", R"({"text":"ac"})"_json));
    host.as("ann").ok("history_batch",
                      Object{{"steps", Array{step("text_splice", on("slide2-2", R"({"at":1,"insert":"b"})"_json)),
                                             step("text_splice", on("slide2-2", R"({"at":3,"insert":"d"})"_json))}}});
    host.as("bob").ok("text_splice", on("slide2-2", Object{{"at", at}, {"remove", remove}, {"insert", insert}}));
    if (undone.empty()) {
      const json::Value before = host.deck();
      EXPECT_EQ(host.as("ann").send("history_undo")["code"], "undo-conflict") << at;
      EXPECT_EQ(host.deck(), before);
      continue;
    }
    host.as("ann").ok("history_undo");
    EXPECT_EQ(text("slide2-2"), undone);
    host.as("ann").ok("history_redo");
    EXPECT_EQ(text("slide2-2"), redone);
  }

  // The later of two splices at one place went in before the earlier, and beneath them Bob takes back his typing.
  host = Host::with_new_deck();
  host.as("bob").ok("text_splice", on("slide2-2", R"({"at":0,"insert":"ab"})"_json));
  host.as("ann").ok("history_batch",
                    Object{{"steps", Array{step("text_splice", on("slide2-2", R"({"at":2,"insert":"a"})"_json)),
                                           step("text_splice", on("slide2-2", R"({"at":2,"insert":"ba"})"_json))}}});
  host.as("bob").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "baa");
  host.as("ann").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "");
  host.as("ann").ok("history_redo");
  EXPECT_EQ(text("slide2-2"), "baa");
}

// Ann's batch typed a "!" that her later cut took out, and the undo of that cut put back where nothing can tell. So the
// batch is not undone as if the "!" were not there.
TEST_F(UndoBeneath, ABatchWhoseTextWasCutAndPutBackIsNotUndoneBlindly) {
  host.as("bob").ok("text_splice", on("slide2-2", R"({"at":0,"insert":"Hi"})"_json));
  host.as("ann").ok("history_batch",
                    Object{{"steps", Array{step("text_splice", on("slide2-2", R"({"at":2,"insert":"!"})"_json))}}});
  host.as("bob").ok("history_undo");
  host.as("ann").ok("text_splice", on("slide2-2", R"({"at":0,"remove":1})"_json));
  host.as("ann").ok("history_undo");
  const json::Value before = host.deck();
  EXPECT_EQ(host.as("ann").send("history_undo")["code"], "undo-conflict");
  EXPECT_EQ(host.deck(), before);
}

// Typing is followed where it went in, which a comparison of the texts cannot tell among repeated letters.
TEST_F(UndoBeneath, TypingIsFoundWhereItWentInAmongLikeLetters) {
  const auto type = [&](std::string_view author, int at, std::string_view insert) {
    host.as(author).ok("text_splice", on("slide2-2", Object{{"at", at}, {"insert", insert}}));
  };
  host.ok("element_update", on("slide2-2", R"({"text":"sat down"})"_json));
  type("ann", 0, "the ");
  type("bob", 0, "the cat ");
  host.as("ann").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "the cat sat down");

  host = Host::with_new_deck();
  type("bob", 0, "B");
  type("ann", 1, "B");
  host.as("bob").ok("history_undo");
  host.as("ann").ok("history_undo");
  EXPECT_EQ(text("slide2-2"), "");
}

}  // namespace
}  // namespace korvelin::test
