/*
 * Collects the top level of a slide's shape tree as a list of entries in model order: source
 * children that stay, finished markup, and new groups that gather their members. Ids come from one
 * allocator, which the site also points to. At the end the list is either taken whole as markup or
 * dealt out over the places of the kept source children. Both ways empty or consume the entries,
 * so they come last and once.
 */
#include "pptx/write/slide/placement.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/non_visual.h"
#include "pptx/write/slide/new_element.h"
#include "support/number_text.h"
#include "support/overloaded.h"
#include "support/saturating.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

// A stretch is a run of neighbours with the same group id. For the groups A A B A, A has two
// stretches and B one, so only B can be created. The views returned point into the ids of the
// slide's elements.
std::set<std::string_view> new_group_ids(const Elements& elements, const Elements& source_elements) {
  std::map<std::string_view, int> stretches;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const auto& group = elements[i]->group_id;
    if (group && (i == 0 || elements[i - 1]->group_id != group)) ++stretches[*group];
  }
  for (const Shared<Element>& element : source_elements) {
    if (element->group_id) stretches.erase(*element->group_id);
  }
  std::set<std::string_view> ids;
  for (const auto& [id, count] : stretches) {
    if (count == 1) ids.insert(id);
  }
  return ids;
}

// Rotation is not considered.
Transform bounding_frame(std::span<const Element* const> members) {
  // The edges start reversed so that the first member sets all four. Frames at x 10 with width 30
  // and x 25 with width 40 give left 10, right 65 and width 55. There must be at least one member.
  constexpr Emu lowest = std::numeric_limits<Emu>::min(), highest = std::numeric_limits<Emu>::max();
  Emu left = highest, top = highest, right = lowest, bottom = lowest;
  for (const Element* member : members) {
    const Transform& frame = member->transform;
    left = std::min(left, frame.x);
    top = std::min(top, frame.y);
    right = std::max(right, saturating_add(frame.x, frame.width));
    bottom = std::max(bottom, saturating_add(frame.y, frame.height));
  }
  return {left, top, saturating_sub(right, left), saturating_sub(bottom, top)};
}

}  // namespace

ShapeIdAllocator::ShapeIdAllocator(const Slide& slide, xml::Node source_root) : prefix_(slide.id + "-") {
  for (const xml::Node node : source_root.descendants()) {
    if (node.local_name() != "cNvPr") continue;
    if (const auto id = node.attribute<std::uint32_t>("id")) used_.insert(*id);
  }
  // These numbers are held back for their owners, so that an element without a usable number,
  // written earlier, does not get one of them.
  for (const Shared<Element>& element : slide.elements) {
    if (const auto id = preferred_id(element->id)) claimed_.insert(*id);
    if (const auto id = preferred_id(element->group_id.value_or(""))) claimed_.insert(*id);
  }
}

std::uint32_t ShapeIdAllocator::allocate(std::string_view id) const {
  if (const auto preferred = preferred_id(id); preferred && !used_.contains(*preferred)) return *preferred;
  // Past the largest number the count wraps round and finds the smallest free one.
  std::uint32_t candidate = *used_.rbegin() + 1;
  while (candidate == 0 || used_.contains(candidate) || claimed_.contains(candidate)) ++candidate;
  return candidate;
}

std::optional<std::uint32_t> ShapeIdAllocator::preferred_id(std::string_view id) const {
  const std::string_view number = TRY_OPTIONAL(strip_prefix(id, prefix_));
  // With the prefix "s1-", both "s1-7" and "s1-g7" give 7. Numbers 0 and 1 are refused, and so is
  // text that does not parse, since an empty optional compares less than a value.
  const auto parsed = parse_integer<std::uint32_t>(strip_prefix(number, "g").value_or(number));
  return parsed > 1u ? parsed : std::nullopt;
}

