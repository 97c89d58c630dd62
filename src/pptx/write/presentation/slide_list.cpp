/*
 * Settles the numeric ids of the slides and rewrites the slide list from the outcomes.
 * assign_slide_ids has to run first, because new list items take their package_id from it. The
 * entries, the sldId nodes of the list and SlideOutcome::entry share one index, which is what lets
 * a kept slide's element be copied as it stands.
 */
#include "pptx/write/presentation/slide_list.h"

#include <algorithm>
#include <set>
#include <utility>

#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

std::optional<std::uint64_t> parse_slide_key(std::string_view key) {
  const std::string_view digits = TRY_OPTIONAL(strip_prefix(key, "slide"));
  const std::uint64_t number = TRY_OPTIONAL(parse_integer<std::uint32_t>(digits));
  // slide1 stands for first_slide_id and slide3 for two above it. slide0 is turned away, and so is
  // slide03, since 3 prints without the zero and the key would not read back the same. The sum has
  // 64 bits, so a large number exceeds last_slide_id instead of wrapping.
  const std::uint64_t id = number + first_slide_id - 1;
  return number > 0 && id <= last_slide_id && std::to_string(number) == digits ? std::optional(id) : std::nullopt;
}

bool keeps_source_order(std::span<const SlideEntry> entries, std::span<const SlideOutcome> outcomes) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An entry without a part yields no slide, so its absence from the outcomes is not a change.
    if (!entries[i].part) continue;
    if (next == outcomes.size() || !outcomes[next].source || outcomes[next].entry != i) return false;
    ++next;
  }
  return next == outcomes.size();
}

void place_slide_list(SaveContext& context, xml::Editor& editor, std::span<const xml::Node> old, xml::Markup items) {
  const xml::Node root = editor.root();
  if (!old.empty()) return editor.replace_run(old.front(), old.back(), std::move(items));
  if (const xml::Node list = root.child(p::sldIdLst)) return editor.append_child(list, std::move(items));
  // Tried from the latest predecessor in schema order to the earliest, so the list lands after all
  // of those present.
  for (const xml::Name before : {p::handoutMasterIdLst, p::notesMasterIdLst, p::sldMasterIdLst}) {
    if (root.child(before)) return editor.insert_after(root.child(before), xml::element(p::sldIdLst, std::move(items)));
  }
  context.record_loss(whole_presentation, LossKind::slide_list);
}

}  // namespace

void assign_slide_ids(std::span<const SlideEntry> entries, std::span<SlideOutcome> outcomes) {
  std::set<std::uint64_t> taken{first_slide_id - 1};
  // The ids of slides that leave count as taken too, so a new slide cannot inherit one.
  for (const SlideEntry& entry : entries) taken.insert(entry.id.value_or(0));
  std::vector<SlideOutcome*> unnumbered;
  for (SlideOutcome& outcome : outcomes) {
    if (outcome.source) {
      outcome.package_id = entries[outcome.entry].id.value_or(0);
    } else if (const auto wanted = parse_slide_key(outcome.slide->id); wanted && taken.insert(*wanted).second) {
      outcome.package_id = *wanted;
    } else {
      // Numbered only after the loop, so that the counter cannot take an id that a later slide
      // asks for.
      unnumbered.push_back(&outcome);
    }
  }
  // Starts at the highest id taken. Once it reaches last_slide_id it goes round to first_slide_id,
  // and the failed inserts skip the ids in use.
  std::uint64_t counter = *taken.rbegin();
  for (SlideOutcome* outcome : unnumbered) {
    do {
      counter = counter < last_slide_id ? counter + 1 : first_slide_id;
    } while (!taken.insert(counter).second);
    outcome->package_id = counter;
  }
}

WriteResult<> write_slide_list(SaveContext& context, xml::Editor& editor, std::span<const SlideEntry> entries,
                               std::span<const SlideOutcome> outcomes) {
  if (keeps_source_order(entries, outcomes)) return {};
  const auto old = editor.root().child(p::sldIdLst).children(p::sldId).to_vector();
  // Entries may share a relationship; it goes only when no kept entry still names it.
  std::set<std::string_view> kept;
  xml::Markup items;
  for (const SlideOutcome& outcome : outcomes) {
    if (outcome.source) kept.insert(entries[outcome.entry].relationship_id);
    items += outcome.source ? xml::Element::copy_of(old[outcome.entry])
                            : xml::element(p::sldId, {{"id", outcome.package_id}, {r::id, outcome.relationship_id}});
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].part) {
      items += xml::Element::copy_of(old[i]);
    } else if (kept.insert(entries[i].relationship_id).second) {
      // The insert above also marks the id as done, so entries that share a dropped relationship
      // remove it once.
      TRY(context.unrelate(context.presentation_part, entries[i].relationship_id));
    }
  }
  place_slide_list(context, editor, old, std::move(items));
  return {};
}

}  // namespace korvelin::pptx
