// The compressed container of [MS-OVBA] 2.4.1, in which the dir stream and every module's source are stored.
#pragma once

#include <cstddef>

#include "support/limits.h"
#include "vba/project/error.h"

namespace korvelin::vba {

// What all containers of one project may decompress to. They are read whenever a deck is opened, macros on or off.
inline constexpr std::size_t max_decompressed_project_bytes = 64 * limits::mebibyte;

// Takes the size of the result off `allowance`, and fails when that is not enough.
ProjectResult<Bytes> decompress_container(NamedBytes container, std::size_t& allowance);

}  // namespace korvelin::vba
