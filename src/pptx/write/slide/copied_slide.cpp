#include "pptx/write/slide/copied_slide.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/lookup.h"
#include "pptx/read/presentation.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/frames/relationship_copier.h"
#include "pptx/write/slide/relationships.h"
#include "pptx/write/slide/shape_index.h"
#include "pptx/write/slide/slide_part.h"
#include "support/hash.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

std::optional<std::uint32_t> number_after(std::string_view id, std::string_view prefix) {
  return parse_integer<std::uint32_t>(strip_prefix(id, prefix).value_or(""));
}

// The original's ids as the copy has them. A shape of the original whose element or group has its copy on the slide
// takes the number of the copy's id; every other shape keeps its own number unless an element of the copy claims it.
class CopyNames {
 public:
  CopyNames(const SaveContext& context, const Slide& original, const Slide& copy, const ShapeIndex& shapes,
            xml::Node tree)
      : original_(original), copy_(copy) {
    const NameMap copies = copies_by_origin(context.copy_origins);
    for (const Shared<Element>& element : original.elements) {
      pair(copies, shapes, element->id, original.id + "-", element_prefix());
      if (element->group_id) pair(copies, shapes, *element->group_id, original.id + "-g", group_prefix());
    }
    number_the_rest(tree);
  }

  // Renumbers the shapes and what refers to them: connections, and the targets of the timing. What refers to a
  // repeated id means its first holder.
  void renumber(xml::Editor& editor) const {
    std::set<std::string_view> seen;
    auto repeat = repeats_.begin();
    for (const xml::Node node : editor.root().descendants()) {
      const bool is_properties = node.local_name() == "cNvPr";
      const auto id = is_properties ? node.attribute("id") : std::nullopt;
      if (id && !seen.insert(*id).second && repeat != repeats_.end()) {
        editor.set_attribute(node, "id", *repeat++);
      } else if (is_properties || node.is(a::stCxn) || node.is(a::endCxn)) {
        renumber(editor, node, "id");
      }
      if (node.attribute("spid") && node.ancestor(p::timing)) renumber(editor, node, "spid");
    }
  }

  // The original as it would have been read with the copy's ids, without its notes and comments, which the copy's part
  // does not share; elements that have no shape are left out.
  Slide renamed_original() const {
    Slide renamed = original_;
    renamed.id = copy_.id;
    renamed.notes.clear();
    renamed.comments.clear();
    renamed.elements.clear();
    for (const Shared<Element>& element : original_.elements) {
      const std::optional<std::string> id = element_id(element->id);
      if (!id) continue;
      Shared<Element>& copy = renamed.elements.emplace_back(element);
      set_element_id(copy.edit(), *id, element->id);
      if (element->group_id) copy.edit().group_id = renamed_id(*element->group_id);
    }
    for (Animation& animation : renamed.animations) {
      if (const std::string* id = find_value(animations_, animation.id)) animation.id = *id;
      animation.element_id = renamed_id(animation.element_id);
      if (animation.triggered_by) animation.triggered_by = renamed_id(*animation.triggered_by);
    }
    return renamed;
  }

  InheritedFormats renamed_formats(const InheritedFormats& inherited) const {
    InheritedFormats renamed;
    for (const Shared<Element>& element : original_.elements) {
      const std::optional<std::string> id = element_id(element->id);
      if (!id) continue;
      if (const auto* base = find_value(inherited.base_runs, element->id)) renamed.base_runs.emplace(*id, *base);
      if (const auto* runs = find_value(inherited.paragraph_runs, element->id)) {
        renamed.paragraph_runs.emplace(*id, *runs);
      }
    }
    return renamed;
  }

