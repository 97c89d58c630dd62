#include "support/shared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// A value of the size of a slide, kept side by side with the others of its type.
struct Kept {
  std::string text;
  char filler[500] = {};
  bool operator==(const Kept&) const = default;
};

}  // namespace

template <>
inline constexpr bool kept_together<Kept> = true;

namespace {

TEST(Shared, ValuesKeptTogetherLieSideBySideAndTheirBlocksGoBackWhenAllAreFreed) {
  using Counted = detail::Counted<Kept>;
  using Pool = detail::Pool<sizeof(Counted), alignof(Counted)>;
  const std::size_t blocks_before = Pool::blocks_held();
  std::vector<Shared<Kept>> values;
  for (int i = 0; i < 1000; ++i) values.emplace_back(Kept{.text = std::to_string(i) + " of a text too long to fit"});
  // Free every other one and fill the rooms again: nothing overlaps.
  for (std::size_t i = 0; i < values.size(); i += 2)
    values[i] = Shared<Kept>(Kept{.text = "again " + std::to_string(i)});
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i]->text,
              (i % 2 ? std::to_string(i) + " of a text too long to fit" : "again " + std::to_string(i)));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values[i].get()) % alignof(Kept), 0U);
  }
  if (!detail::pools_in_use) return;

  std::vector<const Kept*> places;
  for (const Shared<Kept>& value : values) places.push_back(value.get());
  std::ranges::sort(places);
  EXPECT_EQ(std::ranges::adjacent_find(places), places.end());
  // A thousand values of 544 bytes fill nine blocks of 64 KiB.
  const std::size_t blocks = Pool::blocks_held() - blocks_before;
  EXPECT_GE(blocks, 9U);
  EXPECT_LE(blocks, 10U);
  values.clear();
  EXPECT_LE(Pool::blocks_held(), blocks_before + 1);
}

}  // namespace
}  // namespace korvelin
