// The table of built-in themes, from which catalog.cpp makes every variant at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "theme/catalog.h"

namespace korvelin::theme {

// lt1 is white in every theme, and the link colours follow from the background's tone.
struct BaseColors {
  // Crop repeats its dk1, 0x191B0E, in both of its text colours, so a new value for such a theme
  // has to be written in all three places.
  Swatch dk1;
  Swatch dk2;
  Swatch lt2;
  // Position carries meaning: the slot names accent1 to accent6 go with elements 0 to 5. Parcel's
  // title look names accent2 and so means 0x4F7C88, the second value. Reordering the six recolours
  // whatever names them by slot.
  std::array<Swatch, 6> accents;
};

// A heading typeface and a body typeface, as in an Office theme's font scheme. These are views,
// not owned strings, so the names have to outlive the table, as string literals do.
struct FontPair {
  std::string_view major;
  std::string_view minor;
};

// The rows fill the fields by position, so a field added or moved in the middle shifts the values
// of each row; a new optional one belongs at the end, where rows can leave it out as they do
// title_look. Ids are unique but not sorted: ion-boardroom stands before ion, and harbor follows
// wood-type. So a lookup has to scan the table.
struct ThemeRow {
  // The key that fixed_variants and variant_fonts repeat in their theme fields. A theme renamed
  // only here would leave their entries without a row.
  std::string_view id;
  std::string_view name;
  // Variants are numbered from one, so this is also the highest number that fixed_variants and
  // variant_fonts can use for the theme. Gallery has 4, and its entries there go up to 4.
  std::uint32_t variant_count = 1;
  // Rows can share a scheme, as ion and ion-boardroom do with 14, so a change to one scheme can
  // reach several themes.
  std::uint8_t format_scheme = 0;
  FontPair fonts;
  // A slot name, not a colour, so the ground follows the row's colors: berlin's dk2 gives
  // 0x26262B. Rows name dk1, dk2, lt1 or lt2 here, whereas a title look can also name an accent.
  std::string_view background;
  // Where present, it has to agree with background: in the rows 1, 5 and 9 go with lt1, 2 and 10
  // with lt2, 3 and 11 with dk2, and 4 and 12 with dk1. Moving gallery from lt2 to another ground
  // thus means changing its 10 too. Rows such as axis leave it out and name only the slot.
  std::optional<std::uint8_t> background_style;
  // Literal colours, unlike background, so they don't follow a change of the accents: facet's
  // first text colour, 0x90C226, is also its first accent and is written twice. They have to suit
  // the ground as well, as vapor-trail's white does on its black dk1.
  TextColors text;
  BaseColors colors;
  // Absent in themes such as atlas, for which catalog_title_slide_colors then finds no look. A
  // look names its ground by slot but its text by value: badge has accent1, which is 0xF7B928,
  // under text of 0x2A1A00.
  std::optional<TitleSlideLook> title_look;
};

// clang-format off
inline constexpr auto theme_rows = std::to_array<ThemeRow>({
    {"archway", "Archway", 1, 0, {"Felix Titling", "Goudy Old Style"}, "lt2", 2, {0x000000, 0x000000},
     {0x000000, 0x3A2E28, 0xF4EDE2, {0xA4553A, 0xC99A4B, 0x6B7B5A, 0x4F6D7A, 0x8A6A8C, 0x5A4636}}},
    {"atlas", "Atlas", 4, 1, {"Calibri Light", "Rockwell"}, "lt1", 1, {0x000000, 0x000000},
     {0x000000, 0x1F3340, 0xEDF1F2, {0xD9482B, 0xF0A030, 0x2F8F83, 0x2B6CA3, 0x7A5BA6, 0x8DA345}}},
    {"axis", "Axis", 1, 0, {"Neue Haas Grotesk Text Pro", "Neue Haas Grotesk Text Pro"}, "lt1", {},
     {0x000000, 0x000000},
     {0x000000, 0x14161F, 0xF0F1F4, {0x2447F5, 0xFF5C39, 0x12A594, 0xF5B800, 0x8E4EC6, 0x6B7280}}},
    {"badge", "Badge", 4, 2, {"Impact", "Gill Sans MT"}, "lt2", {}, {0x2A1A00, 0x000000},
     {0x2A1A00, 0x33280F, 0xFBF3DC, {0xF7B928, 0x3E7C74, 0xD1603D, 0x7A9E4F, 0x5B6C9D, 0x9A5B76}},
     TitleSlideLook{"accent1", {0x2A1A00, 0x2A1A00}}},
    {"berlin", "Berlin", 4, 3, {"Trebuchet MS", "Trebuchet MS"}, "dk2", 11, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x26262B, 0xEEECE8, {0xF28C28, 0xE0C341, 0x5FB49C, 0x4C9BD6, 0xB580D1, 0xE85D6C}}},
    {"bjorn", "Bjorn", 1, 0, {"Neue Haas Grotesk Text Pro", "Neue Haas Grotesk Text Pro"}, "lt1", 1,
     {0x000000, 0x000000},
     {0x000000, 0x22382F, 0xF1F0E9, {0x2F6B55, 0xD98E5F, 0x7C9EB2, 0xC9B458, 0xA8534B, 0x5E5A80}}},
    {"celestial", "Celestial", 4, 4, {"Calibri Light", "Calibri"}, "dk2", 11, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x1C1B4B, 0xE9E8F7, {0x9D8CFF, 0x4FC3E8, 0xF78FB3, 0xFFD166, 0x5FD6A9, 0xF08A5D}}},
    {"circuit", "Circuit", 4, 5, {"Tw Cen MT", "Tw Cen MT"}, "dk2", 11, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x0B2E35, 0xE2F1F0, {0x35D0A5, 0xF2C14E, 0x4FA9F0, 0xF2785C, 0xB18CF2, 0xB5DE5A}}},
    {"crop", "Crop", 4, 6, {"Franklin Gothic Book", "Franklin Gothic Book"}, "lt2", {}, {0x191B0E, 0x191B0E},
     {0x191B0E, 0x2E3320, 0xF0EEDD, {0x6F7D3C, 0xD4A23A, 0xB5603A, 0x4E7F86, 0x8C6F8E, 0x9DB08B}}},
    {"dark-gradient", "Dark gradient", 1, 0, {"Arial Nova Light", "Arial Nova Light"}, "dk2", {}, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x171A2E, 0xE8EAF6, {0x7C6CF6, 0xEE5FA7, 0x38BDF8, 0xFBA94C, 0x3DD6B0, 0xC7CBE0}}},
    {"dividend", "Dividend", 4, 7, {"Gill Sans MT", "Gill Sans MT"}, "lt1", 1, {0x3D3D3D, 0x3D3D3D},
     {0x000000, 0x3A1229, 0xF3ECEF, {0x4D1434, 0xB0345E, 0xD98B4A, 0x4B7F8C, 0x8C9A5B, 0x8B7BB0}},
     TitleSlideLook{"lt1", {0x4D1434, 0x3D3D3D}, {}, 1}},
    {"droplet", "Droplet", 4, 8, {"Tw Cen MT", "Tw Cen MT"}, "lt1", 5, {0x000000, 0x000000},
     {0x000000, 0x12394F, 0xE6F4F9, {0x1E96D1, 0x2CC0AE, 0x8BC34A, 0xF4B63F, 0xE8695B, 0x7B6FD0}}},
    {"dune", "Dune", 1, 0, {"Neue Haas Grotesk Text Pro", "Neue Haas Grotesk Text Pro"}, "lt1", 1, {0x131313, 0x131313},
     {0x131313, 0x4A3728, 0xF0EDE6, {0xB8693D, 0xDDB27C, 0x7E8C69, 0x3F6470, 0x8F4A4A, 0xA59A8E}},
     TitleSlideLook{"dk1", {0xF0EDE6, 0xF0EDE6}, Tone::dark, 4}},
    {"editorial", "Editorial", 1, 9, {"Haettenschweiler", "Trade Gothic Next Light"}, "lt2", 2, {0x171717, 0x171717},
     {0x171717, 0x2A2624, 0xF5F1EA, {0xD7261E, 0x1D3F72, 0xE3A72F, 0x3E7D63, 0x8A8078, 0x7D3C68}}},
    {"facet", "Facet", 4, 10, {"Trebuchet MS", "Trebuchet MS"}, "lt1", 1, {0x90C226, 0x000000},
     {0x000000, 0x1E3324, 0xEEF4E4, {0x90C226, 0x2E8B57, 0x1F9BB4, 0xF0B429, 0xE0622F, 0x6A5FA8}}},
    {"film-burn", "Film burn", 1, 0, {"Neue Haas Grotesk Text Pro", "Neue Haas Grotesk Text Pro"}, "dk1", 4,
     {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x3B160C, 0xF7EBDD, {0xFF7A2F, 0xFFC14D, 0xD93A4A, 0x4FB3A5, 0xC98BB9, 0xD9C7A9}}},
    {"frame", "Frame", 4, 11, {"Corbel", "Corbel"}, "lt1", 1, {0x000000, 0x000000},
     {0x000000, 0x233B45, 0xEDF3F4, {0x1B9AAA, 0xF2A541, 0xD9544D, 0x6A994E, 0x5C6BC0, 0x8D7B68}}},
    {"gallery", "Gallery", 4, 12, {"Gill Sans MT", "Gill Sans MT"}, "lt2", 10, {0x000000, 0x000000},
     {0x000000, 0x3B3335, 0xF1ECE6, {0xA6263F, 0xD07A3A, 0x3D6B8C, 0x6F8F5E, 0x7E5A9B, 0xB8A065}}},
    {"helena", "Helena", 1, 0, {"Neue Haas Grotesk Text Pro", "Neue Haas Grotesk Text Pro"}, "lt1", 1,
     {0x000000, 0x000000},
     {0x000000, 0x3D2436, 0xF8EFEE, {0xB24C73, 0xE8A08A, 0x5F8575, 0xD4B05A, 0x5B6A9E, 0x6E4B3A}}},
    {"integral", "Integral", 8, 13, {"Tw Cen MT Condensed", "Tw Cen MT"}, "lt1", 1, {0x000000, 0x000000},
     {0x000000, 0x16374A, 0xE7F0F4, {0x1587B8, 0x27B5A0, 0xF0A93B, 0xDD5B4C, 0x7A63B8, 0x6FA544}}},
    {"ion-boardroom", "Ion Boardroom", 4, 14, {"Century Gothic", "Century Gothic"}, "lt1", 1, {0x000000, 0x000000},
     {0x000000, 0x35204F, 0xF0ECF5, {0x8E2C88, 0xE0476B, 0xF28F3B, 0x2E9C9C, 0x4A63C8, 0x9DB545}}},
    {"ion", "Ion", 4, 14, {"Century Gothic", "Century Gothic"}, "dk2", 11, {0xEBEBEB, 0xFFFFFF},
     {0x000000, 0x10393F, 0xE6EFEE, {0xF0605D, 0xF7A440, 0xE9D758, 0x58C4A0, 0x5AAEE8, 0xB48EE0}}},
    {"lines", "Lines", 1, 9, {"Univers Condensed", "Arial Nova Light"}, "lt1", {}, {0x0F0F0F, 0x0F0F0F},
     {0x0F0F0F, 0x24282C, 0xF2F2F0, {0xE4572E, 0x29506D, 0x76A5AF, 0xF0B93A, 0x5E8C61, 0x8C8C8C}}},
    {"madison", "Madison", 4, 15, {"Arial", "Arial"}, "dk1", 12, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x1F2D3A, 0xE9EEF1, {0x8FD694, 0x4FC1C9, 0x6C9BF2, 0xC792EA, 0xF78C6C, 0xF5D76E}}},
    {"main-event", "Main Event", 4, 16, {"Impact", "Impact"}, "lt1", 9, {0xB80E0F, 0x000000},
     {0x000000, 0x2B2222, 0xF2EEE9, {0xB80E0F, 0xE8912D, 0x2F5D8A, 0x4E8F6B, 0x7C6A9C, 0x9C9186}}},
    {"mesh", "Mesh", 4, 17, {"Century Gothic", "Century Gothic"}, "dk2", 11, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x2A2F36, 0xE8EAED, {0x56C2E6, 0xF2B544, 0xEF7565, 0x8FCB6B, 0xA896E8, 0xB9C2CC}}},
    {"modulo", "Modulo", 1, 0, {"Arial", "Arial"}, "lt1", 1, {0x3B4546, 0x3B4546},
     {0x3B4546, 0x253F42, 0xEEF1EE, {0x2E7D7A, 0xE2793D, 0xD6BB5B, 0x6F93C0, 0xA8566B, 0x8DA399}},
     TitleSlideLook{"dk2", {0xFFFFFF, 0xFFFFFF}}},
    {"office-2013-2022-theme", "Office 2013 - 2022 Theme", 4, 0, {"Calibri Light", "Calibri"}, "lt1", 1,
     {0x000000, 0x000000},
     {0x000000, 0x44546A, 0xE7E6E6, {0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47}}},
    {"office-theme", "Office Theme", 4, 9, {"Aptos Display", "Aptos"}, "lt1", 1, {0x000000, 0x000000},
     {0x000000, 0x0E2841, 0xE8E8E8, {0x156082, 0xE97132, 0x196B24, 0x0F9ED5, 0xA02B93, 0x4EA72E}}},
    {"orange-experience", "Orange experience", 1, 9, {"Oswald SemiBold", "Univers Condensed Light"}, "lt1", 1,
     {0x6E7868, 0x444742},
     {0x000000, 0x33372F, 0xF4F1EA, {0xF26A1B, 0x6E7868, 0xF7B538, 0x2F6F7E, 0xA63D2F, 0xB3BBA4}}},
    {"organic", "Organic", 4, 18, {"Garamond", "Garamond"}, "lt1", 9, {0x000000, 0x000000},
     {0x000000, 0x33401F, 0xF2F0E1, {0x6B8E23, 0x2F8576, 0xC9902E, 0xB5532F, 0x5B7FA6, 0x8B5E83}}},
    {"parcel", "Parcel", 4, 19, {"Gill Sans MT", "Gill Sans MT"}, "lt1", {}, {0x262626, 0x000000},
     {0x000000, 0x2F3D45, 0xF1EDE6, {0xE8A33D, 0x4F7C88, 0xC4573A, 0x8FA564, 0x7B6591, 0xA89F91}},
     TitleSlideLook{"accent2", {0x262626, 0xFFFFFF}, Tone::dark}},
    {"quotable", "Quotable", 4, 20, {"Century Gothic", "Century Gothic"}, "dk2", 3, {0xFEFEFE, 0xFFFFFF},
     {0x000000, 0x20222B, 0xECEDF2, {0x2DD4BF, 0x60A5FA, 0xF472B6, 0xFBBF24, 0xA3E635, 0xF9765B}}},
    {"savon", "Savon", 4, 21, {"Century Gothic", "Century Gothic"}, "lt1", {}, {0x000000, 0x000000},
     {0x000000, 0x28434F, 0xE9F1EF, {0x3A8FB7, 0x6CBFA3, 0xE6B655, 0xDB7F6E, 0x8C7BB8, 0x5C7A4A}},
     TitleSlideLook{"lt2", {0x000000, 0x000000}, Tone::light, 6}},
    {"school-days", "School days", 1, 9, {"JasmineUPC", "Raleway"}, "lt2", 2, {0x2C3431, 0x2C3431},
     {0x2C3431, 0x24483C, 0xFBF5E4, {0xE2553F, 0xF2B632, 0x3C9D6E, 0x3B82C4, 0x9A6BC0, 0xF08FA8}}},
    {"shoji", "Shoji", 1, 9, {"Walbaum Display", "Aptos Light"}, "lt1", 1, {0x1D3433, 0x1D3433},
     {0x1D3433, 0x24403E, 0xEFEAE0, {0xB5442E, 0x4F7A6B, 0xC9A55C, 0x3C5273, 0x9C8AA5, 0xA7B19A}},
     TitleSlideLook{"lt2", {0x1D3433, 0x1D3433}, Tone::light, 2}},
    {"vapor-trail", "Vapor Trail", 4, 22, {"Century Gothic", "Century Gothic"}, "dk1", 4, {0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x241238, 0xF0E9F7, {0xFF4F8B, 0xFF9F45, 0xFFE156, 0x3EE0C2, 0x45A8FF, 0xB47CFF}}},
    {"wisp", "Wisp", 4, 23, {"Century Gothic", "Century Gothic"}, "lt2", 10, {0x000000, 0x000000},
     {0x000000, 0x45382B, 0xF3F1E3, {0xA8442A, 0xD98E32, 0x7C8F45, 0x4C8C87, 0x6D6A9E, 0xB59F82}}},
    {"wood-type", "Wood Type", 4, 24, {"Rockwell Condensed", "Rockwell"}, "lt1", 1, {0x000000, 0x000000},
     {0x000000, 0x402A1E, 0xF2E9DC, {0xB5471F, 0xD9A036, 0x5F7141, 0x35626E, 0x7D4B5E, 0xA08C74}}},
    {"harbor", "Harbor", 1, 9, {"PT Sans", "PT Sans"}, "lt1", {}, {0x15304A, 0x1B2430},
     {0x1B2430, 0x15304A, 0xE6EEF3, {0x1F6F9F, 0xE07A3F, 0x3BA99C, 0xE9B949, 0x7A6FAE, 0x6B7F8E}},
     TitleSlideLook{"dk2", {0xFFFFFF, 0xE6EEF3}}},
    {"linen", "Linen", 1, 9, {"PT Serif", "PT Sans"}, "lt2", {}, {0x2B2622, 0x4A3B32},
     {0x2B2622, 0x4A3B32, 0xF6F0E6, {0xA65D3F, 0x7D8B5F, 0xC9A15B, 0x5B7B8C, 0x8E6580, 0xB5A795}}},
    {"meadow", "Meadow", 1, 9, {"Alegreya Sans", "Alegreya Sans"}, "lt1", {}, {0x24492F, 0x1F2A1F},
     {0x1F2A1F, 0x24492F, 0xEEF5EA, {0x4C8C3F, 0xE3B23C, 0x3D8FA6, 0xD9704A, 0x9471B0, 0xA9C46C}},
     TitleSlideLook{"dk2", {0xFFFFFF, 0xEEF5EA}}},
    {"graphite", "Graphite", 1, 9, {"Play", "Scada"}, "dk1", {}, {0xFFFFFF, 0xD9DDE3},
     {0x16181C, 0x2C3038, 0xD9DDE3, {0x4DA3FF, 0xFFB547, 0x52D1A4, 0xFF6F6F, 0xB794F6, 0x9AA5B4}}},
    {"coral", "Coral", 1, 9, {"Philosopher", "PT Sans"}, "lt1", {}, {0x5A3D55, 0x2D2A32},
     {0x2D2A32, 0x5A3D55, 0xFFF6F2, {0xF0654F, 0xF7B267, 0x3FA7A0, 0x8A5A83, 0x5B84C4, 0x9BBF6B}},
     TitleSlideLook{"lt2", {0xC8412F, 0x5A3D55}}},
    {"glacier", "Glacier", 1, 9, {"Spectral", "PT Sans"}, "lt2", {}, {0x1B4965, 0x13293D},
     {0x13293D, 0x1B4965, 0xEDF6FB, {0x2A7FB8, 0x62C2D6, 0xF2A65A, 0x6C74C9, 0x4FA58B, 0xD66B7B}},
     TitleSlideLook{"dk2", {0xFFFFFF, 0xCAE9FF}}},
    {"saffron", "Saffron", 1, 9, {"Arsenal", "Arsenal"}, "lt1", {}, {0x3E2C1C, 0x2B2118},
     {0x2B2118, 0x3E2C1C, 0xFCF3E0, {0xF4B223, 0xC8502B, 0x7A8B3A, 0x2F7580, 0x8A3F63, 0xA88B6A}},
     TitleSlideLook{"accent1", {0x2B2118, 0x2B2118}}},
    {"plum", "Plum", 1, 9, {"Spectral", "Arsenal"}, "lt1", {}, {0x4B2142, 0x241A2B},
     {0x241A2B, 0x4B2142, 0xF5EEF4, {0x8E3B7C, 0xD9738F, 0xE3AE57, 0x4E8F8B, 0x6663B3, 0x93A262}},
     TitleSlideLook{"dk2", {0xFFFFFF, 0xF5EEF4}}},
    {"pebble", "Pebble", 1, 9, {"Scada", "Scada"}, "lt2", {}, {0x222222, 0x3C3C3C},
     {0x222222, 0x3C3C3C, 0xF0EFEC, {0x5C7C8A, 0xC27D54, 0x8A9A5B, 0x8C6F9B, 0xD1B464, 0x4A4A4A}}},
    {"midnight", "Midnight", 1, 9, {"PT Serif", "PT Sans"}, "dk2", {}, {0xFCA311, 0xFFFFFF},
     {0x000000, 0x14213D, 0xE5E9F2, {0xFCA311, 0x5BC0EB, 0x7BD389, 0xF26D85, 0xA78BFA, 0xC9D1E0}}},
});

