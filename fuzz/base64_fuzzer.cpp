// Decodes any bytes as base64, and encodes them, with every loop this processor has; each must match the plain code.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/harness/libfuzzer.h"
#include "support/base64.h"

namespace korvelin::fuzz {
namespace {

void compare(ByteView input) {
  const auto expected = base64_decode(input, Base64Kernel::scalar);
  const std::string letters = base64_encode(input);
  for (const Base64Kernel kernel : base64_kernels()) {
    const auto decoded = base64_decode(input, kernel);
    require(decoded == expected, "a vector decoder answers as the plain one", input);
    std::string encoded(letters.size(), '\0');
    base64_encode_to(encoded.data(), input, Base64Kernel::scalar);
    require(encoded == letters, "the plain encoder is the reference", input);
    base64_encode_to(encoded.data(), input, kernel);
    require(encoded == letters, "a vector encoder writes what the plain one does", input);
    require(base64_decode(encoded, kernel) == Bytes(input), "decoding undoes encoding", input);
  }
}

}  // namespace
}  // namespace korvelin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvelin::fuzz::compare(korvelin::fuzz::view_of(data, size));
  return 0;
}
