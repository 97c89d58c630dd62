// The members of a deck's JSON form one by one, for reporting which of them changed.
#pragma once

#include <span>
#include <string_view>

#include "json/writer.h"
#include "model/deck.h"

namespace korvelin {

struct DeckMember {
  std::string_view key;
  bool (*same_in)(const Deck& a, const Deck& b);
  bool (*is_written)(const Deck& deck);
  void (*write)(json::Writer& out, const Deck& deck);  // The key and the value.
};

// All but the slides and the revision, in the byte order of their keys.
std::span<const DeckMember> deck_members();

}  // namespace korvelin
