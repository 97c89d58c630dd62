// The content-types part or a relationships part as an indexed list: parsed once, edited freely, rendered on demand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    xml::Element changes_;  // The whole of a new entry; of a source entry, the attribute that was set.
    bool removed_ = false;
  };

  explicit Listing(xml::Document document);

  const std::vector<Entry>& entries() const { return entries_; }
  // The first entry of a kind by its part name or extension, ignoring ASCII case, or by its exact id.
  const Entry* find(xml::Name kind, std::string_view key) const;

  void add(xml::Element entry);
  void remove(const Entry& entry);
  // Sets an override's type or a relationship's target.
  void set_value(const Entry& entry, std::string_view value);
  std::string free_relationship_id();

  std::string render() const;

 private:
  using Key = std::pair<xml::Name, std::string>;

  static Key key_for(xml::Name kind, std::string_view text);
  static std::optional<Key> key_of(const Entry& entry);
  void append(Entry entry);
  void note_id(const Entry& entry);

  xml::Document document_;
  std::vector<Entry> entries_;
  std::multimap<Key, std::size_t> index_;
  std::optional<std::uint64_t> highest_id_;  // Worked out when first needed, and again after a removal.
};

}  // namespace korvelin::opc
