// How long a sound or a video lasts.
#pragma once

#include <cstdint>
#include <optional>

#include "support/bytes.h"

namespace korvelin::media {

// Known for ISO base media files (MP4, M4A, MOV) and WAV. Never zero.
std::optional<std::uint32_t> media_duration_ms(ByteView file);

}  // namespace korvelin::media
