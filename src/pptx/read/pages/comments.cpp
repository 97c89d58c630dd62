/*
 * Builds the comment list of one slide from its comment parts, with author names from tables that
 * must be gathered beforehand from the presentation's relationships. The root element of a part,
 * not its relationship, decides between the modern and the legacy reading. One reader takes the
 * parts in turn, so that its id counter and its list run on across them. A part that gives no
 * document is recorded as a loss, and the next one is still read.
 */
#include "pptx/read/pages/comments.h"

#include <map>

#include "drawingml/run_properties.h"
#include "pptx/read/attributes.h"
#include "pptx/read/read_state.h"
#include "support/saturating.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// Needs both coordinates; with one missing, the default point stands in. A legacy x of 576 gives
// 576 * 1587.5 = 914400 EMU, one inch.
SlidePoint read_position(xml::Node position, double emu_per_unit) {
  const auto x = number_attribute(position, "x");
  const auto y = number_attribute(position, "y");
  return x && y ? SlidePoint{scale_round(*x, emu_per_unit), scale_round(*y, emu_per_unit)} : SlidePoint{};
}

// A list of monikers leads from the document through the slide to a shape, and maybe on to its text.
std::optional<std::string_view> anchored_shape_id(xml::Node comment) {
  xml::Node list = comment.first_child();
  while (list && !list.local_name().ends_with("MkLst")) list = list.next_sibling();
  xml::Node deepest;
  for (const xml::Node moniker : list.descendants()) {
    const auto name = moniker.local_name();
    // Each match replaces the one before, so a shape's moniker wins over that of a group ahead of
    // it. Nested lists end in "MkLst" and do not match.
    if (name.ends_with("Mk") && name != "txMk" && name != "docMk" && name != "sldMk") deepest = moniker;
  }
  return deepest.attribute("id");
}

class CommentReader {
 public:
  CommentReader(const PartContext& context, const CommentAuthors& authors, ElementIndex& elements)
      : context_(context), authors_(authors), elements_(elements) {}

  void read_modern(xml::Node list) {
    for (const xml::Node element : list.children(p188::cm)) {
      // Space is charged before the thread is built. Once it is refused, the threads read so far
      // are kept.
      if (!context_.reserve(sizeof(Comment))) return;
      comments_.push_back(read_thread(element));
    }
  }

  // Replies stand in the same flat list as their parents and are matched by author id and index. A
  // parent is found only when it comes earlier in the same part; otherwise the comment starts a
  // thread of its own.
  void read_legacy(xml::Node list) {
    using Key = std::pair<std::string_view, std::string_view>;
    const auto key_of = [](xml::Node element) {
      return Key{text_attribute(element, "authorId"), text_attribute(element, "idx")};
    };
    // Holds places in comments_ rather than pointers, which a later push_back could leave
    // dangling.
    std::map<Key, std::size_t> threads;
    for (const xml::Node element : list.children(p::cm)) {
      if (!context_.reserve(sizeof(Comment))) return;
      CommentReply post{next_id(), author_of(element, authors_.legacy), element.string("dt").value_or(""),
                        element.child(p::text).all_text()};
      const xml::Node parent = element.find(p15::parentCm);
      if (const auto* thread = parent ? find_value(threads, key_of(parent)) : nullptr) {
        comments_[*thread].replies.push_back(std::move(post));
        continue;
      }
      // Entered before the push, while size() is still the index that the comment will get. Of two
      // comments with one key, the first keeps it.
      threads.try_emplace(key_of(element), comments_.size());
      comments_.push_back(Comment{std::move(post)});
      comments_.back().position = read_position(element.child(p::pos), emu_per_legacy_comment_unit);
    }
  }

  std::vector<Comment> take() { return std::move(comments_); }