 private:
  // The first of the copy's elements, groups and animations that descends from each of the original's.
  NameMap copies_by_origin(const NameMap& origins) {
    NameMap copies;
    const auto note = [&](const std::string& id) {
      if (const std::string* origin = find_value(origins, id)) copies.try_emplace(*origin, id);
    };
    for (const Shared<Element>& element : copy_.elements) {
      if (const auto number = number_after(element->id, element_prefix())) of_copy_.insert(*number);
      if (const auto number = number_after(element->group_id.value_or(""), group_prefix())) of_copy_.insert(*number);
      note(element->id);
      if (element->group_id) note(*element->group_id);
    }
    for (const Animation& animation : copy_.animations) note(animation.id);
    for (const auto& [origin, id] : copies) {
      if (std::ranges::find(copy_.animations, id, &Animation::id) != copy_.animations.end())
        animations_.emplace(origin, id);
    }
    return copies;
  }

  void pair(const NameMap& copies, const ShapeIndex& shapes, std::string_view id, std::string_view own_prefix,
            std::string_view copy_prefix) {
    const std::string* copied = find_value(copies, id);
    const auto shape_id = strip_prefix(id, own_prefix);
    const auto number = copied ? number_after(*copied, copy_prefix) : std::nullopt;
    if (shape_id && number && shapes.find(*shape_id) && given_.insert(*number).second) {
      numbers_.try_emplace(std::string(*shape_id), *number);
    }
  }

  // The shapes of the tree have ids of their own, or the copy is not made from the markup; but the picture that stands
  // in for an embedded object is no shape of the tree, and may repeat the id of one. Each repeat gets a spare number.
  void number_the_rest(xml::Node tree) {
    std::set<std::uint32_t> taken = of_copy_;
    std::vector<std::string_view> unpaired;
    std::set<std::string_view> seen;
    std::size_t repeats = 0;
    for (const xml::Node properties : tree.descendants()) {
      const auto id = properties.local_name() == "cNvPr" ? properties.attribute("id") : std::nullopt;
      if (!id) continue;
      if (const auto number = parse_integer<std::uint32_t>(*id)) taken.insert(*number);
      if (!seen.insert(*id).second) ++repeats;
      if (!numbers_.contains(*id)) unpaired.push_back(*id);
    }
    std::uint32_t spare = 2;
    const auto next_spare = [&] {
      while (taken.contains(spare) || given_.contains(spare)) ++spare;
      given_.insert(spare);
      return spare;
    };
    for (const std::string_view id : unpaired) {
      if (numbers_.contains(id)) continue;
      std::optional<std::uint32_t> number = parse_integer<std::uint32_t>(id);
      if (!number || given_.contains(*number) || of_copy_.contains(*number)) number = next_spare();
      numbers_.emplace(id, *number);
      given_.insert(*number);
    }
    while (repeats_.size() < repeats) repeats_.push_back(next_spare());
  }

  std::string element_prefix() const { return copy_.id + "-"; }
  std::string group_prefix() const { return copy_.id + "-g"; }

  // A shape of a damaged file may have no id, and keeps none.
  void renumber(xml::Editor& editor, xml::Node node, std::string_view attribute) const {
    const auto id = node.attribute(attribute);
    const auto number = id ? find_value(numbers_, *id) : nullptr;
    if (number && std::to_string(*number) != *id) editor.set_attribute(node, attribute, *number);
  }

  std::optional<std::string> element_id(std::string_view id) const {
    const auto shape_id = strip_prefix(id, original_.id + "-");
    const std::uint32_t* number = shape_id ? find_value(numbers_, *shape_id) : nullptr;
    return number ? std::optional(concat({element_prefix(), std::to_string(*number)})) : std::nullopt;
  }

  std::string renamed_id(const std::string& id) const {
    if (auto renamed = element_id(id)) return std::move(*renamed);
    const auto shape_id = strip_prefix(id, original_.id + "-g");
    const std::uint32_t* number = shape_id ? find_value(numbers_, *shape_id) : nullptr;
    return number ? concat({group_prefix(), std::to_string(*number)}) : id;
  }

  const Slide& original_;
  const Slide& copy_;
  std::map<std::string, std::uint32_t, std::less<>> numbers_;  // By the shape ids of the original.
  std::set<std::uint32_t> given_;                              // To shapes of the copy.
  std::set<std::uint32_t> of_copy_;                            // The numbers that the copy's own ids carry.
  std::vector<std::uint32_t> repeats_;                         // For the repeated ids, in the order of the tree.
  NameMap animations_;                                         // The copy's animations by the original's.
};

