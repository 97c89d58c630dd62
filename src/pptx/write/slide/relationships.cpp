/*
 * Keeps the relationships of a slide part in step with the links, caption tracks and ids of its
 * markup. `relate_hyperlinks` fills `site.links`, reusing a relationship that the part already has
 * before it adds one. Links to slides outside `slide_parts` are either dropped from a copy of the
 * slide or reported as losses, and one walk over figures, text and tables finds the links for all
 * of this. `remove_unreferenced_relationships` works the other way round: it needs the finished
 * text of the part and takes away what that text no longer names.
 */
#include "pptx/write/slide/relationships.h"

#include <algorithm>
#include <set>

#include "support/hash.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

// Calls `visit` with each link of the element, empty ones included: its own and those of its runs.
template <class Item, class Visit>
void for_each_link(Item& element, const Visit& visit) {
  // Takes rich text and table cells alike, as both have `runs`.
  const auto visit_runs = [&](auto& rich) {
    for (auto& run : rich.runs) visit(run.link);
  };
  if (auto* figure = element.template as<Figure>()) visit(figure->link);
  if (auto* rich = element.template as<RichText>()) visit_runs(*rich);
  if (auto* table = element.template as<TableElement>()) {
    for (auto& row : table->rows) std::ranges::for_each(row.cells, visit_runs);
  }
}

// In order of first appearance, each once.
std::vector<const Hyperlink*> collect_related_links(const Slide& slide) {
  // These point into the slide's own elements, so they hold only while the slide lives and its
  // elements stay unedited.
  std::vector<const Hyperlink*> links;
  // The kind is part of the key, so a URL and a slide id with the same text stay two links.
  std::set<std::pair<HyperlinkKind, std::string_view>> seen;
  const auto collect = [&](const std::optional<Hyperlink>& link) {
    const bool needs_relationship = link && (link->kind == HyperlinkKind::url || link->kind == HyperlinkKind::slide);
    if (needs_relationship && seen.emplace(link->kind, link->target).second) links.push_back(&*link);
  };
  for (const Shared<Element>& element : slide.elements) for_each_link(*element, collect);
  return links;
}

// By the kind of link that they serve and their target, which for a slide is its part.
WriteResult<HyperlinkIds> existing_link_relationships(const SlideSite& site) {
  const std::string hyperlink_type = opc::standard_relationship_type("hyperlink");
  const std::string slide_type = opc::standard_relationship_type("slide");
  const std::vector<opc::Relationship> relationships = TRY(site.context.output().relationships(site.part));
  HyperlinkIds ids;
  for (const opc::Relationship& existing : relationships) {
    if (existing.rel_type == hyperlink_type && existing.is_external()) {
      // `try_emplace` keeps the first of several relationships to one target: with rId2 and rId5
      // both leading to the same URL, links get rId2.
      ids.try_emplace({HyperlinkKind::url, existing.target.text}, existing.id);
    } else if (existing.rel_type == slide_type && existing.part()) {
      ids.try_emplace({HyperlinkKind::slide, existing.target.text}, existing.id);
    }
  }
  return ids;
}

// The relationships that the readers of a page take by their type, whatever its markup names: a slide's layout, notes
// and comments, and the theme and master of a part that is read as a master or a layout as well.
constexpr std::string_view held_by_type[] = {"/slideLayout", "/notesSlide", "/comments", "/theme", "/slideMaster"};

// Only the end of the type is compared, so the same relationship written under another base URI is
// recognised too.
bool is_held_by_type(const opc::Relationship& relationship) {
  return std::ranges::any_of(held_by_type,
                             [&](std::string_view suffix) { return relationship.rel_type.ends_with(suffix); });
}

}  // namespace

// The two maps have different keys for a slide link: `existing` goes by the part name,
// `site.links` by the slide id that the model uses. A link to slide "s3" is therefore looked up
// under the part of "s3" and stored under "s3".
WriteResult<> relate_hyperlinks(SlideSite& site) {
  const std::vector<const Hyperlink*> links = collect_related_links(site.slide);
  if (links.empty()) return {};
  const HyperlinkIds existing = TRY(existing_link_relationships(site));
  for (const Hyperlink* link : links) {
    const bool is_url = link->kind == HyperlinkKind::url;
    // A URL stands for itself, while a slide id is translated to its part and gives null when the
    // save has no part for it. Such a link gets a loss and no entry in `site.links`.
    const std::string* target = is_url ? &link->target : find_value(site.context.slide_parts, link->target);
    if (!target) {
      site.record_loss(LossKind::link_slide, link->target);
    } else if (const std::string* id = find_value(existing, std::pair(link->kind, *target))) {
      site.links[{link->kind, link->target}] = *id;
    } else {
      std::string added = TRY(is_url ? site.context.relate_external(site.part, "hyperlink", *target)
                                     : site.context.relate(site.part, "slide", *target));
      site.links[{link->kind, link->target}] = std::move(added);
    }
  }
  return {};
}

