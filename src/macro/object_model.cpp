/*
 * Resolves an object path from a macro, such as ActivePresentation.Slides(1).Shapes.Count, against
 * the working deck. resolve_host_path() settles the root, and PathWalk then takes steps off the
 * front of the path while current_ tracks the object reached. The walk ends in a plain value, an
 * object, or a property that the caller can read or assign. Methods on the way run deck operations
 * at once, and what the tables and branches here do not cover ends in not_measured_error().
 */
#include "macro/object_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "model/lookup.h"
#include "support/ascii.h"
#include "support/names.h"
#include "support/saturating.h"

namespace korvelin::macro {
namespace {

using Kind = HostObject::Kind;
using Resolved = vba::HostAnswer<ResolvedHostPath>;
using vba::StepKind;
using vba::Variant;

// The one layout number that Slides.Add accepts here, and also the value that a path of just
// ppLayoutBlank yields.
constexpr std::int32_t pp_layout_blank = 12;

// In the order of AddShape's arguments.
constexpr Measure measures[] = {
    {"Left", "x", &Transform::x},
    {"Top", "y", &Transform::y},
    {"Width", "width", &Transform::width},
    {"Height", "height", &Transform::height},
};

struct ShapeType {
  // A double, so that it compares directly with what host_number() gives, without rounding: 1.5
  // matches no row.
  double number;
  std::string_view preset;
};

constexpr ShapeType shape_types[] = {{1, "rect"}, {9, "ellipse"}};

// The members that lead to another view of the same slide or shape.
struct Link {
  Kind from;
  std::string_view member;
  Kind to;
};

constexpr Link links[] = {
    {Kind::presentation, "Slides", Kind::slides},
    {Kind::slide, "Shapes", Kind::shapes},
    {Kind::shape, "TextFrame", Kind::text_frame},
    {Kind::text_frame, "TextRange", Kind::text_range},
};

std::optional<double> host_number(const Variant& value) {
  return value.is_number() ? std::optional(*value.to_double({})) : std::nullopt;
}

bool is_step(const vba::PathStep& step, StepKind kind, std::string_view name) {
  return step.kind == kind && equal_ignoring_ascii_case(step.name, name);
}

// The id of the member that the arguments number from 1.
template <class Members>
std::optional<std::string> numbered_id(const Members& members, vba::Arguments arguments) {
  if (arguments.size() != 1) return std::nullopt;
  const double number = TRY_OPTIONAL(host_number(arguments[0]));
  // With three members, 1 gives the first and 3 the last, while 0, 1.5 and 4 give none. NaN
  // differs from its own truncation and is turned away too. The range is tested as a double, so
  // the cast below cannot overflow.
  if (number < 1 || number != std::trunc(number) || number > static_cast<double>(members.size())) return std::nullopt;
  return members[static_cast<std::size_t>(number) - 1]->id;
}

std::string id_in(const Answer& answer, std::string_view key) {
  return std::string(answer.to_value()[key]["id"].as_string().value_or(""));
}

// Holds one walk: rest_ is what remains after the root and shrinks from the front, while path_
// stays whole for error texts and deck operations. The constructor drops the first step, so the
// path must not be empty.
class PathWalk {
 public:
  PathWalk(WorkingDeck& deck, vba::PathView path, HostObject root)
      : deck_(deck), path_(path), rest_(path.subspan(1)), current_(std::move(root)) {}

  Resolved run() && {
    // Each turn takes at least one step off rest_ or returns, so the walk ends. Links come first,
    // even for the final step, so a path may end on an object such as Slides. A last step that is
    // a member goes to last_member(); the remaining cases must be calls.
    while (!rest_.empty()) {
      if (accept_link()) continue;
      if (rest_.size() == 1 && rest_[0].kind == StepKind::member) return last_member(rest_[0].name);
      current_ = TRY(call());
    }
    return std::move(current_);
  }

