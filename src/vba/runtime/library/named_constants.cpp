/*
 * Finds the value of a constant that programs can name without a reference, first by one special
 * case and then through the type libraries in order.
 */
#include "vba/runtime/library/named_constants.h"

#include "support/names.h"
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {
namespace {

// Longs in their library, but Integers to a program that names them.
constexpr auto integer_constants = name_table(
    "vbtrue", "vbfalse", "vbusedefault", "vbsunday", "vbmonday", "vbtuesday", "vbwednesday", "vbthursday", "vbfriday",
    "vbsaturday", "vbusesystemdayofweek", "vbfirstjan1", "vbfirstfourdays", "vbfirstfullweek", "vbapplicationmodal",
    "vbsystemmodal", "vbdefaultbutton1", "vbdefaultbutton2", "vbdefaultbutton3", "vbdefaultbutton4");

}  // namespace

std::optional<Variant> lookup_named_constant(std::string_view lower_name) {
  // This constant is a string, while the listings hold numbers, so it is answered before the
  // search.
  if (lower_name == "vbnullstring") return Variant::string(Text());
  for (const TypeLibrary& library : type_libraries()) {
    const LibraryConstant* constant = find_value(library.constants, lower_name);
    // A match that is not known everywhere does not end the search, since a later library may hold
    // the same name with the flag set.
    if (!constant || !constant->known_everywhere) continue;
    // The cast keeps 16 bits, which suits the table's names, from vbUseDefault, -2, to
    // vbSystemModal, 4096; vbMsgBoxSetForeground, 65536, would become 0.
    if (contains(integer_constants, lower_name)) return Variant::integer(static_cast<std::int16_t>(constant->number));
    return constant->value();
  }
  // No value means the name is unknown here, which differs from a constant that is zero, such as
  // vbFalse.
  return std::nullopt;
}

}  // namespace korvelin::vba
