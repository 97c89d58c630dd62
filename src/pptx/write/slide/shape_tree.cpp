/*
 * Edits the shape tree of a source slide until it matches the model, pairing shapes with elements
 * by the shape id inside the element id. `write_shape_tree` checks that ids are unique and then
 * runs a `TreeRewrite` once. That shifts whole groups, patches, moves or adds each element of the
 * model, cuts out what the model lacks, and settles the groups. The order counts: the shifts tell
 * the later patches which moves are done already, and the group steps read what was kept and cut
 * out before them.
 */
#include "pptx/write/slide/shape_tree.h"

#include <algorithm>
#include <map>
#include <set>

#include "drawingml/geometry/transform.h"
#include "pptx/read/presentation.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/element/element_patch.h"
#include "pptx/write/element/non_visual_patch.h"
#include "pptx/write/slide/placement.h"
#include "pptx/write/slide/relationships.h"
#include "pptx/write/slide/shape_index.h"
#include "pptx/write/slide/transform_patch.h"
#include "support/hash.h"
#include "support/saturating.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using ElementsById = std::map<std::string_view, const Element*>;

// A repeated id keeps its first element, so an index smaller than the list reveals a duplicate;
// `write_shape_tree` relies on that. The keys are views of the elements' own ids.
ElementsById index_elements(const Elements& elements) {
  ElementsById index;
  for (const Shared<Element>& element : elements) index.try_emplace(element->id, element.get());
  return index;
}

// Without unique ids no shape can be told from another, so every change is reported and none is written.
void report_ambiguous_changes(const SlideSite& site, const Elements& source) {
  const Elements& model = site.slide.elements;
  std::set<std::string_view> reported;
  for (std::size_t i = 0; i < std::max(source.size(), model.size()); ++i) {
    // The lists are compared by position: with a, b in the source and a, c in the model, b and c
    // are reported. An element inserted at the front therefore puts the ones behind it on the list
    // as well.
    if (i < source.size() && i < model.size() && alike(source[i], model[i])) continue;
    for (const Elements* side : {&source, &model}) {
      if (i < side->size() && reported.insert((*side)[i]->id).second)
        site.record_loss(LossKind::ambiguous_id, (*side)[i]->id);
    }
  }
}

// How far a member of a group moved, when moving is all that happened to its frame and it is still in the group.
std::optional<SlidePoint> translation(const Element& source, const Element* model) {
  // No value means that something other than a move happened, or that the element is gone. A
  // member that stayed where it was gives a move of 0, 0, which is a different answer.
  if (!model || model->group_id != source.group_id || flips_of(*model) != flips_of(source)) return std::nullopt;
  if (inherits_frame(source) || inherits_frame(*model)) return std::nullopt;
  const Transform &from = source.transform, &to = model->transform;
  if (from.width != to.width || from.height != to.height || from.rotation != to.rotation) return std::nullopt;
  return SlidePoint{saturating_sub(to.x, from.x), saturating_sub(to.y, from.y)};
}

// Serves for a single `run`, since the records below fill up on the way and are not cleared. It
// holds references to all that it is given.
class TreeRewrite {
 public:
  TreeRewrite(SlideSite& site, xml::Editor& editor, const InheritedFormats& inherited, const Slide& source,
              const ShapeIndex& shapes)
      : site_(site),
        editor_(editor),
        inherited_(inherited),
        source_(source),
        shapes_(shapes),
        tree_(shape_tree_node(editor.root())),
        prefix_(site.slide.id + "-"),
        source_by_id_(index_elements(source.elements)),
        model_by_id_(index_elements(site.slide.elements)),
        placement_(site, source.elements, editor.root()) {}

  WriteResult<WrittenShapeIds> run() {
    // Comes before the elements are written, because `write` looks up in `shifts_` whether a
    // member has moved with its group.
    shift_translated_groups();
    for (std::size_t position = 0; position < site_.slide.elements.size(); ++position) TRY(write(position));
    for (const Shared<Element>& element : source_.elements) {
      if (!model_by_id_.contains(element->id)) cut_out(shape_of(element->id));
    }
    // Needs every removal to be in `removed_`, so it follows both the writing and the cutting out.
    for (const ShapeIndex::Group& group : shapes_.groups()) keep_group_up(group);
    report_broken_groups();
    placement_.apply(editor_, tree_);
    return placement_.written_ids();
  }