 private:
  bool accept_link() {
    for (const Link& link : links) {
      if (link.from != current_.kind || !is_step(rest_[0], StepKind::member, link.member)) continue;
      // Only the kind changes. The ids stay, which is how a text range still knows its slide and
      // shape.
      current_.kind = link.to;
      rest_ = rest_.subspan(1);
      return true;
    }
    return false;
  }

  // Takes the method and its arguments off the path if they are next. An empty name stands for the default member.
  std::optional<vba::Arguments> accept_call(std::string_view method) {
    // The index of the argument list: Item(2) has a name at 0 and its arguments at 1, while the
    // default form in Slides(2) has its arguments at 0.
    const std::size_t list = method.empty() ? 0 : 1;
    if (rest_.size() <= list || rest_[list].kind != StepKind::arguments) return std::nullopt;
    if (!method.empty() && !is_step(rest_[0], StepKind::member, method)) return std::nullopt;
    // exchange() moves rest_ past the call and answers the old span, from which the arguments are
    // then taken.
    return std::exchange(rest_, rest_.subspan(list + 1))[list].arguments;
  }

  vba::HostAnswer<HostObject> call() {
    if (current_.kind != Kind::slides && current_.kind != Kind::shapes) return not_measured_error(path_);
    const bool of_slides = current_.kind == Kind::slides;
    if (const auto arguments = accept_call(of_slides ? "Add" : "AddShape")) {
      return of_slides ? add_slide(*arguments) : add_shape(*arguments);
    }
    auto arguments = accept_call("Item");
    if (!arguments) arguments = accept_call("");
    // A number out of range falls through to the same error as an unknown member.
    if (auto found = arguments ? item(*arguments) : std::nullopt) return std::move(*found);
    return not_measured_error(path_);
  }

  std::optional<HostObject> item(vba::Arguments arguments) const {
    if (current_.kind == Kind::slides) {
      return HostObject{Kind::slide, TRY_OPTIONAL(numbered_id(deck_.deck().slides, arguments))};
    }
    const Slide* slide = deck_.find_slide(current_.slide_id);
    // A macro can hold on to an object whose slide has since been deleted, so the lookup may find
    // nothing.
    if (!slide) return std::nullopt;
    const std::string id = TRY_OPTIONAL(numbered_id(slide->elements, arguments));
    return HostObject{Kind::shape, slide->id, id};
  }

  const Layout* blank_layout() const {
    for (const Shared<Layout>& layout : deck_.deck().layouts) {
      if (layout->layout_type == "blank") return layout.get();
    }
    return nullptr;
  }

  // Slides.Add(index, layout)
  vba::HostAnswer<HostObject> add_slide(vba::Arguments arguments) {
    if (arguments.size() != 2) return not_measured_error(path_);
    // An argument that is not a number becomes 0, which the test below rejects. All checks come
    // before the first operation, so a refused call leaves the deck alone.
    const auto index = saturating_cast<std::size_t>(host_number(arguments[0]).value_or(0));
    const auto layout_number = saturating_cast<std::int32_t>(host_number(arguments[1]).value_or(0));
    const Layout* layout = blank_layout();
    if (index < 1 || layout_number != pp_layout_blank || !layout) return not_measured_error(path_);

    const std::string id = id_in(TRY(deck_.run(path_, "slide_add", {{"layoutId", layout->id}})), "slide");
    // The size already includes the new slide. In a deck that had 3, Add(2) gives min(2, 4) - 1 =
    // 1, and Add(9) gives 3, the end. The reorder runs only if the slide is not there already.
    const std::size_t position = std::min(index, deck_.deck().slides.size()) - 1;
    if (deck_.deck().slides[position]->id != id) {
      TRY(deck_.run(path_, "slide_reorder", {{"slideId", id}, {"index", position}}));
    }
    return HostObject{Kind::slide, id};
  }