// Every relationship that the markup names leads where the original's does, or to a copy of the part it leads to.
// False when the markup names a relationship that the original lacks, or one that leads to a part that is not there.
WriteResult<bool> relate_copy(xml::Editor& editor, RelationshipCopier& copier) {
  const auto descendants = editor.root().descendants();
  const auto is_dangling = [&](const xml::SourceAttribute& attribute) {
    return names_relationship(attribute) && !copier.leads_to_a_source_part(attribute.value);
  };
  if (std::ranges::any_of(descendants,
                          [&](xml::Node node) { return std::ranges::any_of(node.attributes(), is_dangling); }))
    return false;
  for (const xml::Node node : descendants) {
    for (const xml::SourceAttribute& attribute : node.attributes()) {
      if (names_relationship(attribute)) editor.set_attribute(node, attribute.name, TRY(copier.copy(attribute.value)));
    }
  }
  return true;
}

// What no markup of the slide names goes along as well, such as the legacy drawing of embedded objects, but for what
// the copy is given of its own.
WriteResult<> relate_unnamed(const SaveContext& context, RelationshipCopier& copier,
                             std::span<const opc::Relationship> originals) {
  constexpr std::string_view own_kinds[] = {"/slideLayout", "/notesSlide", "/comments"};
  for (const opc::Relationship& relationship : originals) {
    const auto is_own = [&](std::string_view kind) { return relationship.rel_type.ends_with(kind); };
    const bool is_missing = relationship.part() && !context.source.contains(*relationship.part());
    if (!is_missing && std::ranges::none_of(own_kinds, is_own)) TRY(copier.copy(relationship.id));
  }
  return {};
}

// The parts copied for shapes that the patch then took out of the copy would be left behind, reached by nothing.
WriteResult<> remove_unrelated_copies(SaveContext& context, std::string_view part, const RelationshipCopier& copier) {
  const std::vector<opc::Relationship> relationships = TRY(context.output().relationships(part));
  for (const std::string& copy : copier.copied_parts()) {
    const auto leads_to_copy = [&](const opc::Relationship& relationship) { return relationship.part() == copy; };
    if (std::ranges::none_of(relationships, leads_to_copy)) TRY(context.remove_part(copy));
  }
  return {};
}

}  // namespace

WriteResult<bool> write_copied_slide_part(SaveContext& context, const InheritedFormats& inherited,
                                          LayoutDocuments& layouts, std::string_view part, const Slide& slide) {
  const std::string* origin = find_value(context.copy_origins, slide.id);
  const std::string* original_part = origin ? find_value(context.source_slide_parts, *origin) : nullptr;
  const Slide* original = original_part ? find_by_id(context.source_deck.slides, *origin) : nullptr;
  if (!original) return false;
  const auto document = context.source.parse(*original_part);
  const auto relationships = context.source.relationships(*original_part);
  if (!document || !relationships) return false;
  const xml::Node tree = shape_tree_node(document->root());
  const std::optional<ShapeIndex> shapes = tree ? ShapeIndex::of(tree) : std::nullopt;
  if (!shapes) return false;

  const CopyNames names(context, *original, slide, *shapes, tree);
  xml::Editor editor(*document);
  RelationshipCopier copier(context, part, *relationships);
  if (!TRY(relate_copy(editor, copier))) return false;
  TRY(relate_unnamed(context, copier, *relationships));
  names.renumber(editor);
  TRY(context.add_part(part, editor.render(), part_kind::slide.content_type));
  const std::optional<Slide> kept = without_links_to_gone_slides(context, slide);
  TRY(write_slide_part(context, names.renamed_formats(inherited), layouts, part, names.renamed_original(),
                       kept ? *kept : slide));
  TRY(remove_unrelated_copies(context, part, copier));
  return true;
}

}  // namespace korvelin::pptx