 private:
  // The elements that stay inside one child of the tree.
  struct Occupants {
    xml::Node top_level;
    std::size_t last_position;
    std::uint32_t last_offset;
    bool is_intact = true;  // They stand together in the model, and in their source order.
  };

  // On slide "s1" the element "s1-4" is shape 4. An id that lacks the prefix belongs to no source
  // shape and gives an empty node.
  xml::Node shape_of(std::string_view element_id) const {
    const auto shape_id = strip_prefix(element_id, prefix_);
    return shape_id ? shapes_.find(*shape_id) : xml::Node();
  }

  // A group id has a g before the number: "s1-g4" is the group with shape id 4.
  xml::Node group_of(std::string_view group_id) const {
    const auto shape_id = strip_prefix(group_id, prefix_ + "g");
    return shape_id ? shapes_.find(*shape_id) : xml::Node();
  }

  // A group without a child space leaves its members where their own frames put them, so its offset moves none of
  // them. One whose frame does not read is moved all the same, and reported.
  static bool places_members(xml::Node group) {
    const auto frame = drawingml::read_xfrm(group.child(p::grpSpPr));
    return !frame || frame->child_frame;
  }

  // A group whose members all moved alike moves as a whole, and their markup stays as it is.
  void shift_translated_groups() {
    for (const Shared<Element>& member : source_.elements) {
      if (!member->group_id) continue;
      const auto* model = find_value(model_by_id_, member->id);
      const auto moved = translation(*member, model ? *model : nullptr);
      const auto [shift, is_first] = shifts_.try_emplace(*member->group_id, moved);
      // One member that differs clears the shift for good, since no later move equals an empty
      // one. Moves of 30, 0 and 30, 0 and 0, 0 leave the group without a shift.
      if (!is_first && shift->second != moved) shift->second.reset();
    }
    std::erase_if(shifts_, [&](const auto& shift) {
      return shift.second.value_or(SlidePoint{}) == SlidePoint{} || !places_members(group_of(shift.first));
    });
    for (const auto& [group_id, shift] : shifts_) {
      const xml::Node group = group_of(group_id);
      const xml::Node offset = group.child(p::grpSpPr).child_named("xfrm").child(a::off);
      if (const auto x = offset.integer("x"), y = offset.integer("y"); x && y) {
        // Only the offset of the group changes and not its child offset, which is what carries the
        // members along while their own markup stays.
        editor_.set_attribute(offset, "x", saturating_add(*x, shift->x));
        editor_.set_attribute(offset, "y", saturating_add(*y, shift->y));
      } else {
        site_.record_loss(LossKind::group_geometry, group_id);
      }
    }
  }

  WriteResult<> write(std::size_t position) {
    const Element& model = *site_.slide.elements[position];
    const auto* paired = find_value(source_by_id_, model.id);
    const xml::Node shape = shape_of(model.id);
    // Without both a source element and a source shape there is nothing to patch, so the element
    // gets new markup.
    if (!paired || !shape) return placement_.add_new(model);

    const Element& source = **paired;
    const bool changes_group = source.group_id != model.group_id;
    // An element can leave its group for the slide or join a group that is new. A change to any
    // other group is recorded as a loss, and the element stays where it is in the tree.
    const bool regroup = changes_group && (!model.group_id || placement_.joins_new_group(model));
    if (changes_group && !regroup) site_.record_loss(LossKind::group, model.id);
    // An element that the model still shares with the source is the same object and needs no
    // patch, unless the layout, master or theme behind it has changed.
    if (&source != &model || site_.inherits_anew || site_.restyles_shapes) {
      Element working = source;
      // The shifted group has already moved this member. Taking the model's frame as the starting
      // point leaves no difference to write, where the old frame would make the patch move it a
      // second time.
      if (source.group_id && shifts_.contains(*source.group_id)) working.transform = model.transform;
      TRY(write_element({site_, editor_, shape, model.id, regroup}, inherited_runs(inherited_, model.id),
                        std::move(working), model));
    }
    if (regroup) {
      // The copy must be taken before the shape is cut out.
      placement_.add(model, editor_.copy(removal_target(shape)));
      cut_out(shape);
    } else {
      keep(shape, position);
    }
    return {};
  }

