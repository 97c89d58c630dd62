// Sessions share nothing that changes. The "threads" preset turns a race that these would get away with into a failure.
#include <gtest/gtest.h>

#include <barrier>
#include <cstdlib>
#include <thread>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/requests/generator.h"
#include "harness/vba_builder.h"

namespace korvelin::test {
namespace {

constexpr std::string_view macro_source = R"(
Sub Main()
  Set words = CreateObject("Scripting.Dictionary")
  Set pattern = CreateObject("VBScript.RegExp")
  pattern.Pattern = "\w+": pattern.Global = True
  For Each found In pattern.Execute("one two three")
    words(UCase(found.Value)) = Format(#1/2/2024#, "dd mmmm") & Format(vbOKCancel, "0.00")
  Next
  With ActivePresentation.Slides(1).Shapes.AddShape(msoShapeOval, 10, 10, 90, 90)
    .TextFrame.TextRange.Text = Join(words.Keys) & words("ONE")
  End With
End Sub)";

Bytes deck_with_macro() {
  DeckBuilder builder;
  builder.add_slide(
      shape({.placeholder = R"(<p:ph type="title"/>)", .rest = text_body("<a:p><a:r><a:t>Hello</a:t></a:r></a:p>")}));
  return with_vba_project(builder.bytes(), compound_file(project_streams({{{"M", std::string(macro_source)}}})));
}

void try_every_edit(Host& host) {
  Dice dice(1);
  for (const Generator& generator : weighted_generators()) {
    if (dice.deck.is_null() || dice.one_in(8)) dice.deck = host.deck();
    host.send(generator.op, generator.params(dice));
  }
}

// Gives the decks that it ends with, as saved and opened again.
json::Array work(const Bytes& package) {
  Host created = Host::with_new_deck();
  const json::Value themes = created.ok("theme_list")["themes"];
  created.ok("theme_apply", json::Object{{"themeId", themes.items().back()["id"]}});
  try_every_edit(created);

  Host opened = Host::with_package(package);
  const json::Value grant = opened.ok("macro_list")["project"]["sha256"];
  opened.ok("macro_run", json::Object{{"macro", "M.Main"}, {"grant", grant}});
  opened.ok("history_undo");
  opened.ok("history_redo");
  return {Host::with_package(created.save()).deck(), Host::with_package(opened.save()).deck()};
}

TEST(Threads, SessionsOnSeveralThreadsAllDoTheSame) {
  constexpr int thread_count = 4;
  const Bytes package = deck_with_macro();
  std::vector<json::Array> results(thread_count);
  setenv("DRAVENHOL_MACROS", "on", 1);
  {
    // They start together, so that they meet in the tables that are built on first use.
    std::barrier start(thread_count);
    std::vector<std::jthread> threads;
    for (json::Array& result : results) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        result = work(package);
      });
    }
  }
  unsetenv("DRAVENHOL_MACROS");
  for (const json::Array& result : results) EXPECT_TRUE(result == results.front());
}

}  // namespace
}  // namespace korvelin::test
