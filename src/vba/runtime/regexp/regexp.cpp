/*
 * Implements the RegExp object, its readable and writable properties and its three searching
 * methods. A method call turns its arguments into UTF-8 text, obtains a compiled pattern, which is
 * reused while the pattern text and its flags stay the same, and asks it for an engine that suits
 * the subject. Execute and Replace then step through the matches in byte offsets, the first
 * collecting match objects and the second building a new text. Test asks the engine directly.
 */
#include "vba/runtime/regexp/regexp.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <memory>
#include <utility>

#include "support/ascii.h"
#include "support/number_text.h"
#include "support/text.h"
#include "support/utf.h"
#include "vba/runtime/regexp/matches.h"
#include "vba/runtime/regexp/pattern.h"

namespace korvelin::vba {
namespace {

// Steps through the matches of one subject. Offsets are in bytes of its UTF-8 form.
class Search {
 public:
  // One slot more than the pattern has groups, because the whole match takes slot 0. The engine
  // and the subject are only referred to, so both must outlive the search.
  Search(const RE2& engine, std::string_view subject, bool global)
      : engine_(engine),
        subject_(subject),
        global_(global),
        groups_(static_cast<std::size_t>(engine.NumberOfCapturingGroups()) + 1) {}

  bool next() {
    if (!from_ || !engine_.Match({subject_.data(), subject_.size()}, *from_, subject_.size(), RE2::UNANCHORED,
                                 groups_.data(), static_cast<int>(groups_.size()))) {
      return false;
    }
    from_ = end();
    // A match at the very end is the last one, since nothing is left to step over. `x*` over `ab`
    // therefore matches three times, at 0, 1 and 2, and then stops.
    if (!global_ || start() == subject_.size()) {
      from_.reset();
    } else if (start() == end()) {
      // After an empty match the search moves on by one whole character, or it would find the same
      // empty match again without end.
      next_code_point(subject_, *from_);
    }
    return true;
  }

  // The engine's pieces point into the subject, so the distance between the pointers is the
  // offset. It has a meaning only after `next()` has returned true.
  std::size_t start() const { return static_cast<std::size_t>(groups_[0].data() - subject_.data()); }
  std::size_t end() const { return start() + groups_[0].size(); }
  std::size_t group_count() const { return groups_.size() - 1; }
  // Group 0 is the whole match.
  bool took_part(std::size_t group) const { return groups_[group].data() != nullptr; }
  // A group that took no part gives an empty text.
  std::string_view text(std::size_t group) const { return {groups_[group].data(), groups_[group].size()}; }

 private:
  const RE2& engine_;
  std::string_view subject_;
  bool global_;
  std::vector<re2::StringPiece> groups_;
  // Empty once there is nothing more to look for.
  std::optional<std::size_t> from_ = 0;
};

Fallible<Variant> execute(Search search, std::string_view subject) {
  std::vector<Variant> matches;
  std::size_t counted_bytes = 0;
  std::size_t first_index = 0;
  while (search.next()) {
    // FirstIndex counts UTF-16 units, so only the stretch since the last match start is converted
    // and added. After one two-byte and one four-byte character, byte offset 6 becomes index 3.
    first_index += utf16_length(subject.substr(counted_bytes, search.start() - counted_bytes));
    counted_bytes = search.start();
    std::vector<Variant> groups(search.group_count());
    for (std::size_t group = 1; group <= groups.size(); ++group) {
      // Asked again for each group, because one match can produce as many strings as the pattern
      // has groups.
      TRY(require_memory(0));
      if (search.took_part(group)) groups[group - 1] = Variant::string(search.text(group));
    }
    matches.push_back(TRY(match_new(Text::from_utf8(search.text(0)), first_index, std::move(groups))));
  }
  return match_collection_new(std::move(matches));
}

// Takes what follows a "$" off the replacement and answers the text it stands for.
Fallible<std::string_view> take_reference(std::string_view& rest, const Search& search) {
  const char first = rest.empty() ? '\0' : rest.front();
  if (first == '`' || first == '\'') return fail(feature_pending("regexp-replace-context-token"));
  // `$$` gives one dollar sign and uses up both. A dollar sign before any other character, or at
  // the end, stands for itself and leaves what follows in place.
  if (first == '$' || first == '&') rest.remove_prefix(1);
  if (first == '&') return search.text(0);
  if (!is_ascii_digit(first)) return "$";
  // Two digits are tried before one. With three groups `$12` is group 1 followed by a literal 2,
  // and with twelve it is group 12. `$0` fits neither way and fails.
  for (const std::size_t length : {std::size_t{2}, std::size_t{1}}) {
    const auto group = rest.size() >= length ? parse_integer<std::size_t>(rest.substr(0, length)) : std::nullopt;
    if (!group || *group < 1 || *group > search.group_count()) continue;
    rest.remove_prefix(length);
    return search.text(*group);
  }
  return fail(feature_pending("regexp-replace-group-not-in-pattern"));
}

Fallible<Variant> replace(Search search, std::string_view subject, std::string_view replacement) {
  Text result;
  const auto append = [&](std::string_view piece) -> Fallible<void> {
    result = TRY(result.followed_by(to_utf16(piece)));
    return {};
  };
  std::size_t copied = 0;
  while (search.next()) {
    TRY(append(subject.substr(copied, search.start() - copied)));
    copied = search.end();
    std::string_view rest = replacement;
    while (const auto halves = split_once(rest, '$')) {
      rest = halves->second;
      // The reference must be taken off before the next split, or the second sign of `$$` would
      // start a reference of its own.
      const std::string_view referenced = TRY(take_reference(rest, search));
      TRY(append(halves->first));
      TRY(append(referenced));
    }
    TRY(append(rest));
  }
  // Without a match nothing has been copied yet, so this appends the whole subject.
  TRY(append(subject.substr(copied)));
  return Variant::string(result);
}

class RegExp final : public RegExpObject {
 public:
  RegExp() { charge_.record(sizeof(RegExp)); }

