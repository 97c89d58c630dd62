// Reads review comments of both generations: modern threads, and legacy comments that name their parent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/comment.h"
#include "pptx/read/element_index.h"
#include "pptx/read/part_context.h"
#include "support/hash.h"

namespace korvelin::pptx {

// Legacy comments are placed in 576ths of an inch.
inline constexpr double emu_per_legacy_comment_unit = 1587.5;

// Names by author id.
struct CommentAuthors {
  StringMap<std::string> modern;
  StringMap<std::string> legacy;
};

ReadResult<CommentAuthors> read_comment_authors(ReadState& state);

std::vector<std::string_view> comment_parts(const opc::RelationshipIndex& slide);

ReadResult<std::vector<Comment>> read_comments(const PartContext& context, const CommentAuthors& authors,
                                               ElementIndex& elements);

}  // namespace korvelin::pptx
