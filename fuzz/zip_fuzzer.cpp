// Reads any bytes as a zip archive and as a package; one that opens has to come through a save unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/libfuzzer.h"
#include "opc/package.h"

namespace korvelin::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Not a copy, which could hide a read just past the end.
  const auto package = opc::Package::open({view_of(data, size), nullptr});
  if (!package) return 0;
  package->reachable_parts();
  for (const std::string_view name : package->part_names()) {
    require(package->get(name).has_value(), "every part of an open package can be read", name);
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
