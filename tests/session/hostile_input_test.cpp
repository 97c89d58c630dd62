// Input that is made to exhaust memory, time or the stack.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/small_stack.h"
#include "opc/zip.h"
#include "support/base64.h"
#include "support/limits.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string repeated(std::string_view text, std::size_t count) { return join(std::vector(count, text), ""); }

// Sends the bytes as a client would, base64 in the parameters of deck_open, to a session that
// already has a deck. The returned text starts with the refusal code, which is what callers match
// on.
std::string refusal_to_open(ByteView package) {
  return Host::with_new_deck().refusal("deck_open", json::Object{{"name", "x"}, {"data", base64_encode(package)}});
}

Bytes deck_with(std::string_view shapes) {
  DeckBuilder builder;
  builder.add_slide(shapes);
  return builder.bytes();
}

// Entries that each hold a mebibyte of blanks, and declare the given size.
Bytes zip_bomb(std::size_t entry_count, std::uint64_t declared_size) {
  // The blanks are deflated once, in an archive of their own, and the same compressed bytes then
  // go into every entry of the bomb. Building it therefore costs one mebibyte of input, however
  // many entries it has.
  opc::ZipWriter model;
  model.add("model", Bytes(limits::mebibyte, ' '));
  const opc::ZipEntry entry = opc::read_zip_directory(std::move(model).finish().value())->front();
  opc::ZipWriter bomb;
  for (std::size_t i = 0; i < entry_count; ++i) {
    // The checksum is the true one of the blanks, so the declared size is the only thing about an
    // entry that can be false.
    bomb.add_deflated(fmt::format("{}.xml", i), entry.data.view(), {declared_size, entry.declared.crc});
  }
  return std::move(bomb).finish().value();
}

TEST(HostileInput, ZipBombsAreRefused) {
  constexpr std::size_t too_many = limits::inflated_package_bytes / limits::mebibyte + 1;
  // Three ways to go wrong with sizes. Here the entries are honest, and only their sum passes the
  // limit, by one mebibyte.
  EXPECT_THAT(refusal_to_open(zip_bomb(too_many, limits::mebibyte)), HasSubstr("512 MiB"));
  // A single entry that holds one mebibyte but declares 4294967294 bytes is refused for what it
  // declares. The next higher value is not a size in a ZIP header but the mark of a Zip64 entry.
  EXPECT_THAT(refusal_to_open(zip_bomb(1, UINT32_MAX - 1)), HasSubstr("512 MiB"));
  // With one byte declared for each entry the declared sum is tiny, so a check of the sum finds
  // nothing. The refusal has to come from the content not matching its declaration, hence the
  // other code.
  EXPECT_THAT(refusal_to_open(zip_bomb(too_many, 1)), StartsWith("open-unreadable"));
}

TEST(HostileInput, EntitiesAreNotExpanded) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(shape({.rest = text_body("<a:p><a:r><a:t>&b;</a:t></a:r></a:p>")}));
  // The document type has to stand before the root element, so it is put in front of the opening
  // tag. Expanded, &b; would become &a;&a; and then "haha"; the file is refused outright instead
  // of being opened with or without that text.
  builder.replace(slide, "<p:sld ", R"(<!DOCTYPE p:sld [<!ENTITY a "ha"><!ENTITY b "&a;&a;">]><p:sld )");
  EXPECT_THAT(refusal_to_open(builder.bytes()), StartsWith("open-not-pptx"));
}

