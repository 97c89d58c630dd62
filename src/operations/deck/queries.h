// The answer about a picture's size, wherever its bytes are kept.
#pragma once

#include "operations/answer.h"
#include "support/bytes.h"

namespace korvelin {

Answer media_size_answer(ByteView data);

}  // namespace korvelin
