// Makes a deck follow a new theme. A stored colour or font moves to the new theme only while it still equals what the
// old theme gave it; one that differs was set by hand and stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/deck.h"

namespace korvelin::theme {

struct MasterBackground {
  std::string_view color;
  std::optional<std::uint8_t> style;
};

// Without a `background`, the backgrounds and colour mappings of masters and layouts are left alone.
void restyle_for_theme(Deck& deck, Shared<Theme> theme, std::optional<MasterBackground> background = {});

}  // namespace korvelin::theme
