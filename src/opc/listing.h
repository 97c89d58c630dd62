// The content-types part or a relationships part as an indexed list: parsed once, edited freely, rendered on demand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "opc/relationship_index.h"
#include "support/hash.h"
#include "xml/document.h"
#include "xml/markup.h"

namespace korvelin::opc {

class Listing {
 public:
  // An `Override`, a `Default` or a `Relationship`.
  class Entry {
   public:
    xml::Name name() const { return source_ ? source_.name() : changes_.name(); }
    std::optional<std::string_view> attribute(std::string_view name) const;
    bool removed() const { return removed_; }

   private:
    friend class Listing;

    xml::Node source_;
    xml::Element changes_;               // The whole of a new entry; of a source entry, the attribute that was set.
    std::size_t next_alike_ = no_entry;  // The next entry of the same kind and key.
    bool removed_ = false;
  };

  static constexpr std::size_t no_entry = static_cast<std::size_t>(-1);

  explicit Listing(xml::Document document);

  const std::vector<Entry>& entries() const { return entries_; }
  // The first entry of a kind by its part name or extension, ignoring ASCII case, or by its exact id.
  const Entry* find(xml::Name kind, std::string_view key) const;
  // Of a relationship that is not removed: false when an earlier one has its id. One without an id is always first.
  bool is_first_with_id(const Entry& relationship) const;

  void add(xml::Element entry);
  void remove(const Entry& entry);
  // Sets an override's type or a relationship's target.
  void set_value(const Entry& entry, std::string_view value);
  // Nor one that `markup` quotes: where a relationship went missing, the markup that still names it would come to show
  // whatever the new one leads to.
  std::string free_relationship_id(std::string_view markup = {});

  std::string render() const;

  // What a package resolved of a relationships list, kept until the list changes. A relationships part that is copied
  // may serve another source, whose targets resolve from another folder, so the source is kept with it.
  const RelationshipIndex* resolved_for(std::string_view source) const;
  void keep_resolved(std::string_view source, RelationshipIndex index) const;

 private:
  struct Resolved {
    std::string source;
    RelationshipIndex index;
  };

  // The first and the last entry of one kind and key.
  struct Alike {
    std::size_t first;
    std::size_t last;
  };

  using Index = StringMap<Alike>;
  static constexpr std::size_t kind_count = 3;

  // An id as it stands, a part name or extension in lower case; `folded` holds the text when it had to change.
  static std::string_view key_for(xml::Name kind, std::string_view text, std::string& folded);
  Index& index_for(xml::Name kind);
  const Index& index_for(xml::Name kind) const;
  // The first entry after those that the source entry at `position` holds.
  std::size_t past_nested(std::size_t position) const;
  // A source entry without the entries it holds, with its change.
  static xml::Element flattened(const Entry& entry);
  void append(Entry entry);
  void note_id(const Entry& entry);

  xml::Document document_;
  std::vector<Entry> entries_;
  // One for each kind, hashed, since a deck adds thousands of entries with long names in common, and each is looked up
  // first.
  std::array<Index, kind_count> indexes_;
  std::optional<std::uint64_t> highest_id_;  // Worked out when first needed, and again after a removal.
  mutable std::optional<Resolved> resolved_;
};

}  // namespace korvelin::opc
