// The dir stream ([MS-OVBA] 2.3.4.2): a project's code page, its references and where each module's source lies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vba/project/error.h"

namespace korvelin::vba {

struct ModuleEntry {
  std::string name{};
  std::string stream_name{};
  std::uint32_t source_offset = 0;
};

struct ProjectDirectory {
  std::uint16_t code_page = 0;
  std::string name{};                     // Empty when the stream gives none.
  std::vector<std::string> references{};  // In order of first appearance, whatever their case.
  std::vector<ModuleEntry> modules{};
};

// Both take the stream decompressed.
ProjectResult<std::uint16_t> find_code_page(NamedBytes dir);
ProjectResult<ProjectDirectory> parse_dir_stream(NamedBytes dir);

}  // namespace korvelin::vba
