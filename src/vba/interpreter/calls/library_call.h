// Calls the runtime library's functions, and those that the interpreter serves because they need the run's state.
#pragma once

#include <optional>
#include <string_view>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// None when the library has no function of that name. `spelling` is the name as written, for messages.
Fallible<std::optional<Variant>> call_library(Frame& frame, const LibraryName& name, std::string_view spelling,
                                              Arguments arguments);

// The same for a bare name, which a module-level variable takes away from the clock.
Fallible<std::optional<Variant>> call_unqualified_library(Frame& frame, const Symbol& symbol, std::string_view spelling,
                                                          Arguments arguments);

}  // namespace korvelin::vba
