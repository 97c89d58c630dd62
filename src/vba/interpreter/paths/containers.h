// Paths through the objects of the runtime library: Collection, Dictionary and the RegExp family.
#pragma once

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

Advance walk_collection(Path& path);
Advance walk_dictionary(Path& path);
Advance walk_regexp(Path& path);

// The default members, applied to an argument list.
Fallible<Variant> collection_item_call(const VbaCollection& collection, Arguments arguments, const RunLocale& locale);
Fallible<Variant> dictionary_item_call(VbaDictionary& dictionary, Arguments arguments);

}  // namespace korvelin::vba
