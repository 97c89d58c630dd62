/*
 * Describes page layouts as constant data: a recipe gives a name, a type, a ground and up to ten
 * cells on the grid. The lists hold pointers, so a recipe is defined once and a change to it
 * reaches each list that names it. recipes_of turns a design's LayoutList into one of these lists.
 * substitutions gives the exceptions of single themes, whose rows point at the same recipe objects
 * and so can be matched to list entries by address.
 */
#include "theme/layouts/recipes.h"

#include <cstddef>

namespace korvelin::theme {
namespace {

using enum Role;
using enum Area;
using enum Ground;

// clang-format off
constexpr Recipe title_slide{"Title Slide", "title", master, {{{cover_title}, {cover_subtitle}}}};
// Cells that give only a role keep zero spans, since their frames come from elsewhere than the
// grid. The unfilled rest of the ten cells has Role::none, which ends the recipe.
constexpr Recipe title_and_content{"Title and Content", "obj", master, {{{heading}, {content}}}};
constexpr Recipe section_header{"Section Header", "secHead", feature, {{{section_title}, {section_text}}}};
constexpr Recipe two_content{"Two Content", "twoObj", master, {{
    {heading}, {column, body, {0, 6}, {0, 24}}, {column, body, {6, 12}, {0, 24}}}}};
constexpr Recipe comparison{"Comparison", "twoTxTwoObj", master, {{
    {heading}, {label, body, {0, 6}, {0, 4}}, {column, body, {0, 6}, {4, 24}}, {label, body, {6, 12}, {0, 4}},
    {column, body, {6, 12}, {4, 24}}}}};
constexpr Recipe title_only{"Title Only", "titleOnly", master, {{{heading}}}};
// With no cells given, the very first one has no role, so the layout has no placeholders.
constexpr Recipe blank{"Blank", "blank", master, {}};
constexpr Recipe content_with_caption{"Content with Caption", "objTx", master, {{
    {side_title, page, {0, 4}, {1, 9}}, {column, page, {5, 12}, {1, 24}}, {caption, page, {0, 4}, {9, 24}}}}};
constexpr Recipe picture_with_caption{"Picture with Caption", "picTx", master, {{
    {side_title, page, {0, 5}, {3, 12}}, {picture, page, {6, bleed}, {bleed, bleed}},
    {caption, page, {0, 5}, {12, 22}}}}};
// The cells equal those of title_and_content, so only the name and the type tell the two apart.
constexpr Recipe title_and_vertical_text{"Title and Vertical Text", "vertTx", master, {{{heading}, {content}}}};
constexpr Recipe vertical_title_and_text{"Vertical Title and Text", "vertTitleAndTx", master, {{
    {margin_title, page, {9, 12}, {0, 24}}, {column, page, {0, 9}, {0, 24}}}}};
constexpr Recipe panoramic_picture_with_caption{"Panoramic Picture with Caption", "", master, {{
    {side_title, page, {0, 12}, {17, 21}}, {picture, page, {bleed, bleed}, {bleed, 16}},
    {caption, page, {0, 12}, {21, 24}}}}};
constexpr Recipe title_and_caption{"Title and Caption", "", master, {{
    {statement, page, {0, 12}, {2, 15}}, {byline, page, {0, 12}, {16, 22}}}}};
constexpr Recipe quote_with_caption{"Quote with Caption", "", feature, {{
    {statement, page, {1, 11}, {2, 14}}, {byline, page, {1, 11}, {15, 18}}, {byline, page, {1, 11}, {20, 24}}}}};
// Has the cells and ground of section_header, but no type.
constexpr Recipe name_card{"Name Card", "", feature, {{{section_title}, {section_text}}}};
constexpr Recipe quote_name_card{"Quote Name Card", "", master, {{
    {statement, page, {1, 11}, {1, 14}}, {byline, page, {1, 11}, {16, 19}}, {byline, page, {1, 11}, {19, 23}}}}};
constexpr Recipe true_or_false{"True or False", "", master, {{
    {statement, page, {0, 12}, {1, 13}}, {label, page, {1, 6}, {15, 19}}, {label, page, {6, 11}, {15, 19}}}}};
constexpr Recipe three_column{"3 Column", "", master, {{
    {heading}, {label, body, {0, 4}, {0, 4}}, {caption, body, {0, 4}, {4, 24}}, {label, body, {4, 8}, {0, 4}},
    {caption, body, {4, 8}, {4, 24}}, {label, body, {8, 12}, {0, 4}}, {caption, body, {8, 12}, {4, 24}}}}};
// The heading and three groups of three fill all ten cells, so no empty cell ends this recipe: a
// reader must also stop at the end of the array. An eleventh cell would not compile.
constexpr Recipe three_picture_column{"3 Picture Column", "", master, {{
    {heading}, {picture, body, {0, 4}, {0, 13}}, {label, body, {0, 4}, {13, 17}}, {caption, body, {0, 4}, {17, 24}},
    {picture, body, {4, 8}, {0, 13}}, {label, body, {4, 8}, {13, 17}}, {caption, body, {4, 8}, {17, 24}},
    {picture, body, {8, 12}, {0, 13}}, {label, body, {8, 12}, {13, 17}}, {caption, body, {8, 12}, {17, 24}}}}};
// Differs from title_slide in its name and its feature ground; the cells and the type are the
// same.
constexpr Recipe cover{"Title", "title", feature, {{{cover_title}, {cover_subtitle}}}};
constexpr Recipe title_2{"Title 2", "", master, {{{cover_title}, {cover_subtitle}}}};
constexpr Recipe title_with_picture{"Title with Picture", "", feature, {{
    {poster_title, page, {0, 6}, {3, 16}}, {poster_subtitle, page, {0, 6}, {16, 22}},
    {picture, page, {7, bleed}, {bleed, bleed}}}}};
constexpr Recipe title_with_picture_2{"Title with Picture 2", "", master, {{
    {poster_title, page, {0, 12}, {15, 21}}, {poster_subtitle, page, {0, 12}, {21, 24}},
    {picture, page, {bleed, bleed}, {bleed, 14}}}}};
constexpr Recipe agenda{"Agenda", "", feature, {{
    {margin_title, page, {0, 4}, {3, 12}}, {column, page, {5, 12}, {3, 24}}}}};
constexpr Recipe agenda_with_picture{"Agenda with Picture", "", master, {{
    {side_title, page, {5, 12}, {1, 7}}, {column, page, {5, 12}, {8, 24}},
    {picture, page, {bleed, 4}, {bleed, bleed}}}}};
// Takes the place of title_and_content in the list of 27, with the same cells and type under
// another name.
constexpr Recipe one_content{"Content", "obj", master, {{{heading}, {content}}}};
constexpr Recipe content_2{"Content 2", "", master, {{
    {margin_title, page, {0, 4}, {1, 24}}, {column, page, {5, 12}, {1, 24}}}}};
constexpr Recipe content_3{"Content 3", "", master, {{
    {heading}, {column, body, {0, 4}, {0, 24}}, {column, body, {4, 8}, {0, 24}}, {column, body, {8, 12}, {0, 24}}}}};
constexpr Recipe content_with_picture{"Content with Picture", "", master, {{
    {side_title, page, {0, 6}, {0, 6}}, {column, page, {0, 6}, {7, 24}},
    {picture, page, {7, bleed}, {bleed, bleed}}}}};
constexpr Recipe content_with_picture_2{"Content with Picture 2", "", master, {{
    {side_title, page, {6, 12}, {0, 6}}, {column, page, {6, 12}, {7, 24}},
    {picture, page, {bleed, 5}, {bleed, bleed}}}}};
constexpr Recipe content_with_picture_3{"Content with Picture 3", "", master, {{
    {heading}, {column, body, {0, 6}, {0, 24}}, {picture, body, {6, 12}, {0, 24}}}}};
constexpr Recipe content_with_picture_4{"Content with Picture 4", "", master, {{
    {heading}, {column, body, {7, 12}, {0, 24}}, {picture, body, {0, 7}, {0, 24}}}}};
constexpr Recipe content_with_picture_5{"Content with Picture 5", "", master, {{
    {margin_title, page, {0, 5}, {15, 24}}, {column, page, {5, 12}, {15, 24}},
    {picture, page, {bleed, bleed}, {bleed, 13}}}}};
// Turns content_with_picture_5 upside down: the picture runs from row 11 to the bottom edge, and
// the text stands above it in rows 1 to 10.
constexpr Recipe content_with_picture_6{"Content with Picture 6", "", master, {{
    {margin_title, page, {0, 5}, {1, 10}}, {column, page, {5, 12}, {1, 10}},
    {picture, page, {bleed, bleed}, {11, bleed}}}}};
constexpr Recipe content_with_picture_7{"Content with Picture 7", "", feature, {{
    {side_title, page, {0, 4}, {1, 9}}, {caption, page, {0, 4}, {10, 24}}, {picture, page, {4, 12}, {1, 24}}}}};
constexpr Recipe content_with_picture_8{"Content with Picture 8", "", master, {{
    {side_title, page, {0, 6}, {0, 6}}, {column, page, {0, 6}, {7, 24}}, {picture, page, {7, 12}, {0, 12}},
    {picture, page, {7, 12}, {12, 24}}}}};
// Belongs to none of the five lists. It is offered only through the editorial row of the
// substitutions, in place of conclusion_2.
constexpr Recipe content_with_picture_9{"Content with Picture 9", "", master, {{
    {side_title, page, {0, 12}, {0, 4}}, {caption, page, {0, 12}, {20, 24}}, {picture, page, {0, 4}, {5, 19}},
    {picture, page, {4, 8}, {5, 19}}, {picture, page, {8, 12}, {5, 19}}}}};
constexpr Recipe number_large{"Number Large", "", feature, {{
    {figure, page, {0, 12}, {3, 16}}, {byline, page, {0, 12}, {16, 21}}}}};
constexpr Recipe big_statement{"Statement", "", feature, {{{statement, page, {0, 12}, {3, 21}}}}};
constexpr Recipe quote{"Quote", "", master, {{{statement, page, {1, 11}, {3, 17}}, {byline, page, {1, 11}, {18, 22}}}}};
constexpr Recipe empty_page{"Empty", "blank", master, {}};
constexpr Recipe conclusion{"Conclusion", "", feature, {{{cover_title}, {cover_subtitle}}}};
constexpr Recipe conclusion_2{"Conclusion 2", "", master, {{
    {poster_title, page, {0, 6}, {4, 14}}, {caption, page, {0, 6}, {15, 22}}, {picture, page, {7, 12}, {1, 23}}}}};

// The length is written out in each list: a surplus entry fails to compile, but a missing one
// leaves a null pointer at the end.
constexpr std::array<const Recipe*, 11> list_of_11{
    &title_slide, &title_and_content, &section_header, &two_content, &comparison, &title_only, &blank,
    &content_with_caption, &picture_with_caption, &title_and_vertical_text, &vertical_title_and_text};

// The list of 11 with three more recipes put in before the two vertical layouts, which stay last:
// 9 + 3 + 2 = 14.
constexpr std::array<const Recipe*, 14> list_of_14{
    &title_slide, &title_and_content, &section_header, &two_content, &comparison, &title_only, &blank,
    &content_with_caption, &picture_with_caption, &panoramic_picture_with_caption, &quote_with_caption, &name_card,
    &title_and_vertical_text, &vertical_title_and_text};

// Built the same way with five recipes in the middle: 9 + 5 + 2 = 16.
constexpr std::array<const Recipe*, 16> list_of_16{
    &title_slide, &title_and_content, &section_header, &two_content, &comparison, &title_only, &blank,
    &content_with_caption, &picture_with_caption, &title_and_caption, &quote_with_caption, &name_card, &quote_name_card,
    &true_or_false, &title_and_vertical_text, &vertical_title_and_text};

// Here six go in the middle: 9 + 6 + 2 = 17.
constexpr std::array<const Recipe*, 17> list_of_17{
    &title_slide, &title_and_content, &section_header, &two_content, &comparison, &title_only, &blank,
    &content_with_caption, &picture_with_caption, &panoramic_picture_with_caption, &title_and_caption,
    &quote_with_caption, &name_card, &three_column, &three_picture_column, &title_and_vertical_text,
    &vertical_title_and_text};

// Does not extend the shorter lists. It shares only section_header, two_content, comparison and
// title_only with them, and uses empty_page where they have blank.
constexpr std::array<const Recipe*, 27> list_of_27{
    &cover, &title_2, &title_with_picture, &title_with_picture_2, &agenda, &agenda_with_picture, &section_header,
    &one_content, &content_2, &content_3, &content_with_picture, &content_with_picture_2, &content_with_picture_3,
    &content_with_picture_4, &content_with_picture_5, &content_with_picture_6, &content_with_picture_7,
    &content_with_picture_8, &two_content, &comparison, &title_only, &number_large, &big_statement, &quote, &empty_page,
    &conclusion, &conclusion_2};
// clang-format on

constexpr auto substitution_rows = std::to_array<Substitution>({
    {"archway", &cover, &cover, "Title", ""},
    {"archway", &title_only, &title_only, "Title Only ", "titleOnly"},
    {"editorial", &conclusion_2, &content_with_picture_9, "Content with Picture 9", ""},
    {"film-burn", &content_2, &content_2, " Content ", ""},
    {"school-days", &two_content, &two_content, "1_Two Content", "twoObj"},
    {"school-days", &comparison, &comparison, "1_Comparison", "twoTxTwoObj"},
});

}  // namespace

std::span<const Recipe* const> recipes_of(LayoutList list) {
  // The order must match LayoutList, whose value is the index: of_16 has the value 2 and picks the
  // third span. A new list needs its enumerator and its entry at the same position.
  constexpr std::array<std::span<const Recipe* const>, 5> lists{list_of_11, list_of_14, list_of_16, list_of_17,
                                                                list_of_27};
  // The index is not range-checked, so the value must be one of the enumerators. The span returned
  // points at an array of namespace scope and outlives this call.
  return lists[static_cast<std::size_t>(list)];
}

// A row whose replaced and recipe are the same changes only the name or type: archway's first row
// keeps the cells of cover but leaves its type empty. Where they differ, as for editorial, another
// recipe comes in.
std::span<const Substitution> substitutions() { return substitution_rows; }

}  // namespace korvelin::theme
