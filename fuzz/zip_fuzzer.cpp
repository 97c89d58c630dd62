// Reads any bytes as a zip archive and as a package; one that opens has to come through a save unchanged. The same
// bytes, read as a Deflate stream, have to begin as libdeflate inflates them.
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/harness/libfuzzer.h"
#include "opc/inflate_prefix.h"
#include "opc/package.h"

namespace korvelin::fuzz {
namespace {

void check_prefixes(ByteView stream) {
  constexpr std::size_t room = 1 << 16;
  static const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  Bytes whole(room, '\0');
  std::size_t size = 0;
  const bool inflated = libdeflate_deflate_decompress(decompressor.get(), stream.data(), stream.size(), whole.data(),
                                                      room, &size) == LIBDEFLATE_SUCCESS;
  whole.resize(inflated ? size : 0);
  for (const std::size_t count : {std::size_t{0}, std::size_t{24}, size / 2, size, room}) {
    const auto prefix = opc::inflate_prefix(stream, count);
    require(prefix.value_or("").size() <= count, "a prefix is no longer than was asked for");
    if (inflated) require(prefix == whole.substr(0, count), "a prefix begins what the whole stream inflates to");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check_prefixes(view_of(data, size));
  // Not a copy, which could hide a read just past the end.
  const auto package = opc::Package::open({view_of(data, size), nullptr});
  if (!package) return 0;
  package->reachable_parts();
  for (const std::string_view name : package->part_names()) {
    const auto contents = package->get(name);
    require(contents.has_value(), "every part of an open package can be read", name);
    for (const std::size_t count : {std::size_t{24}, contents->size() / 2}) {
      const auto prefix = package->get_prefix(name, count);
      require(prefix && prefix->view() == contents->view().substr(0, count), "a part begins with its prefix", name);
    }
    static_cast<void>(package->content_type(name));
    static_cast<void>(package->relationships(name));
  }
  const auto saved = package->save();
  if (!saved) return 0;
  const auto reopened = opc::Package::open(*saved);
  require(reopened.has_value(), "what was saved opens again", reopened ? "" : reopened.error().display());
  require(package->differences(*reopened).empty(), "a save keeps every part");
  return 0;
}

}  // namespace korvelin::fuzz
