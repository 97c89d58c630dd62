/*
 * Turns the model's comments into one part of threaded comments for each changed slide that has
 * any, and keeps the package's list of authors in step. Slides whose comments equal those of their
 * source are skipped. `CommentList` builds the threads and may add creation ids to the slide part
 * meanwhile, so the slide is stored after its last thread. One `AuthorRegistry` is read first,
 * shared by the slides and written last, because building threads is what adds authors to it.
 */
#include "pptx/write/presentation/comments.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "model/lookup.h"
#include "support/hash.h"
#include "support/names.h"
#include "support/saturating.h"
#include "support/text.h"
#include "support/unicode.h"
#include "support/utf.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using xml::Ns;
using xml::xmlns;

// The `uri` of the `a:ext` that `creation_id` puts around a new `a16:creationId`. Extensions are
// recognised by this value, so it has to stay exactly as it is.
constexpr std::string_view creation_id_extension = "{FF2B5EF4-FFF2-40B4-BE49-F238E27FC236}";

// The same texts always give the same GUID, so saving twice gives the same file.
std::string comment_guid(std::initializer_list<std::string_view> texts) {
  const std::string text = join(texts, ":");
  // Two FNV-1a hashes of the same text, the second from a different starting value, supply the
  // digits. The literal 4 and 8 in the format are the version and variant digits of a GUID, so the
  // four bits that would stand in each place are dropped.
  const std::uint64_t high = fnv1a(text);
  const std::uint64_t low = fnv1a(text, std::rotl(fnv_offset_basis, 32));
  return fmt::format("{{{:08X}-{:04X}-4{:03X}-8{:03X}-{:012X}}}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     low >> 52, low & 0xFFFF'FFFF'FFFF);
}

// Takes the first character of the first two words, in upper case: "anna maria lopez" gives "AM".
// Runs of white space count as one gap, and a name without words gives an empty string.
std::string author_initials(std::string_view name) {
  constexpr int most_words = 2;
  std::string initials;
  int words = 0;
  bool in_word = false;
  for (const char32_t character : to_utf32(name)) {
    // `exchange` returns whether the previous character was in a word while storing whether this
    // one is, so a word starts where the first is false and the second true.
    const bool continues_word = std::exchange(in_word, !is_white_space(character));
    if (in_word && !continues_word && ++words <= most_words) initials += to_utf8(full_uppercase(character));
  }
  return initials;
}

// The root shared by the author list and the comment lists. The anchor and creation id namespaces
// are declared on their own elements instead.
xml::Element list_root(xml::Name name, xml::Markup entries) {
  return element(name, {xmlns(Ns::a), xmlns(Ns::r), xmlns(Ns::p188)}, std::move(entries));
}

// Maps author names to ids, starting from the authors that the package already lists, and collects
// entries for names that are new. Ask for ids first and call `write` once at the end, since it
// gives up the collected markup.
class AuthorRegistry {
 public:
  static WriteResult<AuthorRegistry> read(const SaveContext& context) {
    AuthorRegistry registry;
    const auto relationships = TRY(context.output().relationships(context.presentation_part));
    const auto* relationship = find_row(relationships, &opc::Relationship::rel_type, opc::rel_type::authors);
    // Without a usable relationship `part_` stays empty, which makes `write` create the list.
    if (!relationship || !relationship->part()) return registry;
    registry.part_ = relationship->target.text;
    const auto document = context.output().parse(*registry.part_);
    registry.is_readable_ = document.has_value();
    if (!document) return registry;
    for (const xml::Node author : document->root().descendants(p188::author)) {
      if (author.attribute("id") && author.attribute("name")) {
        // `emplace` keeps the first entry, so when two authors share a name, later ones are
        // ignored and new comments get the first one's id.
        registry.ids_.emplace(*author.attribute("name"), *author.attribute("id"));
      }
    }
    return registry;
  }

  std::string author_id(const std::string& name) {
    // An author already listed keeps the id from the file; the hashed id is used only for a name
    // seen for the first time, which also queues an entry.
    const auto [entry, is_new] = ids_.try_emplace(name, comment_guid({"author", name}));
    if (is_new) {
      added_ += element(p188::author, {{"id", entry->second},
                                       {"name", name},
                                       {"initials", author_initials(name)},
                                       {"userId", name},
                                       {"providerId", "None"}});
    }
    return entry->second;
  }

  WriteResult<> write(SaveContext& context) && {
    // With no new names the existing list is not touched.
    if (added_.empty()) return {};
    // A list of authors that cannot be read is left as it came, and new authors go without their names.
    if (part_ && !is_readable_) {
      context.record_loss(*part_, LossKind::comment_author);
      return {};
    }
    if (part_) {
      xml::Editor editor = TRY(context.edit(*part_));
      editor.insert_child(editor.root(), std::move(added_));
      context.store(*part_, editor);
      return {};
    }
    const PartKind& kind = part_kind::comment_authors;
    TRY(context.add_part(kind.only_name(), xml::to_part(list_root(p188::authorLst, std::move(added_))),
                         kind.content_type));
    TRY(context.relate(context.presentation_part, kind.relationship, kind.only_name()));
    return {};
  }

 private:
  std::optional<std::string> part_;
  bool is_readable_ = true;
  NameMap ids_;
  // Only the entries to be added; authors read from the file appear in `ids_` alone.
  xml::Markup added_;
};

xml::Element comment_text_body_markup(std::string_view text) {
  xml::Element body = element(p188::txBody, element(a::bodyPr), element(a::lstStyle));
  // Each line becomes a paragraph. An empty line has no run, only end-of-paragraph properties, so
  // blank lines in the text are kept.
  for (const std::string_view line : split(text, '\n')) {
    body.add(element(a::p, line.empty()
                               ? element(a::endParaRPr, {{"lang", "en-US"}})
                               : element(a::r, element(a::rPr, {{"lang", "en-US"}}), xml::text_element(a::t, line))));
  }
  return body;
}

xml::Element position_markup(SlidePoint point) { return element(p188::pos, {{"x", point.x}, {"y", point.y}}); }

// Writes the comments of one slide. An anchor names a shape by its creation id, which the slide part may have to gain.
class CommentList {
 public:
  // `outcome`, `slide_part` and `authors` are held by reference or view and must outlive the list.
  CommentList(SaveContext& context, const SlideOutcome& outcome, xml::Editor& slide_part, AuthorRegistry& authors)
      : context_(context), slide_(*outcome.slide), slide_part_(slide_part), authors_(authors) {
    // A slide without a creation id is named with 0.
    const auto creation = slide_part.root().find(p14::creationId).attribute("val").value_or("0");
    slide_moniker_ = {element(pc::docMk), element(pc::sldMk, {{"cId", creation}, {"sldId", outcome.package_id}})};
    part_ = outcome.part;
  }

  xml::Element thread(const Comment& comment) {
    xml::Markup anchor = anchor_markup(comment);
    xml::Markup replies;
    for (const CommentReply& reply : comment.replies) {
      replies += std::move(post(p188::reply, reply).add(comment_text_body_markup(reply.text)));
    }
    // The children follow the order of the schema: anchor, replies, then the comment's own text.
    // An open comment gets no `status`.
    xml::Element thread = post(p188::cm, comment);
    thread.set("status", xml::when(comment.resolved, "resolved")).add(std::move(anchor));
    thread.add(xml::wrap(p188::replyLst, std::move(replies))).add(comment_text_body_markup(comment.text));
    return thread;
  }

 private:
  // Serves comments and replies alike. The id mixes in the slide's id, so equal post ids on two
  // slides give different GUIDs. Asking for the author id also registers an unknown author.
  xml::Element post(xml::Name name, const CommentReply& post) {
    return element(name, {{"id", comment_guid({slide_.id, post.id, post.created})},
                          {"authorId", authors_.author_id(post.author)},
                          {"created", post.created}});
  }

  xml::Node find_shape_properties(const Element& target) const {
    // An element id made of the slide's id, a hyphen and a shape id yields the last: on slide
    // "s1", "s1-7" gives "7". An id that this save wrote for the element takes precedence. With
    // neither, the empty node sends `anchor_markup` to its fallback.
    std::optional<std::string> shape_id(strip_prefix(target.id, slide_.id + "-"));
    if (const auto* written = find_value(context_.written_shape_ids, target.id)) shape_id = std::to_string(*written);
    if (!shape_id) return {};
    return *std::ranges::find_if(slide_part_.root().descendants(p::cNvPr),
                                 [&](xml::Node properties) { return properties.attribute("id") == shape_id; });
  }

  std::string creation_id(xml::Node properties) {
    if (auto existing = properties.find(a16::creationId).string("id")) return std::move(*existing);
    std::string id = comment_guid({"creation", part_, *properties.attribute("id")});
    // The id depends only on the part and the shape's id, so several comments on one shape get the
    // same one. The set lets just the first of them add the extension.
    if (given_creation_ids_.insert(id).second) {
      slide_part_.append_child(
          slide_part_.ensure_child(properties, a::extLst),
          element(a::ext, {{"uri", creation_id_extension}}, element(a16::creationId, {xmlns(Ns::a16), {"id", id}})));
    }
    return id;
  }

  xml::Markup anchor_markup(const Comment& comment) {
    std::optional<SlidePoint> position = comment.position;
    // A comment on a shape is tied to the shape and states no position. One whose element is not
    // found on the slide is anchored to the slide, at its own position if it has one.
    if (const Element* target = comment.element_id ? find_by_id(slide_.elements, *comment.element_id) : nullptr) {
      if (const xml::Node properties = find_shape_properties(*target)) {
        return element(
            ac::deMkLst, {xmlns(Ns::ac), xmlns(Ns::pc)}, slide_moniker_,
            element(ac::spMk, {{"id", properties.attribute("id")}, {"creationId", creation_id(properties)}}));
      }
      context_.record_loss(slide_.id, LossKind::comment_anchor, comment.id);
      // The fallback is the element's top right corner: x 100, width 50 and y 20 give (150, 20).
      // The sum saturates, so extreme coordinates do not overflow.
      position = {saturating_add(target->transform.x, target->transform.width), target->transform.y};
    }
    return {element(pc::sldMkLst, {xmlns(Ns::pc)}, slide_moniker_),
            position ? position_markup(*position) : xml::Element()};
  }

  SaveContext& context_;
  const Slide& slide_;
  xml::Editor& slide_part_;
  AuthorRegistry& authors_;
  std::string_view part_;
  xml::Markup slide_moniker_;
  StringSet given_creation_ids_;
};

// The reader took nothing from a part that is no XML, so it stays as it came.
bool is_unreadable(const SaveContext& context, std::optional<std::string_view> part) {
  return part && context.output().contains(*part) && !context.output().parse(*part);
}

WriteResult<> write_slide_comments(SaveContext& context, const SlideOutcome& outcome, AuthorRegistry& authors) {
  const auto relationships = TRY(context.output().relationships(outcome.part));
  for (const opc::Relationship& relationship : relationships) {
    // The last segment is compared because older and threaded comments have different relationship
    // types that both end in "/comments"; matching either keeps old comments from standing beside
    // the new list.
    if (relationship.rel_type.ends_with("/comments") && !is_unreadable(context, relationship.part()))
      TRY(context.unrelate(outcome.part, relationship.id));
  }
  // Comes after the relationships are dropped, so a slide whose comments were all deleted loses
  // its list and gets no new one.
  if (outcome.slide->comments.empty()) return {};
  xml::Editor slide_part = TRY(context.edit(outcome.part));
  CommentList list(context, outcome, slide_part, authors);
  xml::Markup threads;
  for (const Comment& comment : outcome.slide->comments) threads += list.thread(comment);
  context.store(outcome.part, slide_part);
  TRY(context.add_related_part(outcome.part, part_kind::comments,
                               xml::to_part(list_root(p188::cmLst, std::move(threads)))));
  return {};
}

// A slide without a source counts as changed only when it has comments.
bool comments_changed(const SlideOutcome& outcome) {
  return outcome.source ? outcome.source->comments != outcome.slide->comments : !outcome.slide->comments.empty();
}

}  // namespace

WriteResult<> write_comments(SaveContext& context, std::span<const SlideOutcome> outcomes) {
  if (std::ranges::none_of(outcomes, comments_changed)) return {};
  AuthorRegistry authors = TRY(AuthorRegistry::read(context));
  for (const SlideOutcome& outcome : outcomes) {
    if (comments_changed(outcome)) TRY(write_slide_comments(context, outcome, authors));
  }
  // Has to follow the loop: before it, the registry does not yet know which authors are new.
  return std::move(authors).write(context);
}

}  // namespace korvelin::pptx
