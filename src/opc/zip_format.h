// The constants of the zip format that its reader and writer share.
#pragma once

#include <cstdint>

namespace korvelin::opc::zip_format {

inline constexpr std::uint32_t local_header = 0x04034b50;
inline constexpr std::uint32_t central_header = 0x02014b50;
inline constexpr std::uint32_t end_record = 0x06054b50;
inline constexpr std::uint32_t zip64_end_record = 0x06064b50;
inline constexpr std::uint32_t zip64_locator = 0x07064b50;

// A local header without its name and extra fields.
inline constexpr std::uint64_t local_header_size = 30;

inline constexpr std::uint16_t method_stored = 0;
inline constexpr std::uint16_t method_deflate = 8;

inline constexpr std::uint16_t flag_encrypted = 1 << 0;
inline constexpr std::uint16_t flag_utf8 = 1 << 11;

// A field with all bits set sends the reader to the ZIP64 records.
inline constexpr std::uint16_t full_16 = 0xffff;
inline constexpr std::uint32_t full_32 = 0xffffffff;

}  // namespace korvelin::opc::zip_format
