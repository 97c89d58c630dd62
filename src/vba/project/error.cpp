/*
 * Words a project error as one line, opened by its kind, and cuts checked ranges out of a named
 * buffer, which NamedBytes::read_at relies on as well.
 */
#include "vba/project/error.h"

#include <fmt/format.h>

#include "support/names.h"

namespace korvelin::vba {

std::string VbaProjectError::display() const {
  static constexpr auto openings = names_in_order([] {
    using enum Kind;
    return name_rows<Kind>({{io_failure, "io failure at"},
                            {parse, "vba project parse failure in"},
                            {text_decode, "text decode failure in"}});
  }());
  return fmt::format("{} {}: {}", openings[std::to_underlying(kind)], context, message);
}

ProjectResult<ByteView> NamedBytes::read_bytes_at(std::uint64_t offset, std::uint64_t count) const {
  if (const auto field = slice(bytes, offset, count)) return *field;
  // Four bytes asked for at 10 in a buffer of 12 are reported as [10..14) beyond 12.
  return malformed(fmt::format("requested bytes [{}..{}) beyond decompressed stream length {}", offset, offset + count,
                               bytes.size()));
}

}  // namespace korvelin::vba
