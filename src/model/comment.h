// The comments on a slide and their replies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"

namespace korvelin {

struct CommentReply {
  std::string id;
  std::string author;
  std::string created;  // ISO 8601, as the file gave it; a request's gets seconds where it has none.
  std::string text;
  bool operator==(const CommentReply&) const = default;
};

// The opening post of a thread, attached to an element or to a point.
struct Comment : CommentReply {
  std::optional<std::string> element_id;
  std::optional<SlidePoint> position;
  bool resolved = false;
  std::vector<CommentReply> replies;
  bool operator==(const Comment&) const = default;
};

}  // namespace korvelin
