// The answers about a piece of media, wherever its bytes are kept.
#pragma once

#include <string>

#include "operations/answer.h"
#include "support/bytes.h"

namespace korvelin {

Answer media_data_answer(Shared<Bytes> data, std::string content_type);
Answer media_size_answer(ByteView data);

}  // namespace korvelin