  Fallible<Variant> member(std::string_view name, Arguments arguments, const Variant* assigned,
                           const RunLocale& locale) override {
    // A write is recognised by the assigned value alone, and the arguments play no part in it.
    if (assigned) {
      TRY(assign(name, *assigned, locale));
      return Variant();
    }
    // Name and count must both fit, so Test with two arguments ends as an unknown member.
    const auto is = [&](std::string_view known, std::size_t count) {
      return equal_ignoring_ascii_case(name, known) && arguments.size() == count;
    };
    if (is("Pattern", 0)) return Variant::string(source_.text);
    if (const bool* value = flag(name); value && arguments.empty()) return Variant::boolean(*value);
    if (!is("Test", 1) && !is("Execute", 1) && !is("Replace", 2)) {
      return fail(unknown_member_failure("regexp-member", name));
    }

    std::vector<std::string> texts;
    for (const Variant& argument : arguments) texts.push_back(TRY(argument.to_text(locale)).utf8());
    const std::string& subject = texts.front();
    // The shared pointer has to live until the search is over. The engine is a bare pointer into
    // the pattern, which may not have been kept in the object.
    const auto pattern = TRY(compiled());
    const RE2* engine = TRY(pattern->engine_for(subject));
    if (is("Test", 1)) return Variant::boolean(RE2::PartialMatch(subject, *engine));
    const Search search(*engine, subject, global_);
    return is("Execute", 1) ? execute(search, subject) : replace(search, subject, texts.back());
  }

  std::string_view type_name() const override { return "RegExp"; }
  std::string describe() const override { return fmt::format("<RegExp /{}/>", source_.text); }

 private:
  // Returns the field itself, so that reading and writing share one list of names. Null means that
  // the name is not a flag.
  bool* flag(std::string_view name) {
    if (equal_ignoring_ascii_case(name, "Global")) return &global_;
    if (equal_ignoring_ascii_case(name, "IgnoreCase")) return &source_.ignore_case;
    return equal_ignoring_ascii_case(name, "MultiLine") ? &source_.multi_line : nullptr;
  }

  Fallible<void> assign(std::string_view name, const Variant& value, const RunLocale& locale) {
    if (bool* target = flag(name)) {
      *target = TRY(value.to_boolean(locale));
      return {};
    }
    if (!equal_ignoring_ascii_case(name, "Pattern")) return fail(unknown_member_failure("regexp-member-write", name));
    std::string text = TRY(value.to_text(locale)).utf8();
    // The charge comes before the store, so the old pattern stays if memory runs out. Nothing is
    // compiled here, so a malformed pattern is reported only by a search.
    TRY(charge_.resize(sizeof(RegExp) + text.size()));
    source_.text = std::move(text);
    return {};
  }

  Fallible<std::shared_ptr<const CompiledPattern>> compiled() {
    // The comparison covers the text, IgnoreCase and MultiLine. Global is left out because it only
    // steers the search, so changing it costs no new compilation.
    if (kept_ && kept_->source() == source_) return kept_;
    const auto pattern = TRY(CompiledPattern::compile(source_));
    // Keeping it only saves time, so that is never what uses the run's memory up.
    if (kept_ || require_memory(default_memory_allowance / 2)) {
      kept_ = pattern;
      kept_charge_.record(pattern_memory);
    }
    return pattern;
  }

  PatternSource source_;
  bool global_ = false;
  MemoryCharge charge_;
  std::shared_ptr<const CompiledPattern> kept_;
  MemoryCharge kept_charge_;
};

}  // namespace

Variant regexp_new() { return Variant(Ref<RegExpObject>(new RegExp())); }

}  // namespace korvelin::vba
