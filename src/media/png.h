// The PNG codec behind picture compression.
#pragma once

#include "media/raster.h"
#include "support/bytes.h"

namespace korvelin::media {

// Reads 8 bits a channel in every colour type and 1-, 2- and 4-bit palettes, without interlacing and without a
// transparent colour key. Chunk CRCs are ignored.
RasterResult<Raster> decode_png(ByteView file);

// Writes RGB when every pixel is opaque and RGBA otherwise, spending time for size.
RasterResult<Bytes> encode_png(const Raster& raster);

}  // namespace korvelin::media
