#include "support/shared.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace korvelin {
namespace {

// Counts the values alive, so that a holder that lets go too early or never shows.
struct Tracked {
  static inline int alive = 0;
  std::string text;
  explicit Tracked(std::string text = {}) : text(std::move(text)) { ++alive; }
  Tracked(const Tracked& other) : text(other.text) { ++alive; }
  ~Tracked() { --alive; }
  bool operator==(const Tracked&) const = default;
};

TEST(Shared, CopiesShareTheValueUntilOneIsEditedAndTheLastHolderFreesIt) {
  {
    Shared<Tracked> first(Tracked("a"));
    std::vector<Shared<Tracked>> copies(3, first);
    EXPECT_EQ(Tracked::alive, 1);
    const Tracked* shared_value = first.get();
    copies[1].edit().text = "b";
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(first->text, "a");
    EXPECT_EQ(copies[2].get(), shared_value);
    EXPECT_TRUE(same(first, copies[0]));
    EXPECT_FALSE(same(first, copies[1]));

    // A holder that alone holds its value edits it in place.
    const Tracked* own_value = copies[1].get();
    copies[1].edit().text = "c";
    EXPECT_EQ(copies[1].get(), own_value);

    Shared<Tracked> moved = std::move(copies[0]);
    copies.clear();
    first = moved;
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(first->text, "a");
  }
  EXPECT_EQ(Tracked::alive, 0);
}

TEST(SharedOptional, AnEmptyOneEditsADefaultValueAndResetLetsGo) {
  {
    SharedOptional<Tracked> empty;
    EXPECT_FALSE(empty);
    SharedOptional<Tracked> other = empty;
    empty.edit().text = "new";
    EXPECT_FALSE(other);
    other = empty;
    EXPECT_TRUE(same(other, empty));
    other.edit().text = "changed";
    EXPECT_EQ(empty->text, "new");
    EXPECT_EQ(Tracked::alive, 2);
    other.reset();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(SharedOptional<Tracked>(std::optional<Tracked>()).has_value(), false);
  }
  EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
}  // namespace korvelin
