/*
 * Keeps the entries of a parsed list in document order, with one hash index per kind leading from
 * a key to the first and last position that hold it. Entries of one key are chained through
 * `next_alike_`, so find() gives the earliest and remove() can promote the next. Edits leave the
 * document alone: they are kept beside the source nodes as a changed attribute or a removed flag,
 * until render() applies them to the markup. Positions therefore stay fixed, while add() may move
 * the entries and invalidate pointers to them.
 */
#include "opc/listing.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "support/number_text.h"
#include "support/text.h"
#include "xml/editor.h"

namespace korvelin::opc {
namespace {

constexpr std::string_view id_prefix = "rId";

struct EntryKind {
  xml::Name name;
  std::string_view key;
  std::string_view value;
};

// A row's place here is also the number of its index in `indexes_`.
constexpr EntryKind entry_kinds[] = {{rels::Relationship, "Id", "Target"},
                                     {ct::Override, "PartName", "ContentType"},
                                     {ct::Default, "Extension", "ContentType"}};

const EntryKind* kind_of(xml::Name name) { return find_row(entry_kinds, &EntryKind::name, name); }

}  // namespace

std::optional<std::string_view> Listing::Entry::attribute(std::string_view name) const {
  const auto changed = changes_.attribute(name);
  return changed ? changed : source_.attribute(name);
}

Listing::Listing(xml::Document document) : document_(std::move(document)) {
  // The entries are the root's children, unless the part is malformed; counting them saves growing the list.
  entries_.reserve(document_.root().children().count());
  // Descendants rather than children, so that entries nested by damaged markup are listed too,
  // after the one that holds them.
  for (const xml::Node node : document_.root().descendants()) {
    if (!kind_of(node.name())) continue;
    Entry entry;
    entry.source_ = node;
    append(std::move(entry));
  }
}

// The result views either `text` or `folded`, so both have to outlive it. The extension "PNG"
// comes back as "png" from `folded`, while the id "rId1" keeps its capital.
std::string_view Listing::key_for(xml::Name kind, std::string_view text, std::string& folded) {
  if (kind == rels::Relationship || std::ranges::none_of(text, is_ascii_upper<char>)) return text;
  return folded = ascii_lowercase(text);
}

Listing::Index& Listing::index_for(xml::Name kind) {
  static_assert(std::size(entry_kinds) == kind_count);
  return indexes_[static_cast<std::size_t>(kind_of(kind) - entry_kinds)];
}

const Listing::Index& Listing::index_for(xml::Name kind) const {
  return indexes_[static_cast<std::size_t>(kind_of(kind) - entry_kinds)];
}

void Listing::append(Entry entry) {
  const std::size_t position = entries_.size();
  // An entry without its key attribute is still listed and rendered, but no index leads to it.
  if (const auto text = entry.attribute(kind_of(entry.name())->key)) {
    std::string folded;
    const std::string_view key = key_for(entry.name(), *text, folded);
    const auto [alike, is_first] = index_for(entry.name()).try_emplace(std::string(key), Alike{position, position});
    // Links the old last entry to the new one without walking the chain. With 2 and 5 alike,
    // appending 9 links 5 to 9, and `first` stays 2.
    if (!is_first) entries_[std::exchange(alike->second.last, position)].next_alike_ = position;
  }
  entries_.push_back(std::move(entry));
}

const Listing::Entry* Listing::find(xml::Name kind, std::string_view text) const {
  std::string folded;
  const Alike* alike = find_value(index_for(kind), key_for(kind, text, folded));
  return alike ? &entries_[alike->first] : nullptr;
}

bool Listing::is_first_with_id(const Entry& relationship) const {
  // The index already orders the entries of each id, and asking it allocates nothing.
  const std::string_view id = relationship.attribute("Id").value_or("");
  // Compares addresses, so the argument has to be an element of entries() and not a copy.
  return id.empty() || find(rels::Relationship, id) == &relationship;
}

void Listing::add(xml::Element element) {
  Entry entry;
  entry.changes_ = std::move(element);
  if (highest_id_) note_id(entry);
  append(std::move(entry));
  resolved_.reset();
}

// `entry` has to be an indexed element of this list: its position comes from its address, and its
// key is read unchecked. It stays in the vector, since render() needs its node and the other
// positions must not shift.
void Listing::remove(const Entry& entry) {
  std::string folded;
  Index& index = index_for(entry.name());
  const auto alike = index.find(key_for(entry.name(), *entry.attribute(kind_of(entry.name())->key), folded));
  const auto position = static_cast<std::size_t>(&entry - entries_.data());
  if (alike->second.first == position && entry.next_alike_ == no_entry) {
    index.erase(alike);
  } else if (alike->second.first == position) {
    alike->second.first = entry.next_alike_;
  } else {
    // Links run forward only, so the predecessor is found from the first. In the chain 2, 5, 9,
    // removing 9 ends the chain at 5 and makes 5 the last.
    std::size_t before = alike->second.first;
    while (entries_[before].next_alike_ != position) before = entries_[before].next_alike_;
    entries_[before].next_alike_ = entry.next_alike_;
    if (alike->second.last == position) alike->second.last = before;
  }
  entries_[position].removed_ = true;
  // The removed id may have been the highest.
  highest_id_.reset();
  resolved_.reset();
}

void Listing::set_value(const Entry& entry, std::string_view value) {
  // The value is not the key, so the indexes still hold.
  entries_[&entry - entries_.data()].changes_.set(kind_of(entry.name())->value, value);
  resolved_.reset();
}

const RelationshipIndex* Listing::resolved_for(std::string_view source) const {
  return resolved_ && resolved_->source == source ? &resolved_->index : nullptr;
}

void Listing::keep_resolved(std::string_view source, RelationshipIndex index) const {
  resolved_ = Resolved{std::string(source), std::move(index)};
}

void Listing::note_id(const Entry& entry) {
  const auto digits = strip_prefix(entry.attribute("Id").value_or(""), id_prefix);
  // An empty optional compares below any number, so an id without a readable number leaves the
  // highest as it was.
  if (digits && !entry.removed_) highest_id_ = std::max(highest_id_, parse_integer<std::uint64_t>(*digits));
}

// The id is not reserved: until add() is called, the same markup gets the same answer. With rId1
// and rId7 listed it tries rId8, then rId9 if the markup quotes rId8.
std::string Listing::free_relationship_id(std::string_view markup) {
  if (!highest_id_) {
    highest_id_ = 0;
    for (const Entry& entry : entries_) note_id(entry);
  }
  // Past the largest number there is, the smallest free one serves.
  for (auto number = *highest_id_ == std::numeric_limits<std::uint64_t>::max() ? 1 : *highest_id_ + 1;; ++number) {
    std::string id = std::string(id_prefix) + std::to_string(number);
    if (find(rels::Relationship, id)) continue;
    if (!markup.contains(concat({"\"", id, "\""})) && !markup.contains(concat({"'", id, "'"}))) return id;
  }
}

std::size_t Listing::past_nested(std::size_t position) const {
  const xml::Node outer = entries_[position].source_;
  std::size_t next = position + 1;
  if (!outer) return next;
  // Nested entries follow their holder in document order and begin before it ends. An added entry
  // has no source and stops the run.
  while (next < entries_.size() && entries_[next].source_ && entries_[next].source_.span().begin < outer.span().end) {
    ++next;
  }
  return next;
}

xml::Element Listing::flattened(const Entry& entry) {
  xml::Element flat = xml::Element::from(entry.source_);
  flat.remove_child(entry.name());
  if (entry.changes_.has_attributes()) {
    const std::string_view name = kind_of(entry.name())->value;
    flat.set(name, entry.attribute(name));
  }
  return flat;
}

std::string Listing::render() const {
  xml::Editor editor(document_);
  xml::Markup added;
  for (std::size_t position = 0; position < entries_.size();) {
    const Entry& entry = entries_[position];
    const std::size_t next = entry.removed_ ? past_nested(position) : position + 1;
    if (entry.removed_) {
      // A damaged list may nest entries in another. Those that stay take the place of the one removed, in their order,
      // since the first relationship of a type is the one that counts.
      xml::Markup kept;
      for (std::size_t inner = position + 1; inner < next; ++inner) {
        if (!entries_[inner].removed_) kept += flattened(entries_[inner]);
      }
      editor.replace(entry.source_, std::move(kept));
    } else if (!entry.source_) {
      added += entry.changes_;
    } else if (entry.changes_.has_attributes()) {
      const std::string_view name = kind_of(entry.name())->value;
      editor.set_attribute(entry.source_, name, entry.attribute(name));
    }
    // After a removed entry this skips the nested ones, which its replacement has already written
    // or dropped.
    position = next;
  }
  editor.append_child(editor.root(), std::move(added));
  return editor.render();
}

}  // namespace korvelin::opc
