// Builds VBA projects from source text, independently of the reader: compression, dir stream and compound file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"

namespace korvelin::test {

struct ModuleText {
  std::string name;
  std::string source;
  std::string_view declared_as = "Module";  // the key of its line in the PROJECT stream
};

struct ProjectText {
  std::vector<ModuleText> modules;
  std::vector<std::string> references{};
  std::uint16_t code_page = 65001;
};

// By path, such as "VBA/dir".
using Streams = std::map<std::string, Bytes>;

// Uses copy tokens wherever the text repeats.
Bytes compress_container(ByteView bytes);
// Before compression.
Bytes dir_stream(const ProjectText& project);
Streams project_streams(const ProjectText& project);
// With 512-byte sectors: the streams, the mini stream, its table, the directory, and the allocation table last.
Bytes compound_file(const Streams& streams);

// The package with `project_part` added as its VBA project.
Bytes with_vba_project(ByteView package, Bytes project_part);

}  // namespace korvelin::test
