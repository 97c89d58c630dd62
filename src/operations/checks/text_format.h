// The character formats and hyperlinks of a request.
#pragma once

#include "model/hyperlink.h"
#include "model/text/text_format.h"
#include "operations/checks/check.h"

namespace korvelin {

// Whether a slide link leads anywhere is for the caller to check.
Checked<Hyperlink> parse_link(const json::Value& link, Provenance provenance);

Result<TextFormat> parse_text_format(const json::Value& format);

}  // namespace korvelin