// A variant whose colours are chosen by hand instead of by the rule.
struct FixedVariant {
  std::string_view theme;
  // Counted from one, so the default of zero stands for no variant and an entry has to give its
  // number. Theme and number together are the key.
  std::uint32_t number = 0;
  std::string_view background;
  // Not optional here, unlike in a row, and paired with the ground in the same way: dk1 with 4 or
  // 12, dk2 with 3.
  std::uint8_t background_style = 0;
  TextColors text;
  std::optional<BaseColors> colors;  // Absent: those of the theme.
  // The colours of a link and of a followed link, in that order. An entry that gives them without
  // colors needs an empty {} in between, as the fields are filled by position.
  std::optional<std::array<Swatch, 2>> links;
};

// For the Office theme's variants 1 and 2, on lt1. Variants 3 and 4 on dk1 take the lighter pair
// below, which stands out better on black.
inline constexpr std::array<Swatch, 2> office_links{0x467886, 0x96607D};
inline constexpr std::array<Swatch, 2> office_dark_links{0x538D9D, 0xA5738E};
// One pair for all four variants of the Office 2013 - 2022 theme, so a change here shows on light
// and dark ground alike.
inline constexpr std::array<Swatch, 2> office_2013_links{0x0563C1, 0x954F72};
// The Office theme's six accents in another order, with dk1, dk2 and lt2 unchanged. Its third
// accent, 0x196B24, comes first and its sixth second; the first moves to third and the second to
// last. A colour changed in the theme's row has to be changed here too to keep the sets alike.
inline constexpr BaseColors office_green{
    0x000000, 0x0E2841, 0xE8E8E8, {0x196B24, 0x4EA72E, 0x156082, 0x0F9ED5, 0xA02B93, 0xE97132}};

