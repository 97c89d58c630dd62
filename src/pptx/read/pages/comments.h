// Reads review comments of both generations: modern threads, and legacy comments that name their parent.
#pragma once

#include <optional>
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

// None for a part of comments or authors that is no XML, which loses only what it holds; running out of the budget
// ends the read.
ReadResult<std::optional<xml::Document>> parse_comment_part(const opc::Package& package, std::string_view part,
                                                            Allowance& allowance);

std::vector<std::string_view> comment_parts(const opc::RelationshipIndex& slide);

ReadResult<std::vector<Comment>> read_comments(const PartContext& context, const CommentAuthors& authors,
                                               ElementIndex& elements);

}  // namespace korvelin::pptx
