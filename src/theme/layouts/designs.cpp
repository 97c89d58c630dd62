/*
 * Holds one row of layout choices for each theme id and looks a row up by that id. A row picks a
 * list of recipes and settles how those shared recipes turn out in its theme: where headings and
 * covers stand, which colour slot backs feature layouts, and what margin and text sizes apply. The
 * rows are compile-time constants, so a lookup needs no set-up before it and nothing changes the
 * rows afterwards.
 */
#include "theme/layouts/designs.h"

#include <array>

#include "support/names.h"

namespace korvelin::theme {
namespace {

using enum LayoutList;

// These margins are in EMU, 914400 to the inch: 548640 is 0.6 inch, 838200 about 0.92 inch and
// 1188720 is 1.3 inches. A new value here moves every design that names the margin.
constexpr Emu narrow = 548640;
constexpr Emu regular = 838200;
constexpr Emu wide = 1188720;

// Values go to the fields of Design by position, so a field added in the middle of the struct
// shifts every row. The ion row, for instance, reads as the 17 layouts, heading above, a low
// cover, lt2 behind feature layouts, the regular margin, and sizes 38 and 20. A row that stops
// after the sizes keeps SetMarkup::both. The two sizes share a type, so swapping them still
// compiles.
constexpr auto designs = std::to_array<Design>({
    {"archway", of_27, Heading::centered, Cover::centered, "dk2", wide, 32, 20},
    {"atlas", of_11, Heading::beside, Cover::centered, "dk2", regular, 34, 20},
    {"axis", of_27, Heading::above, Cover::high, "accent1", narrow, 36, 20},
    {"badge", of_11, Heading::above, Cover::centered, "dk2", wide, 44, 20},
    {"berlin", of_17, Heading::above, Cover::middle, "lt2", regular, 36, 22},
    {"bjorn", of_27, Heading::beside, Cover::low, "dk2", narrow, 30, 20},
    {"celestial", of_17, Heading::above, Cover::right, "lt2", regular, 38, 20, SetMarkup::text_styles_only},
    {"circuit", of_17, Heading::above, Cover::middle, "dk1", wide, 38, 22, SetMarkup::text_styles_only},
    {"crop", of_11, Heading::above, Cover::centered, "dk2", wide, 42, 20},
    {"dark-gradient", of_27, Heading::above, Cover::low, "dk1", regular, 38, 20},
    {"dividend", of_11, Heading::above, Cover::high, "dk2", narrow, 32, 20},
    {"droplet", of_17, Heading::centered, Cover::centered, "dk2", regular, 38, 22},
    {"dune", of_27, Heading::above, Cover::split, "accent2", narrow, 34, 20},
    {"editorial", of_27, Heading::above, Cover::high, "accent1", narrow, 52, 20},
    {"facet", of_16, Heading::above, Cover::right, "dk2", regular, 36, 20},
    {"film-burn", of_27, Heading::above, Cover::low, "dk2", regular, 36, 20},
    {"frame", of_11, Heading::beside, Cover::low, "dk2", narrow, 34, 20},
    {"gallery", of_11, Heading::above, Cover::middle, "dk2", wide, 34, 20},
    {"helena", of_27, Heading::above, Cover::middle, "lt2", wide, 34, 20},
    {"integral", of_11, Heading::above, Cover::split, "dk2", regular, 48, 22, SetMarkup::text_styles_only},
    {"ion-boardroom", of_17, Heading::above, Cover::low, "dk2", wide, 34, 18, SetMarkup::text_styles_only},
    {"ion", of_17, Heading::above, Cover::low, "lt2", regular, 38, 20, SetMarkup::text_styles_only},
    {"lines", of_27, Heading::beside, Cover::high, "lt2", narrow, 36, 20},
    {"madison", of_11, Heading::above, Cover::right, "dk2", wide, 34, 20, SetMarkup::text_styles_only},
    {"main-event", of_17, Heading::above, Cover::right, "dk2", regular, 48, 20, SetMarkup::text_styles_only},
    {"mesh", of_17, Heading::centered, Cover::centered, "dk1", wide, 32, 20, SetMarkup::text_styles_only},
    {"modulo", of_27, Heading::above, Cover::split, "accent1", narrow, 32, 20},
    {"office-2013-2022-theme", of_11, Heading::above, Cover::centered, "", regular, 44, 28},
    {"office-theme", of_11, Heading::above, Cover::centered, "", regular, 44, 28},
    {"orange-experience", of_27, Heading::above, Cover::low, "accent1", regular, 42, 22},
    {"organic", of_17, Heading::centered, Cover::centered, "dk2", wide, 42, 24, SetMarkup::text_styles_only},
    {"parcel", of_11, Heading::centered, Cover::centered, "dk2", wide, 30, 20},
    {"quotable", of_14, Heading::above, Cover::middle, "lt2", regular, 36, 20, SetMarkup::text_styles_only},
    {"savon", of_11, Heading::centered, Cover::centered, "dk2", wide, 40, 20, SetMarkup::text_styles_only},
    {"school-days", of_27, Heading::centered, Cover::centered, "dk2", regular, 48, 20},
    {"shoji", of_27, Heading::beside, Cover::right, "dk2", wide, 32, 18},
    {"vapor-trail", of_17, Heading::above, Cover::middle, "dk2", regular, 38, 22},
    {"wisp", of_16, Heading::above, Cover::low, "dk2", wide, 36, 20},
    {"wood-type", of_11, Heading::above, Cover::middle, "dk2", regular, 48, 20, SetMarkup::neither},
});

}  // namespace

// The theme field is the key, so each id has one row. Callers must check for null before they read
// the design.
const Design* find_design(std::string_view theme_id) { return find_row(designs, &Design::theme, theme_id); }

}  // namespace korvelin::theme
