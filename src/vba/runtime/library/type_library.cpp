/*
 * Turns the text listings into tables that are searched by lower-case name. The first call of
 * type_libraries runs index_listing over each listing, which cuts the text into words and files
 * them as types or constants. The tables keep views into the listing text, so that text has to
 * outlive them. LibraryConstant::value makes the Variant only when a constant is read.
 */
#include "vba/runtime/library/type_library.h"

#include <string>
#include <utility>
#include <vector>

#include "support/ascii.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::vba {
namespace {

// The only String constants of any library; they belong to VBA's.
constexpr std::pair<std::string_view, std::u16string_view> text_constants[] = {
    {"vbback", u"\b"},          {"vbcr", u"\r"},  {"vbcrlf", u"\r\n"},
    {"vbformfeed", u"\f"},      {"vblf", u"\n"},  {"vbnewline", u"\r\n"},
    {"vbnullchar", {u"\0", 1}}, {"vbtab", u"\t"}, {"vbverticaltab", u"\v"},
};

// Line breaks and runs of blanks leave empty pieces, which are dropped, so a listing may be
// wrapped and indented freely.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (const std::string_view line : split(text, '\n')) {
    for (const std::string_view word : split(line, ' ')) {
      if (!word.empty()) words.push_back(word);
    }
  }
  return words;
}

// "Range" in the library "Word" is filed under "range" and "word.range".
void add_type(TypeLibrary& library, std::string_view name, LibraryType type) {
  library.types.emplace(ascii_lowercase(name), type);
  library.types.emplace(ascii_lowercase(concat({library.name, ".", name})), type);
}

void add_constant(TypeLibrary& library, std::string_view name, std::string_view value, bool known_everywhere) {
  const auto marked = strip_prefix(name, "*");
  const auto integer = strip_suffix(value, "%");
  // "*name=5%" gives the Integer 5, known everywhere; a value that is no 32-bit whole number adds
  // nothing.
  if (const auto number = parse_integer<std::int32_t>(integer.value_or(value))) {
    library.constants.emplace(ascii_lowercase(marked.value_or(name)),
                              LibraryConstant{*number, integer.has_value(), known_everywhere || marked});
  }
}

TypeLibrary index_listing(const LibraryListing& listing) {
  TypeLibrary library{listing.name};
  for (const std::string_view name : words_of(listing.objects)) add_type(library, name, {LibraryType::Kind::object});
  for (const std::string_view word : words_of(listing.aliases)) {
    if (const auto alias = split_once(word, '='))
      add_type(library, alias->first, {LibraryType::Kind::alias, alias->second});
  }
  // A heading such as "(Name)" passes neither test and is skipped.
  for (const std::string_view word : words_of(listing.constants)) {
    if (const auto name = strip_suffix(word, ":")) add_type(library, *name, {LibraryType::Kind::enumeration});
    if (const auto row = split_once(word, '='))
      add_constant(library, row->first, row->second, listing.all_known_everywhere);
  }
  return library;
}

std::vector<TypeLibrary> index_listings() {
  std::vector<TypeLibrary> libraries;
  // VBA's listing must stay first, because the text constants go to the front library.
  for (const LibraryListing* listing : {&vba_listing, &excel_listing, &office_listing, &stdole_listing,
                                        &scripting_listing, &forms_listing, &editor_listing, &word_listing}) {
    libraries.push_back(index_listing(*listing));
  }
  for (const auto& [name, text] : text_constants) {
    // These keys are not lowercased here, so the array must spell them in lower case.
    libraries.front().constants.emplace(name, LibraryConstant{.known_everywhere = true, .text = text});
  }
  return libraries;
}

}  // namespace

// Text wins over the number, which stays 0 for a text constant.
Variant LibraryConstant::value() const {
  if (text) return Variant::string(*text);
  return is_integer ? Variant::integer(static_cast<std::int16_t>(number)) : Variant::long_integer(number);
}

std::span<const TypeLibrary> type_libraries() {
  static const std::vector<TypeLibrary> libraries = index_listings();
  return libraries;
}

}  // namespace korvelin::vba