// A pair of theme and number stands here at most once. Both Office themes list all four of their
// variants, so a new ground or text colour in their rows has to be carried over by hand: variant 1
// of each repeats lt1, style 1 and black. Facet and gallery fix only variant 4 and leave the
// others to the rule.
inline constexpr auto fixed_variants = std::to_array<FixedVariant>({
    {"office-theme", 1, "lt1", 1, {black, black}, {}, office_links},
    {"office-theme", 2, "lt1", 1, {black, black}, office_green, office_links},
    {"office-theme", 3, "dk1", 4, {white, white}, {}, office_dark_links},
    {"office-theme", 4, "dk1", 4, {white, white}, office_green, office_dark_links},
    {"office-2013-2022-theme", 1, "lt1", 1, {black, black}, {}, office_2013_links},
    {"office-2013-2022-theme", 2, "lt1", 1, {black, black},
     BaseColors{0x000000, 0x44546A, 0xE7E6E6, {0x1D9A78, 0x8BC145, 0x36AFCE, 0x1D6FA9, 0xB74919, 0xF19D19}},
     office_2013_links},
    {"office-2013-2022-theme", 3, "dk1", 4, {white, white}, {}, office_2013_links},
    {"office-2013-2022-theme", 4, "dk1", 4, {white, white},
     BaseColors{0x000000, 0x44546A, 0xE7E6E6, {0x29AF8C, 0x97BE49, 0x3D9CCC, 0x7C60C6, 0xC9492C, 0xD58C2E}},
     office_2013_links},
    {"facet", 4, "dk2", 3, {0x90C226, white}},
    {"gallery", 4, "dk1", 12, {0xFB8C29, white},
     BaseColors{0x000000, 0x454545, 0xDFD9D5, {0xFB8C29, 0xF2C351, 0xD0CBA5, 0xA2C476, 0x57C293, 0x06BFDE}},
     std::array<Swatch, 2>{0xFBAE29, 0xEDC47E}},
});
// clang-format on

struct VariantFonts {
  std::string_view theme;
  std::uint32_t number = 0;
  FontPair fonts;
};

// Variant 1 has no entry for any theme, and others can be missing too: savon lists 2 but not 3 or
// 4. Gallery's variant 4 also stands in fixed_variants, so renumbering variants means editing both
// tables.
inline constexpr auto variant_fonts = std::to_array<VariantFonts>({
    {"gallery", 2, {"Century Gothic", "Century Gothic"}},
    {"gallery", 3, {"Palatino Linotype", "Palatino Linotype"}},
    {"gallery", 4, {"Rockwell", "Rockwell"}},
    {"savon", 2, {"Garamond", "Garamond"}},
    {"wood-type", 2, {"Arial Black", "Arial"}},
    {"wood-type", 3, {"Georgia", "Trebuchet MS"}},
    {"wood-type", 4, {"Century Gothic", "Bookman Old Style"}},
});

}  // namespace korvelin::theme
