#include "pptx/write/presentation/slide_pass.h"

#include <unordered_map>

#include "pptx/write/slide/slide_part.h"
#include "support/hash.h"
#include "support/text.h"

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

  std::vector<SlideOutcome> outcomes;
  outcomes.reserve(context.deck.slides.size());
  for (const auto& slide : context.deck.slides) {
    const std::size_t* index = find_value(entry_by_key, slide->id);
    const Slide* const* source = find_value(source_by_id, slide->id);
    if (index && source && entries[*index].part) {
      const SlideEntry& entry = entries[*index];
      outcomes.push_back({slide.get(), *source, *index, std::string(*entry.part), std::string(entry.relationship_id)});
    } else {
      outcomes.push_back({.slide = slide.get(), .part = context.new_part_name(part_kind::slide.name_prefix)});
    }
    context.slide_parts[slide->id] = outcomes.back().part;
  }
  return outcomes;
}

WriteResult<> prune_picture_relationships(SaveContext& context, std::string_view part) {
  static const std::string image_type = opc::standard_relationship_type("image");
  const auto bytes = context.output().get(part);
  if (!bytes) return {};
  const auto relationships = TRY(context.output().relationships(part));
  for (const opc::Relationship& relationship : relationships) {
    const auto is_quoted_in = [&](std::string_view quote) {
      return bytes->view().contains(concat({quote, relationship.id, quote}));
    };
    if (relationship.rel_type == image_type && !is_quoted_in("\"") && !is_quoted_in("'")) {
      TRY(context.unrelate(part, relationship.id));
    }
  }
  return {};
}

}  // namespace

WriteResult<std::vector<SlideOutcome>> write_slides(SaveContext& context, const InheritedFormats& inherited,
                                                    std::span<const SlideEntry> entries) {
  std::vector<SlideOutcome> outcomes = name_slide_parts(context, entries);
  for (SlideOutcome& outcome : outcomes) {
    if (!outcome.source) {
      outcome.relationship_id = TRY(write_new_slide_part(context, *outcome.slide));
    } else {
      // Even an unchanged slide may have to follow its layout to another part.
      TRY(write_slide_part(context, inherited, outcome.part, *outcome.source, *outcome.slide));
    }
  }
  for (const SlideOutcome& outcome : outcomes) TRY(prune_picture_relationships(context, outcome.part));
  assign_slide_ids(entries, outcomes);
  return outcomes;
}

}  // namespace korvelin::pptx
