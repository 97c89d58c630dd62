// The character formats and hyperlinks of a request.
#pragma once

#include "model/hyperlink.h"
#include "model/text/text_format.h"
#include "operations/checks/check.h"

namespace korvelin {

// Whether a slide link leads anywhere is for the caller to check.
Checked<Hyperlink> parse_link(const json::Value& link);

Result<TextFormat> parse_text_format(const json::Value& format);

// A primary subtag of two or three letters, and any further ones of two to eight letters or digits.
bool is_language_tag(std::string_view text);

bool is_blank_text(std::string_view text);

}  // namespace korvelin
