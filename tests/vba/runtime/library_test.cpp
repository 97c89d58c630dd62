/*
 * Checks which library names a macro can use, first through evaluated expressions, then on a
 * catalogue built for one host and its references, and last by comparing the parsed libraries with
 * the listings they come from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "vba/runtime/expressions.h"
#include "vba/runtime/library/catalogue.h"
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {
namespace {

TEST(Library, SomeConstantsNeedNoReference) {
  // The sixth row joins three numbers without a separator: -4162, 16775408 and 63. One Office
  // shape constant resolves here while msoShapeHexagon stays unbound until Office is referenced.
  expect_values({
      {"vbTrue", "Integer -1"},
      {"vbYes", "Long 6"},
      {"vbKey0", "Integer 48"},
      {"vb3DDKShadow", "Long -2147483627"},
      {"Len(vbCrLf & vbNullChar) & TypeName(vbNullString)", R"("3String")"},
      {"xlUp & rgbAliceBlue & msoShapeFlowchartDecision", R"("-41621677540863")"},
      {"msoShapeHexagon", "unbound-name: msoShapeHexagon"},
  });
}

TEST(Library, ReferencesBringTypesAndConstants) {
  // Case varies on purpose, and a reference nobody knows must not spoil the others. Excel and Word
  // are not in the list, so Excel.Range and wdstory have to stay unresolved.
  const std::string references[] = {"STDOLE", "Unknown", "Scripting", "vba", "Office"};
  const LibraryCatalogue catalogue = load_library_types("PowerPoint", references);
  const std::pair<std::string_view, std::optional<ResolvedLibraryType>> cases[] = {
      {"VBA.Collection", LibraryObjectType{}},
      {"IFontDisp", LibraryObjectType{}},
      {"scripting.FileAttribute", LibraryEnumType{}},
      {"FONTSIZE", DeclaredType{TypeKind::named, "Currency"}},
      {"OLE_COLOR", std::nullopt},
      {"KeyCodeConstants", std::nullopt},
      {"Excel.Range", std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(catalogue.resolve_type(name), expected) << name;
  EXPECT_EQ(catalogue.constant("forappending"), Variant::long_integer(8));
  EXPECT_EQ(catalogue.constant("msoshapehexagon"), Variant::long_integer(10));
  EXPECT_FALSE(catalogue.constant("wdstory"));
}

// Indexing passes over a word it cannot read, and over a name it has seen.
TEST(Library, EveryListedConstantIsIndexed) {
  for (const LibraryListing* listing : {&stdole_listing, &scripting_listing, &office_listing, &forms_listing,
                                        &editor_listing, &excel_listing, &word_listing}) {
    const auto library = std::ranges::find(type_libraries(), listing->name, &TypeLibrary::name);
    // Counting `=` in the raw listing is independent of the parser, so a skipped word or a
    // repeated name leaves the parsed side short.
    EXPECT_EQ(std::ssize(library->constants), std::ranges::count(listing->constants, '=')) << listing->name;
  }
  // A fixed count: adding a constant to the first library means changing it.
  EXPECT_EQ(type_libraries().front().constants.size(), 271U);
}

}  // namespace
}  // namespace korvelin::vba
