/*
 * Collects the module kinds by splitting the text into lines and looking up the key of each
 * key=value line among the declaring ones, ignoring all others.
 */
#include "vba/project/project_stream.h"

#include "support/ascii.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::vba {
namespace {

// By `ModuleKind`.
constexpr auto declaring_keys = name_table("Module", "Document", "Class", "BaseClass");

// "Document=ThisDocument/&H00000000" declares ThisDocument.
std::string_view declared_name(std::string_view value) {
  value = trim(value);
  // A lone quote is left as it is, since it cannot be both ends.
  if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
  return value.substr(0, value.find('/'));
}

}  // namespace

StringMap<ModuleKind> read_module_kinds(std::string_view text) {
  StringMap<ModuleKind> kinds;
  while (!text.empty()) {
    const auto [line, rest] = split_once(text, '\n').value_or(std::pair(text, std::string_view()));
    text = rest;
    const auto setting = split_once(trim(line), '=');
    // The position in the table is taken as the enumerator's value, so Class, at 2, becomes
    // ModuleKind 2.
    if (const auto kind = setting ? index_of(declaring_keys, setting->first) : std::nullopt) {
      kinds[ascii_uppercase(declared_name(setting->second))] = static_cast<ModuleKind>(*kind);
    }
  }
  return kinds;
}

}  // namespace korvelin::vba