 private:
  Comment read_thread(xml::Node element) {
    Comment comment;
    const auto status = element.attribute("status");
    // Both states set the same flag below, so the difference is reported here.
    if (status == "closed") context_.approximate(LossKind::comment_status, *status);
    comment.resolved = status == "closed" || status == "resolved";

    const auto shape_id = anchored_shape_id(element);
    // An anchor that is found takes the place of a position. A shape id that the index lacks is
    // reported; a comment that names no shape gets its position without a report.
    if (const auto* anchor = shape_id ? elements_.find(*shape_id) : nullptr) {
      comment.element_id = (*anchor)->id;
    } else {
      if (shape_id) context_.approximate(LossKind::comment_anchor, *shape_id);
      comment.position = read_position(element.child(p188::pos), 1);
    }

    // Taken before the replies, so that the thread is numbered ahead of them: -c1, then -c2 and
    // -c3 for two replies.
    std::string id = next_id();
    for (const xml::Node reply : element.child(p188::replyLst).children(p188::reply)) {
      if (context_.reserve(sizeof(CommentReply))) comment.replies.push_back(read_post(reply, next_id()));
    }
    // Assigns the base part alone; the replies, the flag and the anchor set above stay.
    static_cast<CommentReply&>(comment) = read_post(element, std::move(id));
    return comment;
  }

  CommentReply read_post(xml::Node element, std::string id) const {
    return {std::move(id), author_of(element, authors_.modern), element.string("created").value_or(""),
            drawingml::text_body_plain_text(element.child(p188::txBody))};
  }

  std::string author_of(xml::Node element, const StringMap<std::string>& names) const {
    const auto id = element.attribute("authorId");
    const std::string* name = id ? find_value(names, *id) : nullptr;
    // An unknown author costs the name, not the comment. The name is also left empty when the
    // budget has no room for it.
    if (!name) context_.approximate(LossKind::comment_author, id.value_or(""));
    return name && context_.reserve(name->size()) ? *name : "";
  }

  std::string next_id() { return concat({context_.location, "-c", std::to_string(++count_)}); }

  // Held by reference, as are the authors and the index, so all three must outlive the reader.
  const PartContext& context_;
  const CommentAuthors& authors_;
  ElementIndex& elements_;
  std::vector<Comment> comments_;
  std::size_t count_ = 0;
};

}  // namespace

ReadResult<std::optional<xml::Document>> parse_comment_part(const opc::Package& package, std::string_view part,
                                                            Allowance& allowance) {
  auto document = parse_part_xml(package, part, allowance);
  if (!document && document.error().kind == ReadError::Kind::damaged) return fail(std::move(document.error()));
  return document ? std::optional(std::move(*document)) : std::nullopt;
}

ReadResult<CommentAuthors> read_comment_authors(ReadState& state) {
  CommentAuthors authors;
  for (const opc::Relationship& relationship : state.presentation.relationships.all()) {
    const bool is_modern = relationship.rel_type == opc::rel_type::authors;
    if (!relationship.part() || !(is_modern || relationship.rel_type.ends_with("/commentAuthors"))) continue;
    const auto document = TRY(parse_comment_part(state.package, *relationship.part(), state.budget.page_markup));
    if (!document) {
      state.result.report.push_loss_record(*relationship.part(), LossKind::comment_authors_unreadable);
      continue;
    }
    for (const xml::Node author : document->root().children()) {
      const auto id = author.string("id");
      const auto name = author.string("name");
      // Kept apart by generation, so that equal ids in the two do not collide. Within one, a
      // repeated id takes the later name.
      if (id && name) (is_modern ? authors.modern : authors.legacy)[*id] = *name;
    }
  }
  return authors;
}

std::vector<std::string_view> comment_parts(const opc::RelationshipIndex& slide) {
  std::vector<std::string_view> parts;
  for (const opc::Relationship& relationship : slide.all()) {
    // Both generations match this ending; a relationship that leads to no part is passed over.
    if (relationship.part() && relationship.rel_type.ends_with("/comments")) parts.push_back(*relationship.part());
  }
  return parts;
}

ReadResult<std::vector<Comment>> read_comments(const PartContext& context, const CommentAuthors& authors,
                                               ElementIndex& elements) {
  CommentReader reader(context, authors, elements);
  for (const std::string_view part : comment_parts(*context.relationships)) {
    const auto document = TRY(parse_comment_part(context.state->package, part, context.state->budget.page_markup));
    if (!document) {
      context.skip(LossKind::comments_unreadable, part);
    } else if (document->root().is(p188::cmLst)) {
      reader.read_modern(document->root());
    } else if (document->root().is(p::cmLst)) {
      reader.read_legacy(document->root());
    } else {
      context.skip(LossKind::comment_part, part);
    }
  }
  return reader.take();
}

}  // namespace korvelin::pptx