Placement::Placement(SlideSite& site, const Elements& source_elements, xml::Node source_root)
    : site_(site),
      allocator_(site.slide, source_root),
      new_groups_(new_group_ids(site.slide.elements, source_elements)) {
  // The site now points into this object, so it must stay alive and unmoved while ids are asked
  // for through the site.
  site.shape_ids = &allocator_;
}

bool Placement::joins_new_group(const Element& element) const {
  return element.group_id && new_groups_.contains(*element.group_id);
}

WriteResult<> Placement::add_new(const Element& element) {
  if (element.group_id && !joins_new_group(element)) site_.record_loss(LossKind::group, element.id);
  const std::uint32_t shape_id = allocator_.allocate(element.id);
  xml::Element markup = TRY(new_element_markup(site_, shape_id, element));
  if (!markup) return {};
  // The number is taken only once there is markup, so an element that could not be written does
  // not use it up.
  allocator_.take(shape_id);
  written_[element.id] = shape_id;
  add(element, std::move(markup));
  return {};
}

void Placement::add(const Element& element, xml::Element markup) {
  if (!joins_new_group(element)) {
    entries_.emplace_back(std::move(markup));
    return;
  }
  // Looking at the last entry alone is enough, because the members of a new group stand in one
  // stretch. The group gets its id with its first written member.
  NewGroup* group = entries_.empty() ? nullptr : std::get_if<NewGroup>(&entries_.back());
  if (!group || group->id != element.group_id) {
    const std::uint32_t shape_id = allocator_.allocate(*element.group_id);
    allocator_.take(shape_id);
    written_[*element.group_id] = shape_id;
    group = &std::get<NewGroup>(entries_.emplace_back(NewGroup{*element.group_id, shape_id, {}, {}}));
  }
  group->members.push_back(&element);
  group->content += std::move(markup);
}

void Placement::keep(xml::Node top_level) {
  // Several elements may share one top-level child, such as a group; only the first call adds an
  // entry.
  if (kept_.try_emplace(top_level.span().begin, top_level).second) entries_.emplace_back(top_level);
}

xml::Markup Placement::take_markup() {
  xml::Markup markup;
  for (Entry& entry : std::exchange(entries_, {})) markup += markup_of(std::move(entry), nullptr);
  return markup;
}

void Placement::apply(xml::Editor& editor, xml::Node tree) {
  if (kept_.empty()) return editor.insert_child(tree, take_markup());
  auto next = entries_.begin();
  // Each kept place gets one entry in turn and the last gets the rest. With A and C kept and the
  // entries C, new, A, the place of A receives C and that of C receives new, then A. The entries
  // cannot run out early, since each kept child added one.
  for (const auto& [offset, place] : kept_) {
    const bool is_last = offset == kept_.rbegin()->first;
    const std::span dealt(next, is_last ? entries_.end() : next + 1);
    next += std::ssize(dealt);
    const auto* only = dealt.size() == 1 ? std::get_if<xml::Node>(&dealt.front()) : nullptr;
    // A child that lands on its own place is not touched, so its source text stays as it is.
    if (only && *only == place) continue;
    xml::Markup markup;
    for (Entry& entry : dealt) markup += markup_of(std::move(entry), &editor);
    editor.replace(place, std::move(markup));
  }
}

xml::Element Placement::new_group_markup(NewGroup group) {
  return xml::element(
      p::grpSp,
      xml::element(p::nvGrpSpPr, cnvpr_markup(group.shape_id, numbered_name("Group", group.shape_id)),
                   non_visual_locks_markup(p::grpSp, locks_of_group(group.members)), xml::element(p::nvPr)),
      group_properties_markup(bounding_frame(group.members)), std::move(group.content));
}

xml::Element Placement::markup_of(Entry entry, const xml::Editor* editor) {
  // Only a kept child needs the editor, so null will do where nothing was kept.
  return match(
      entry, [&](xml::Node kept) { return editor->copy(kept); }, [](xml::Element& markup) { return std::move(markup); },
      [](NewGroup& group) { return new_group_markup(std::move(group)); });
}

}  // namespace korvelin::pptx