std::optional<Slide> without_links_to_gone_slides(const SaveContext& context, const Slide& slide) {
  const auto is_gone = [&](const std::optional<Hyperlink>& link) {
    return link && link->kind == HyperlinkKind::slide && !context.slide_parts.contains(link->target);
  };
  const auto links_to_gone = [&](const Shared<Element>& element) {
    bool found = false;
    for_each_link(*element, [&](const std::optional<Hyperlink>& link) { found = found || is_gone(link); });
    return found;
  };
  // The check comes before the copy, so a slide without such links costs no copy.
  if (std::ranges::none_of(slide.elements, links_to_gone)) return std::nullopt;
  Slide kept = slide;
  for (Shared<Element>& element : kept.elements) {
    // Only an element that has such a link goes through `edit()`; the others stay as the copy got
    // them.
    if (!links_to_gone(element)) continue;
    for_each_link(element.edit(), [&](std::optional<Hyperlink>& link) {
      // The run or figure itself remains and loses just its link.
      if (is_gone(link)) link.reset();
    });
  }
  return kept;
}

void report_links_to_gone_slides(SaveContext& context, const Slide& slide) {
  for (const Hyperlink* link : collect_related_links(slide)) {
    if (link->kind != HyperlinkKind::slide || context.slide_parts.contains(link->target)) continue;
    LossRecord loss = loss_record(slide.id, LossKind::link_slide, link->target);
    // An equal record may be there from the slide's own writer, so it is looked for first and the
    // loss is not listed twice.
    if (std::ranges::find(context.losses, loss) == context.losses.end()) context.losses.push_back(std::move(loss));
  }
}

WriteResult<std::vector<CaptionTrackRelationship>> caption_track_relationships(const SlideSite& site,
                                                                               const MediaLink& media,
                                                                               std::string_view element_id) {
  // Each entry carries its track next to the id, because a skipped track makes the result shorter
  // than `media.captions` and the indexes of the two no longer match.
  std::vector<CaptionTrackRelationship> captions;
  for (const CaptionTrack& track : media.captions) {
    if (site.context.output().contains(track.part)) {
      std::string id = TRY(ensure_relationship(site.context, site.part, opc::rel_type::track, track.part));
      captions.push_back({std::move(id), track});
    } else {
      site.record_loss(LossKind::caption_track_missing, element_id);
    }
  }
  return captions;
}

// An id counts as used wherever it stands between quotes: that errs towards keeping it, and needs no second parse.
WriteResult<> remove_unreferenced_relationships(const SlideSite& site, xml::Node source_root,
                                                std::string_view rewritten) {
  // Starts as the ids that the source names in attributes of the `r` namespace, and shrinks to
  // those that can go. The views point into the source markup.
  std::set<std::string_view> unused;
  for (const xml::Node node : source_root.descendants()) {
    for (const xml::SourceAttribute& attribute : node.attributes()) {
      // A value as long as its span in the file has no character references, so the same
      // characters can be searched for in the text. An id written as rId&#49; has 4 characters in
      // a span of 8; it is not collected, and its relationship stays.
      const bool is_written_plainly = attribute.value.size() == attribute.value_span.end - attribute.value_span.begin;
      if (attribute.name.ns == r::ns && is_written_plainly && !attribute.value.empty()) unused.insert(attribute.value);
    }
  }
  for (const char quote : {'"', '\''}) {
    if (unused.empty()) break;
    // Whole pieces are compared, so rId12 in the text does not keep rId1. XML allows both kinds of
    // quote, hence the two passes.
    for (const std::string_view piece : split(rewritten, quote)) unused.erase(piece);
  }
  if (unused.empty()) return {};
  const std::vector<opc::Relationship> relationships = TRY(site.context.output().relationships(site.part));
  for (const opc::Relationship& relationship : relationships) {
    if (is_held_by_type(relationship)) unused.erase(relationship.id);
  }
  for (const std::string_view id : unused) TRY(site.context.unrelate(site.part, id));
  return {};
}

}  // namespace korvelin::pptx
