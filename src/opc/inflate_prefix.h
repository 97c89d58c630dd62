// The beginning of a raw Deflate stream, for a look at a part's header without inflating the whole part. It decodes a
// bit at a time and keeps everything it inflates, which suits the few dozen bytes that a header takes.
#pragma once

#include <cstddef>
#include <optional>

#include "support/bytes.h"

namespace korvelin::opc {

// The first `count` bytes that the stream inflates to, or all of them when its final block ends sooner. Nothing when
// the stream is malformed or cut short before that; what follows is never read.
std::optional<Bytes> inflate_prefix(ByteView deflated, std::size_t count);

}  // namespace korvelin::opc
