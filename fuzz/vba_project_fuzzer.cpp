// Reads any bytes as a VBA project, and as each of the layers inside one, which mutation alone rarely reaches.
#include <cstddef>
#include <cstdint>

#include "vba/project/code_pages.h"
#include "vba/project/compression.h"
#include "vba/project/dir_stream.h"
#include "vba/project/project.h"
#include "vba/project/project_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvelin;
  using namespace korvelin::vba;

  const NamedBytes input{{reinterpret_cast<const char*>(data), size}, "input"};
  std::size_t allowance = limits::mebibyte;
  static_cast<void>(read_vba_project(input.bytes, input.context));
  static_cast<void>(decompress_container(input, allowance));
  static_cast<void>(parse_dir_stream(input));
  if (const auto text = decode_mbcs(input, read_le<std::uint16_t>(input.bytes, 0).value_or(0)))
    read_module_kinds(*text);
  return 0;
}
