/*
 * Builds the objects in which a search answers: one list type that serves both as the collection
 * of matches and as the captured groups of a single match, and the match itself, which holds such
 * a list for its groups. Members are looked up by name without regard to ASCII case, and an
 * unknown name ends in a failure that On Error cannot trap. The factory functions construct an
 * object first and then ask whether the run can still afford it.
 */
#include "vba/runtime/regexp/matches.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "support/ascii.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

Variant long_of(std::size_t count) { return Variant::long_integer(static_cast<std::int32_t>(count)); }

// The fraction is cut off before the sign is tested, so 1.9 reads item 1 and -0.5 reads item 0,
// while -1 is an invalid call. The upper bound is left to the caller, which knows the size.
Fallible<std::size_t> item_index_argument(Arguments arguments, const RunLocale& locale) {
  if (arguments.size() != 1) return fail(ErrorNumber::wrong_arguments);
  const double number = TRY(arguments[0].to_double(locale));
  const std::int32_t index = TRY(round_to_long(std::trunc(number)));
  if (index < 0) return fail(ErrorNumber::invalid_call);
  return static_cast<std::size_t>(index);
}

enum class ListKind : bool { match_collection, sub_matches };

class ItemList final : public RegExpObject {
 public:
  ItemList(ListKind kind, std::vector<Variant> items) : kind_(kind), items_(std::move(items)) {
    charge_.record(sizeof(ItemList) + items_.size() * sizeof(Variant));
  }

  Fallible<Variant> member(std::string_view name, Arguments arguments, const Variant*,
                           const RunLocale& locale) override {
    if (equal_ignoring_ascii_case(name, "Count") && arguments.empty()) return long_of(items_.size());
    // An empty name is the default member and means Item. `Count` with an argument also ends here,
    // as an unknown member.
    if (!name.empty() && !equal_ignoring_ascii_case(name, "Item")) {
      return fail(unknown_member_failure(ascii_lowercase(type_name()) + "-member", name));
    }
    const std::size_t index = TRY(item_index_argument(arguments, locale));
    if (index < items_.size()) return items_[index];
    // Past the end, a collection raises the trappable error 5, but a list of groups gives a
    // failure that no handler traps.
    if (kind_ == ListKind::sub_matches) return fail(feature_pending("submatches-index-out-of-range"));
    return fail(ErrorNumber::invalid_call);
  }

  std::optional<std::vector<Variant>> for_each_items() const override { return items_; }
  std::string_view type_name() const override {
    return kind_ == ListKind::sub_matches ? "SubMatches" : "MatchCollection";
  }
  std::string describe() const override { return fmt::format("<{} of {}>", type_name(), items_.size()); }

 private:
  ListKind kind_;
  std::vector<Variant> items_;
  MemoryCharge charge_;
};

class Match final : public RegExpObject {
 public:
  Match(Text value, std::size_t first_index, std::vector<Variant> groups)
      : value_(std::move(value)),
        first_index_(first_index),
        groups_(new ItemList(ListKind::sub_matches, std::move(groups))) {
    charge_.record(sizeof(Match));
  }

  Fallible<Variant> member(std::string_view name, Arguments arguments, const Variant*,
                           const RunLocale& locale) override {
    const auto is = [&](std::string_view known) { return equal_ignoring_ascii_case(name, known); };
    // `SubMatches(0)` goes on to the list's default member, so the index is handled as if Item had
    // been called on it.
    if (is("SubMatches")) return arguments.empty() ? Variant(groups_) : groups_->member({}, arguments, nullptr, locale);
    if (arguments.empty()) {
      if (name.empty() || is("Value")) return Variant::string(value_);
      if (is("FirstIndex")) return long_of(first_index_);
      if (is("Length")) return long_of(value_.size());
    }
    return fail(unknown_member_failure("match-member", name));
  }

  std::string_view type_name() const override { return "Match"; }
  std::string describe() const override { return fmt::format("<Match \"{}\">", value_.utf8()); }

 private:
  Text value_;
  std::size_t first_index_;
  Ref<RegExpObject> groups_;
  MemoryCharge charge_;
};

// The Ref takes hold of the object before the check, so the early return leaves no bare pointer
// behind. The constructor has already recorded its charge, which is why zero further bytes are
// asked for.
Fallible<Variant> if_affordable(RegExpObject* made) {
  const Ref<RegExpObject> object(made);
  TRY(require_memory(0));
  return Variant(object);
}

}  // namespace

Fallible<Variant> match_new(Text value, std::size_t first_index, std::vector<Variant> groups) {
  return if_affordable(new Match(std::move(value), first_index, std::move(groups)));
}

Fallible<Variant> match_collection_new(std::vector<Variant> matches) {
  return if_affordable(new ItemList(ListKind::match_collection, std::move(matches)));
}

RunFailure unknown_member_failure(std::string_view reason, std::string_view name) {
  return feature_pending(fmt::format("{}: {}", reason, name.empty() ? "<default>" : name));
}

}  // namespace korvelin::vba
