/*
 * Keeps two fixed tables, of palettes and of font pairs, and looks up a row in either by its id.
 * Rows are filled by position, so two values swapped within a row still compile and give a wrong
 * scheme. The array sizes are written out: a row too many does not compile, while a row too few
 * leaves a last entry with an empty id. The two lookups share no state and need no set-up, and the
 * rows stay valid for the life of the program, since they are static and their texts are literals.
 */
#include "theme/schemes.h"

#include <array>

#include "support/names.h"

namespace korvelin::theme {
namespace {

// clang-format off
constexpr std::array<ColorSchemeEntry, 24> color_schemes{{
    {"office", "Office",
     {0x000000, 0xFFFFFF, 0x0E2841, 0xE8E8E8, {0x156082, 0xE97132, 0x196B24, 0x0F9ED5, 0xA02B93, 0x4EA72E},
      0x467886, 0x96607D}},
    {"office-2013-2022", "Office 2013 - 2022",
     {0x000000, 0xFFFFFF, 0x44546A, 0xE7E6E6, {0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47},
      0x0563C1, 0x954F72}},
    {"office-2007-2010", "Office 2007 - 2010",
     {0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1, {0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646},
      0x0000FF, 0x800080}},
    {"grayscale", "Grayscale",
     {0x000000, 0xFFFFFF, 0x000000, 0xF8F8F8, {0xDDDDDD, 0xB2B2B2, 0x969696, 0x808080, 0x5F5F5F, 0x4D4D4D},
      0x5F5F5F, 0x919191}},
    {"blue-warm", "Blue Warm",
     {0x000000, 0xFFFFFF, 0x242852, 0xACCBF9, {0x4A66AC, 0x629DD1, 0x297FD5, 0x7F8FA9, 0x5AA2AE, 0x9D90A0},
      0x9454C3, 0x3EBBF0}},
    {"blue", "Blue",
     {0x000000, 0xFFFFFF, 0x17406D, 0xDBEFF9, {0x0F6FC6, 0x009DD9, 0x0BD0D9, 0x10CF9B, 0x7CCA62, 0xA5C249},
      0xF49100, 0x85DFD0}},
    {"blue-ii", "Blue II",
     {0x000000, 0xFFFFFF, 0x335B74, 0xDFE3E5, {0x1CADE4, 0x2683C6, 0x27CED7, 0x42BA97, 0x3E8853, 0x62A39F},
      0x6EAC1C, 0xB26B02}},
    {"blue-green", "Blue Green",
     {0x000000, 0xFFFFFF, 0x373545, 0xCEDBE6, {0x3494BA, 0x58B6C0, 0x75BDA7, 0x7A8C8E, 0x84ACB6, 0x2683C6},
      0x6B9F25, 0x9F6715}},
    {"green", "Green",
     {0x000000, 0xFFFFFF, 0x455F51, 0xE3DED1, {0x549E39, 0x8AB833, 0xC0CF3A, 0x029676, 0x4AB5C4, 0x0989B1},
      0x6B9F25, 0xBA6906}},
    {"green-yellow", "Green Yellow",
     {0x000000, 0xFFFFFF, 0x455F51, 0xE2DFCC, {0x99CB38, 0x63A537, 0x37A76F, 0x44C1A3, 0x4EB3CF, 0x51C3F9},
      0xEE7B08, 0x977B2D}},
    {"yellow", "Yellow",
     {0x000000, 0xFFFFFF, 0x39302A, 0xE5DEDB, {0xFFCA08, 0xF8931D, 0xCE8D3E, 0xEC7016, 0xE64823, 0x9C6A6A},
      0x2998E3, 0x7F723D}},
    {"yellow-orange", "Yellow Orange",
     {0x000000, 0xFFFFFF, 0x4E3B30, 0xFBEEC9, {0xF0A22E, 0xA5644E, 0xB58B80, 0xC3986D, 0xA19574, 0xC17529},
      0xAD1F1F, 0xFFC42F}},
    {"orange", "Orange",
     {0x000000, 0xFFFFFF, 0x637052, 0xCCDDEA, {0xE48312, 0xBD582C, 0x865640, 0x9B8357, 0xC2BC80, 0x94A088},
      0x2998E3, 0x8C8C8C}},
    {"orange-red", "Orange Red",
     {0x000000, 0xFFFFFF, 0x696464, 0xE9E5DC, {0xD34817, 0x9B2D1F, 0xA28E6A, 0x956251, 0x918485, 0x855D5D},
      0xCC9900, 0x96A9A9}},
    {"red-orange", "Red Orange",
     {0x000000, 0xFFFFFF, 0x505046, 0xEEECE1, {0xE84C22, 0xFFBD47, 0xB64926, 0xFF8427, 0xCC9900, 0xB22600},
      0xCC9900, 0x666699}},
    {"red", "Red",
     {0x000000, 0xFFFFFF, 0x323232, 0xE5C243, {0xA5300F, 0xD55816, 0xE19825, 0xB19C7D, 0x7F5F52, 0xB27D49},
      0x6B9F25, 0xB26B02}},
    {"red-violet", "Red Violet",
     {0x000000, 0xFFFFFF, 0x454551, 0xD8D9DC, {0xE32D91, 0xC830CC, 0x4EA6DC, 0x4775E7, 0x8971E1, 0xD54773},
      0x6B9F25, 0x8C8C8C}},
    {"violet", "Violet",
     {0x000000, 0xFFFFFF, 0x373545, 0xDCD8DC, {0xAD84C6, 0x8784C7, 0x5D739A, 0x6997AF, 0x84ACB6, 0x6F8183},
      0x69A020, 0x8C8C8C}},
    {"violet-ii", "Violet II",
     {0x000000, 0xFFFFFF, 0x632E62, 0xEAE5EB, {0x92278F, 0x9B57D3, 0x755DD9, 0x665EB8, 0x45A5ED, 0x5982DB},
      0x0066FF, 0x666699}},
    {"median", "Median",
     {0x000000, 0xFFFFFF, 0x775F55, 0xEBDDC3, {0x94B6D2, 0xDD8047, 0xA5AB81, 0xD8B25C, 0x7BA79D, 0x968C8C},
      0xF7B615, 0x704404}},
    {"paper", "Paper",
     {0x000000, 0xFFFFFF, 0x444D26, 0xFEFAC9, {0xA5B592, 0xF3A447, 0xE7BC29, 0xD092A7, 0x9C85C0, 0x809EC2},
      0x8E58B6, 0x7F6F6F}},
    {"marquee", "Marquee",
     {0x000000, 0xFFFFFF, 0x5E5E5E, 0xDDDDDD, {0x418AB3, 0xA6B727, 0xF69200, 0x838383, 0xFEC306, 0xDF5327},
      0xF59E00, 0xB2B2B2}},
    {"slipstream", "Slipstream",
     {0x000000, 0xFFFFFF, 0x212745, 0xB4DCFA, {0x4E67C8, 0x5ECCF3, 0xA7EA52, 0x5DCEAF, 0xFF8021, 0xF14124},
      0x56C7AA, 0x59A8D1}},
    {"aspect", "Aspect",
     {0x000000, 0xFFFFFF, 0x323232, 0xE3DED1, {0xF07F09, 0x9F2936, 0x1B587C, 0x4E8542, 0x604878, 0xC19859},
      0x6B9F25, 0xB26B02}},
}};
// clang-format on

constexpr std::array<FontSchemeEntry, 26> font_schemes{{
    {"office", "Office", "Aptos Display", "Aptos"},
    {"office-2013-2022", "Office 2013 - 2022", "Calibri Light", "Calibri"},
    {"office-2007-2010", "Office 2007 - 2010", "Cambria", "Calibri"},
    {"calibri", "Calibri", "Calibri", "Calibri"},
    {"arial", "Arial", "Arial", "Arial"},
    {"corbel", "Corbel", "Corbel", "Corbel"},
    {"candara", "Candara", "Candara", "Candara"},
    {"cambria", "Cambria", "Cambria", "Cambria"},
    {"garamond", "Garamond", "Garamond", "Garamond"},
    {"georgia", "Georgia", "Georgia", "Georgia"},
    {"calibri-cambria", "Calibri-Cambria", "Calibri", "Cambria"},
    {"consolas-verdana", "Consolas-Verdana", "Consolas", "Verdana"},
    {"arial-timesnewroman", "Arial-TimesNewRoman", "Arial", "Times New Roman"},
    {"arialblack-arial", "ArialBlack-Arial", "Arial Black", "Arial"},
    {"calibrilight-constantia", "CalibriLight-Constantia", "Calibri Light", "Constantia"},
    {"centurygothic", "CenturyGothic", "Century Gothic", "Century Gothic"},
    {"centurygothic-palatinolinotype", "CenturyGothic-PalatinoLinotype", "Century Gothic", "Palatino Linotype"},
    {"centuryschoolbook", "CenturySchoolbook", "Century Schoolbook", "Century Schoolbook"},
    {"constantia-franklingothicbook", "Constantia-FranklinGothicBook", "Constantia", "Franklin Gothic Book"},
    {"franklingothic", "FranklinGothic", "Franklin Gothic Medium", "Franklin Gothic Book"},
    {"garamond-trebuchetms", "Garamond-trebuchetMs", "Garamond", "Trebuchet MS"},
    {"gillsansmt", "GillSansMt", "Gill Sans MT", "Gill Sans MT"},
    {"timesnewroman-arial", "TimesNewRoman-Arial", "Times New Roman", "Arial"},
    {"trebuchetms", "TrebuchetMs", "Trebuchet MS", "Trebuchet MS"},
    {"twcenmt", "TwCenMT", "Tw Cen MT", "Tw Cen MT"},
    {"twcenmt-rockwell", "TwCenMT-Rockwell", "Tw Cen MT", "Rockwell"},
}};

}  // namespace

// The search goes by the id column and not by the display name, so the key for Blue II is blue-ii.
// The three ids that start with office stand in the font table too, in rows of their own, so one
// such id passed to both lookups gives a pair of schemes that belong together. The other ids, such
// as blue, are in this table alone: an id found here need not exist among the fonts.
const ColorSchemeEntry* find_color_scheme(std::string_view id) {
  // The member pointer tells the shared search which column holds the key. The id grayscale stands
  // in the fourth row, whose palette starts with 0x000000 and 0xFFFFFF as the other rows do.
  return find_row(color_schemes, &ColorSchemeEntry::id, id);
}

// A row names two typefaces, major before minor, and both may be the same: georgia gives Georgia
// twice, while office-2007-2010 gives Cambria as major and Calibri as minor. The id is a key of
// its own and not a font name: twcenmt stands for Tw Cen MT, so the name of a typeface does not
// serve as an argument.
const FontSchemeEntry* find_font_scheme(std::string_view id) {
  // The ids are distinct within the table, which a new row has to keep, since two rows with one id
  // could not be told apart by it.
  return find_row(font_schemes, &FontSchemeEntry::id, id);
}

}  // namespace korvelin::theme