  // Shapes.AddShape(type, left, top, width, height)
  vba::HostAnswer<HostObject> add_shape(vba::Arguments arguments) {
    if (arguments.size() != 1 + std::size(measures)) return not_measured_error(path_);
    const ShapeType* type = find_row(shape_types, &ShapeType::number, host_number(arguments[0]));
    if (!type) return not_measured_error(path_);
    json::Object transform{{"rotation", 0}};
    for (std::size_t i = 0; i < std::size(measures); ++i) {
      // Argument 0 is the type, so measure i reads argument i + 1: Left is argument 1 and goes to
      // "x", Height is argument 4. All four are converted before the insert, so a bad one adds no
      // shape.
      const auto emu = points_to_emu(arguments[1 + i]);
      if (!emu) return not_measured_error(path_);
      transform[measures[i].key] = *emu;
    }
    const json::Object element{
        {"kind", "shape"}, {"preset", type->preset}, {"transform", transform}, {"fill", "accent1"}, {"text", ""}};
    const Answer answer =
        TRY(deck_.run(path_, "element_insert", {{"slideId", current_.slide_id}, {"element", element}}));
    return HostObject{Kind::shape, current_.slide_id, id_in(answer, "element")};
  }

  Variant count() const {
    const Slide* slide = deck_.find_slide(current_.slide_id);
    // The shapes of a slide that is gone count as 0 rather than as an error.
    const std::size_t shapes = slide ? slide->elements.size() : 0;
    return Variant::long_integer(
        saturating_cast<std::int32_t>(current_.kind == Kind::slides ? deck_.deck().slides.size() : shapes));
  }

  Resolved remove() {
    json::Object params{{"slideId", current_.slide_id}};
    // last_member() calls this for a slide or a shape alone, so whatever is not a shape here is a
    // slide.
    if (current_.kind == Kind::shape) params["elementId"] = current_.element_id;
    TRY(deck_.run(path_, current_.kind == Kind::shape ? "element_remove" : "slide_remove", std::move(params)));
    return Variant();
  }

  Resolved last_member(std::string_view name) {
    const auto is = [&](Kind kind, std::string_view member) {
      return current_.kind == kind && equal_ignoring_ascii_case(name, member);
    };
    if (is(Kind::slides, "Count") || is(Kind::shapes, "Count")) return count();
    if (is(Kind::slide, "Delete") || is(Kind::shape, "Delete")) return remove();
    // Nothing is read yet: the property names the shape and, for a measure, its row in the static
    // table, so the pointer stays valid after the walk.
    if (is(Kind::text_range, "Text")) return ShapeProperty{current_};
    for (const Measure& measure : measures) {
      if (is(Kind::shape, measure.member)) return ShapeProperty{current_, &measure};
    }
    return not_measured_error(path_);
  }

  WorkingDeck& deck_;
  vba::PathView path_;
  vba::PathView rest_;
  HostObject current_;
};

}  // namespace

Resolved resolve_host_path(WorkingDeck& deck, std::span<const HostObject> objects, vba::PathView path) {
  if (path.empty()) return not_measured_error(path);
  const vba::PathStep& root = path.front();
  // The tests run in this order because the handle can be read only from a host object, and it
  // must be below the count of objects before it serves as an index.
  if (root.kind == StepKind::value && root.value.is(vba::VariantKind::host_object) &&
      root.value.as_host_object() < objects.size()) {
    return PathWalk(deck, path, objects[root.value.as_host_object()]).run();
  }
  // The empty braces make a HostObject of the default kind, the presentation, with no ids.
  if (is_step(root, StepKind::root_name, "ActivePresentation")) return PathWalk(deck, path, {}).run();
  // The constant has no members, so any further step after it is an error.
  if (is_step(root, StepKind::root_name, "ppLayoutBlank") && path.size() == 1) {
    return Variant::long_integer(pp_layout_blank);
  }
  return not_measured_error(path);
}

std::unexpected<vba::VbaError> not_measured_error(vba::PathView path) {
  return fail(vba::vba_error(vba::ErrorNumber::unsupported_member,
                             fmt::format("PowerPoint object model: {} is not measured against live PowerPoint yet",
                                         vba::render_object_path(path))));
}

std::optional<Emu> points_to_emu(const Variant& points) {
  return scale_round<Emu>(TRY_OPTIONAL(host_number(points)), emu_per_point);
}

}  // namespace korvelin::macro
