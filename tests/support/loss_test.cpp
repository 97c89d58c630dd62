// The kinds of loss: their written codes, and their list in the protocol's codes page.
#include "support/loss.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "harness/samples.h"
#include "support/text.h"

namespace korvelin {
namespace {

// The codes in the first column of the tables under the heading, without the tables' header rows.
std::set<std::string, std::less<>> listed_codes(std::string_view page, std::string_view heading) {
  std::set<std::string, std::less<>> codes;
  // The line breaks on both sides make the heading match as a whole line, not as the start of a
  // longer one.
  const std::size_t start = page.find(concat({"\n## ", heading, "\n"}));
  if (start == std::string_view::npos) return codes;
  // Dropping the first line break keeps the next search from finding this same heading. Without a
  // later heading the section runs to the end of the page.
  std::string_view section = page.substr(start + 1);
  section = section.substr(0, section.find("\n## "));
  bool in_body = false;
  for (const std::string_view line : split(section, '\n')) {
    if (!line.starts_with('|')) {
      // Leaving a table ends its body, so the header row of the next table is skipped until its
      // own "|---" line.
      in_body = false;
    } else if (line.starts_with("|---")) {
      in_body = true;
    } else if (in_body) {
      std::string_view cell = line.substr(1, line.find('|', 1) - 1);
      // A cell may hold several codes: "`flip`, `color`" gives both. After a lone backtick the
      // rest of the cell is taken, and since npos + 1 is 0, nothing more is removed and the loop
      // ends.
      while (cell.contains('`')) {
        cell.remove_prefix(cell.find('`') + 1);
        codes.emplace(cell.substr(0, cell.find('`')));
        cell.remove_prefix(cell.find('`') + 1);
      }
    }
  }
  return codes;
}

TEST(LossKinds, AreTheCodesThatTheProtocolListsForOpeningAndSaving) {
  const std::string page = test::read_file(test::project_path("docs/protocol/codes.md"));
  std::set<std::string, std::less<>> listed = listed_codes(page, "Losses on opening");
  const auto saving = listed_codes(page, "Losses on saving");
  // A renamed heading gives an empty set, and the test stops here instead of reporting its codes
  // one by one as missing.
  ASSERT_FALSE(listed.empty());
  ASSERT_FALSE(saving.empty());
  // A code listed under both headings counts once.
  listed.insert(saving.begin(), saving.end());

  std::set<std::string, std::less<>> names;
  for (const std::string_view name : names_of<LossKind>) {
    EXPECT_TRUE(names.emplace(name).second) << "named twice: " << name;
    EXPECT_TRUE(listed.contains(name)) << "not in codes.md: " << name;
  }
  // The other direction: a code on the page must still have its kind.
  for (const std::string& code : listed) EXPECT_TRUE(names.contains(code)) << "no such loss kind: " << code;
}

TEST(LossKinds, AFamilyPutsTheWordMetInPlaceOfItsStar) {
  // The word can land at the end, as in "placeholder-chart", or in front, as in
  // "outline-gradFill". A kind without a star converts to a code by itself.
  const std::pair<LossCode, std::string_view> cases[] = {
      {LossKind::flip, "flip"},
      {LossKind::alternate_content, "AlternateContent"},
      {LossKind::notes_master_id_lst, "notesMasterIdLst"},
      {{LossKind::placeholder_family, "chart"}, "placeholder-chart"},
      {{LossKind::grad_fill_family, "outline"}, "outline-gradFill"},
      {{LossKind::fill_blip_fill_family, "without-media"}, "fill-blipFill-without-media"},
      {{LossKind::background_family, "color-scheme-tx1"}, "background-color-scheme-tx1"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(code.text(), text);
  for (const std::string_view name : names_of<LossKind>) EXPECT_LE(std::ranges::count(name, '*'), 1) << name;
  EXPECT_EQ(loss_record("slide1", {LossKind::color_family, "sysClr"}, "Oval 4"),
            (LossRecord{"slide1", "color-sysClr", "Oval 4"}));
}

}  // namespace
}  // namespace korvelin