  void cut_out(xml::Node shape) {
    if (!shape) return;
    editor_.remove(removal_target(shape));
    // The offset is that of the shape, even where its whole alternate content goes, because
    // `keep_group_up` looks members up by their own nodes.
    removed_.insert(shape.span().begin);
  }

  // The shape must lie below `tree_`, as the climb ends only at a child of it. Whatever shares
  // that child shares one `Occupants` record.
  void keep(xml::Node shape, std::size_t position) {
    xml::Node top_level = shape;
    while (top_level.parent() != tree_) top_level = top_level.parent();
    placement_.keep(top_level);
    const std::uint32_t offset = shape.span().begin;
    const auto [index, is_first] = occupants_by_offset_.try_emplace(top_level.span().begin, occupants_.size());
    if (is_first) return occupants_.push_back({top_level, position, offset});
    Occupants& seen = occupants_[index->second];
    // Once broken, a record stays broken. Members at positions 2, 3 and 5 break it at 5, because
    // something else stands between them in the model; members in reversed source order break it
    // by their offsets.
    seen = {top_level, position, offset,
            seen.is_intact && position == seen.last_position + 1 && offset > seen.last_offset};
  }

  // A group goes with its last member, and is locked against selection when all its members are.
  void keep_group_up(const ShapeIndex::Group& group) {
    std::vector<const Element*> sources, models;
    for (const auto& [shape_id, shape] : group.members) {
      // A member that moved to another group was cut out here too, so it no longer holds this
      // group up.
      if (removed_.contains(shape.span().begin)) continue;
      const std::string id = concat({prefix_, shape_id});
      const auto *source = find_value(source_by_id_, id), *model = find_value(model_by_id_, id);
      // A shape that has no element on either side leaves the group as it is, neither removed nor
      // locked anew.
      if (!source || !model) return;
      sources.push_back(*source);
      models.push_back(*model);
    }
    if (models.empty() && !group.members.empty()) editor_.remove(group.node);
    patch_group_locks({site_, editor_, group.node, shape_id_and_name(group.node).name}, sources, models);
  }

  // A source group stays whole, at the place of its first member.
  void report_broken_groups() const {
    for (const Occupants& occupants : occupants_) {
      if (!occupants.is_intact) site_.record_loss(LossKind::group, shape_id_and_name(occupants.top_level).name);
    }
  }

  SlideSite& site_;
  xml::Editor& editor_;
  const InheritedFormats& inherited_;
  const Slide& source_;
  const ShapeIndex& shapes_;
  const xml::Node tree_;
  const std::string prefix_;
  const ElementsById source_by_id_;
  const ElementsById model_by_id_;
  Placement placement_;
  // After `shift_translated_groups` the values that remain are set and are not 0, 0.
  std::map<std::string_view, std::optional<SlidePoint>> shifts_;  // By group id.
  std::set<std::uint32_t> removed_;                               // The offsets of the shapes that were cut out.
  std::vector<Occupants> occupants_;
  // From the source offset of a child of the tree to its index in `occupants_`.
  std::map<std::uint32_t, std::size_t> occupants_by_offset_;
};

}  // namespace

WriteResult<WrittenShapeIds> write_shape_tree(SlideSite& site, xml::Editor& editor, const InheritedFormats& inherited,
                                              const Slide& source) {
  const xml::Node tree = shape_tree_node(editor.root());
  if (!tree) {
    site.record_loss(LossKind::slide_without_tree);
    return WrittenShapeIds();
  }
  // Runs before any element is written, so that `site.links` has the ids by then.
  TRY(relate_hyperlinks(site));
  const std::optional<ShapeIndex> shapes = ShapeIndex::of(tree);
  if (!shapes || index_elements(source.elements).size() != source.elements.size()) {
    report_ambiguous_changes(site, source.elements);
    return WrittenShapeIds();
  }
  return TreeRewrite(site, editor, inherited, source, *shapes).run();
}

}  // namespace korvelin::pptx
