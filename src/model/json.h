// The JSON form of the model. For any model type T, and for optionals, vectors and Shared values of one:
//
//   json::write(writer, value)        streams it
//   json::read<T>(json)               gives it, or the sentence that says why not
//   json::read_leniently<T>(&json)    gives it or none
//   json::to_value(value)             gives it as a tree
//
// The field tables are in model/forms/.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "json/codec.h"
#include "model/deck.h"

namespace korvelin {

template <>
inline constexpr bool json::readable_by_index<PlaceholderKind> = true;
template <>
inline constexpr bool json::readable_by_index<ThemeFontSlot> = true;

// A deck as a snapshot shows it: with the revision of each slide among its members. The deck is borrowed rather than
// copied for each answer, and must stay as it is until the snapshot has been written.
struct DeckSnapshot {
  const Deck* deck = nullptr;
  std::map<std::string, std::uint64_t> slide_revisions;

  // The field table finds the deck's members here.
  template <class Owner>
  const Owner* as() const {
    return deck;
  }
};

// Reads a list of shapes as the drawing of an opaque element holds them: whatever their "kind" says.
Result<Elements, std::string> shape_elements_from_value(const json::Value& json);

}  // namespace korvelin
