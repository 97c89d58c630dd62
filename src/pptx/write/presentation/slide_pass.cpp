#include "pptx/write/presentation/slide_pass.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "pptx/write/slide/layout_markup.h"
#include "pptx/write/slide/relationships.h"
#include "pptx/write/slide/slide_part.h"
#include "support/hash.h"

namespace korvelin::pptx {
namespace {

// Every slide has its part name before the first is written, since slides link to each other.
std::vector<SlideOutcome> name_slide_parts(SaveContext& context, std::span<const SlideEntry> entries) {
  std::unordered_map<std::string_view, std::size_t> entry_by_key;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entry_by_key.emplace(entries[i].key, i);
    if (entries[i].part) context.source_slide_parts.emplace(entries[i].key, *entries[i].part);
  }
  std::unordered_map<std::string_view, const Slide*> source_by_id;
  for (const auto& slide : context.source_deck.slides) source_by_id.emplace(slide->id, slide.get());

  // Two entries may name one part; the first slide keeps it and the other is written as a part of its own.
  std::set<std::string_view> claimed;
  std::vector<SlideOutcome> outcomes;
  outcomes.reserve(context.deck.slides.size());
  for (const auto& slide : context.deck.slides) {
    const std::size_t* index = find_value(entry_by_key, slide->id);
    const Slide* const* source = find_value(source_by_id, slide->id);
    if (index && source && entries[*index].part && claimed.insert(*entries[*index].part).second) {
      const SlideEntry& entry = entries[*index];
      outcomes.push_back({slide.get(), *source, *index, std::string(*entry.part), std::string(entry.relationship_id)});
    } else {
      outcomes.push_back({.slide = slide.get(), .part = context.new_part_name(part_kind::slide.name_prefix)});
    }
    context.slide_parts[slide->id] = outcomes.back().part;
  }
  return outcomes;
}

void erase_quoted(std::set<std::string_view>& ids, std::string_view text, char quote) {
  for (std::size_t open = text.find(quote); open != text.npos && !ids.empty();) {
    const std::size_t close = text.find(quote, open + 1);
    if (close != text.npos) ids.erase(text.substr(open + 1, close - open - 1));
    open = close;
  }
}

WriteResult<> prune_picture_relationships(SaveContext& context, std::string_view part) {
  static const std::string image_type = opc::standard_relationship_type("image");
  const auto bytes = context.output().get(part);
  if (!bytes) return {};
  const auto relationships = TRY(context.output().relationships(part));
  std::set<std::string_view> unused;
  for (const opc::Relationship& relationship : relationships) {
    if (relationship.rel_type == image_type) unused.insert(relationship.id);
  }
  for (const char quote : {'"', '\''}) erase_quoted(unused, bytes->view(), quote);
  for (const std::string_view id : unused) TRY(context.unrelate(part, id));
  return {};
}

}  // namespace

WriteResult<std::vector<SlideOutcome>> write_slides(SaveContext& context, const InheritedFormats& inherited,
                                                    std::span<const SlideEntry> entries) {
  std::vector<SlideOutcome> outcomes = name_slide_parts(context, entries);
  const bool slides_gone = std::ranges::any_of(
      context.source_deck.slides, [&](const auto& slide) { return !context.slide_parts.contains(slide->id); });
  LayoutDocuments layouts(context.output());
  for (SlideOutcome& outcome : outcomes) {
    if (!outcome.source) {
      outcome.relationship_id = TRY(write_new_slide_part(context, inherited, layouts, *outcome.slide));
      continue;
    }
    // A slide that is gone takes the links to it along, even from slides that are not written anew, so that nothing
    // of it stays in the file.
    const std::optional<Slide> kept =
        slides_gone ? without_links_to_gone_slides(context, *outcome.slide) : std::nullopt;
    // Even an unchanged slide may have to follow its layout to another part.
    TRY(write_slide_part(context, inherited, layouts, outcome.part, *outcome.source, kept ? *kept : *outcome.slide));
  }
  for (const SlideOutcome& outcome : outcomes) TRY(prune_picture_relationships(context, outcome.part));
  if (slides_gone) {
    for (const auto& slide : context.deck.slides) report_links_to_gone_slides(context, *slide);
  }
  assign_slide_ids(entries, outcomes);
  return outcomes;
}

}  // namespace korvelin::pptx
