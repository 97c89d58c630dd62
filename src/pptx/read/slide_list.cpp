#include "pptx/read/slide_list.h"

#include <algorithm>
#include <unordered_set>

#include "pptx/read/attributes.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

xml::NodeRange slide_list(xml::Node presentation) { return presentation.child(p::sldIdLst).children(p::sldId); }

std::string key_of(std::uint64_t id) { return "slide" + std::to_string(id - first_slide_id + 1); }

std::vector<std::optional<std::uint64_t>> read_slide_id_list(xml::Node presentation) {
  std::vector<std::optional<std::uint64_t>> ids;
  for (const xml::Node entry : slide_list(presentation)) ids.push_back(unsigned_attribute(entry, "id"));
  return ids;
}

}  // namespace

std::vector<std::string> slide_keys(std::span<const std::optional<std::uint64_t>> ids) {
  std::vector<std::string> keys(ids.size());
  std::unordered_set<std::uint64_t> used;
  std::uint64_t last = first_slide_id - 1;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::uint64_t id = ids[i].value_or(0);
    if (id < first_slide_id || id > last_slide_id || !used.insert(id).second) continue;
    keys[i] = key_of(id);
    last = std::max(last, id);
  }
  for (std::string& key : keys) {
    if (!key.empty()) continue;
    do {
      last = last == last_slide_id ? first_slide_id : last + 1;
    } while (!used.insert(last).second);
    key = key_of(last);
  }
  return keys;
}

std::vector<SlideEntry> read_slide_entries(const SourcePart& presentation) {
  const auto ids = read_slide_id_list(presentation.root());
  auto keys = slide_keys(ids);
  // A part that the master list names as well is read as the master alone: read as a slide too, an edit of either
  // would rewrite the markup and the relationships that the other was read from. Its entry stays in the file as it
  // is, as one does whose relationship leads to no part.
  std::unordered_set<std::string_view> masters;
  for (const xml::Node entry : presentation.root().child(p::sldMasterIdLst).children(p::sldMasterId)) {
    if (const auto part = presentation.relationships.target_part(text_attribute(entry, r::id))) masters.insert(*part);
  }
  std::vector<SlideEntry> entries;
  for (const xml::Node entry : slide_list(presentation.root())) {
    const std::size_t position = entries.size();
    const auto relationship_id = text_attribute(entry, r::id);
    auto part = presentation.relationships.target_part(relationship_id);
    if (part && masters.contains(*part)) part.reset();
    entries.push_back({ids[position], std::move(keys[position]), relationship_id, part});
  }
  return entries;
}

}  // namespace korvelin::pptx