// Read as often as it is listed, it would fill the memory.
TEST(HostileInput, AMasterThatIsListedOverAndOverIsReadOnce) {
  DeckBuilder builder;
  // The filler makes one reading of the master cost 50,000 elements. Read again for each of the
  // 100 added entries, that would be five million.
  builder.replace(builder.master, "</p:sldMaster>", repeated("<x/>", 50'000) + "</p:sldMaster>");
  builder.replace(builder.presentation, "<p:sldMasterIdLst>",
                  "<p:sldMasterIdLst>" + repeated(R"(<p:sldMasterId r:id="rId1"/>)", 100));
  EXPECT_EQ(Host::with_package(builder.bytes()).deck()["masters"].items().size(), 1);
}

TEST(HostileInput, HugeCountsAreRefused) {
  Host host = Host::with_new_deck();
  const json::Value table = host.ok("table_insert", R"({"slideId":"slide2","rows":2,"columns":2})"_json)["element"];
  const json::Object on_cell{
      {"slideId", "slide2"}, {"elementId", table["id"]}, {"cell", R"({"row":0,"column":0})"_json}};
  // The values run from a merely large count over the upper ends of 32-bit and 64-bit integers to
  // 1e300, which no integer type holds. All of them go to the same host, so a refusal must also
  // leave it able to answer the next request.
  for (const json::Value& huge : json::Array{1'000'000, UINT32_MAX, limits::safe_integer, UINT64_MAX, 1e300}) {
    // The other count stays at 1, so that only one dimension is out of range at a time.
    for (const json::Object& counts :
         {json::Object{{"rows", huge}, {"columns", 1}}, json::Object{{"rows", 1}, {"columns", huge}}}) {
      host.refusal("table_insert", merged(on_cell, counts));
      host.refusal("table_cell_split", merged(on_cell, counts));
    }
    host.refusal(
        "text_splice",
        json::Object{
            {"slideId", "slide2"}, {"elementId", "slide2-2"}, {"at", huge}, {"remove", huge}, {"insert", "x"}});
  }
}

// A shape with text inside as many groups as bring its innermost element to that depth.
std::string nested_groups(std::size_t depth) {
  constexpr std::size_t levels_around = 3;  // p:sld, p:cSld, p:spTree
  constexpr std::size_t levels_inside = 5;  // p:sp, p:txBody, a:p, a:r, a:t
  // The depth must be at least 8, the sum of both constants, or this unsigned subtraction wraps
  // around. A depth of 10 gives 2 groups: 3 levels around them, the 2 groups, and 5 levels inside,
  // which puts a:t at level 10.
  const std::size_t count = depth - levels_around - levels_inside;
  std::string markup;
  for (std::size_t i = 0; i < count; ++i) {
    // The child extent of each group equals its own extent, so no level scales or moves what it
    // holds, and the frame of the shape means the same at any depth.
    markup += fmt::format(
        R"(<p:grpSp><p:nvGrpSpPr><p:cNvPr id="{}" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>)"
        R"(<a:off x="0" y="0"/><a:ext cx="900" cy="900"/><a:chOff x="0" y="0"/><a:chExt cx="900" cy="900"/></a:xfrm></p:grpSpPr>)",
        3 + i);
  }
  return markup +
         shape({.properties = frame(0, 0, 900, 900), .rest = text_body("<a:p><a:r><a:t>deep</a:t></a:r></a:p>")}) +
         repeated("</p:grpSp>", count);
}

TEST(HostileInput, TheDeepestGroupsAreOpenedEditedAndSavedOnASmallStack) {
  run_on_small_stack([] {
    Host host = Host::with_package(deck_with(nested_groups(limits::xml_depth)));
    const json::Value slide = host.deck()["slides"][0];
    const json::Value& element = slide["elements"][0];
    const json::Object on_it{{"slideId", slide["id"]}, {"elementId", element["id"]}, {"groupId", element["groupId"]}};
    // Each call saves the current state and reads the result into a new host, so it shows that the
    // file opens again and not merely that the session holds the text.
    const auto reopened_text = [&] {
      return Host::with_package(host.save()).deck()["slides"][0]["elements"][0]["text"];
    };

    // Offset 4 is the end of "deep", so the splice makes it "deeper". The move and the duplicate
    // that follow work on the same nested element and must not change that text.
    host.ok("text_splice", merged(on_it, R"({"at":4,"remove":0,"insert":"er"})"_json));
    host.ok("element_update", merged(on_it, R"({"transform":{"x":5,"y":5,"width":50,"height":50,"rotation":0}})"_json));
    host.ok("slide_duplicate", on_it);
    EXPECT_EQ(reopened_text(), "deeper");

    // The colour of a run lies deeper than its text, and a file that would not open again is not handed out.
    host.ok("text_format", merged(on_it, R"({"format":{"color":"#102030"}})"_json));
    EXPECT_THAT(host.refusal("deck_save"), StartsWith("save-failed"));
    // Ungrouping takes levels away from around the text, which makes room for the colour: the
    // document that was just refused can be saved again.
    host.ok("element_ungroup", on_it);
    EXPECT_EQ(reopened_text(), "deeper");
  });
}

TEST(HostileInput, DeeperMarkupIsRefused) {
  run_on_small_stack([] {
    // The first markup is well formed and one level too deep. The second has no closing tags at
    // all, so the depth must be noticed while the tags are being read; waiting for the end of the
    // file would give another error, or use up the stack first.
    for (const std::string& shapes : {nested_groups(limits::xml_depth + 1), repeated("<p:grpSp>", 100'000)}) {
      EXPECT_THAT(refusal_to_open(deck_with(shapes)), HasSubstr("nested too deeply"));
    }
  });
}

TEST(HostileInput, TheDeepestRequestIsAnsweredOnASmallStackAndADeeperOneRefused) {
  // The envelope, its parameters, the steps, the step and its parameters.
  constexpr std::size_t levels_around = 5;
  // Nests the given pair of brackets around a 1, as the value of "elements", so that the whole
  // request is exactly as deep as asked. The depth must not be less than the five levels around
  // it.
  const auto request = [](std::size_t depth, std::string_view open, std::string_view close) {
    return concat(
        {R"({"op":"history_batch","params":{"steps":[{"op":"element_paste","params":{"slideId":"slide2","elements":)",
         repeated(open, depth - levels_around), "1", repeated(close, depth - levels_around), "}}]}}"});
  };
  run_on_small_stack([&] {
    Host host = Host::with_new_deck();
    const json::Value before = host.deck();
    for (const auto& [open, close] : {std::pair("[", "]"), std::pair(R"({"a":)", "}")}) {
      // At the limit the request is read and the batch begins: the answer names step 0 as the one
      // that failed, which a request refused by the reader could not do. Arrays and objects are
      // both tried, as each of them adds levels.
      EXPECT_EQ(host.request_text(request(limits::json_depth, open, close))["step"], 0);
      EXPECT_EQ(host.request_text(request(limits::json_depth + 1, open, close))["code"], "invalid-request");
      EXPECT_EQ(host.request_text(request(100'000, open, close))["code"], "invalid-request");
    }
    // Neither the unread requests nor the batch that failed in its first step may leave a trace in
    // the document.
    EXPECT_EQ(host.deck(), before);
  });
}

}  // namespace
}  // namespace korvelin::test
