// The presentation objects that macros can reach, and the walk along a path from one to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "macro/working_deck.h"

namespace korvelin::macro {

// It holds ids, so it stays the same object while others are added, moved and deleted.
struct HostObject {
  enum class Kind : std::uint8_t { presentation, slides, slide, shapes, shape, text_frame, text_range };

  Kind kind = Kind::presentation;
  std::string slide_id{};
  std::string element_id{};

  auto operator<=>(const HostObject&) const = default;
};

// Left, Top, Width or Height.
struct Measure {
  std::string_view member;
  std::string_view key;  // In a transform's JSON form.
  Emu Transform::* field;
};

// A property of a shape that can be read and assigned.
struct ShapeProperty {
  HostObject shape;
  const Measure* measure = nullptr;  // Null for the text.
};

using ResolvedHostPath = std::variant<vba::Variant, HostObject, ShapeProperty>;

// `objects` are those handed out so far, by handle. Methods take effect as they are passed, even if a later step fails.
vba::HostAnswer<ResolvedHostPath> resolve_host_path(WorkingDeck& deck, std::span<const HostObject> objects,
                                                    vba::PathView path);

// The trappable error for whatever the model does not have.
std::unexpected<vba::VbaError> not_measured_error(vba::PathView path);

// None unless the value is of a numeric kind: the model converts nothing else, not even a text that is a number.
std::optional<Emu> points_to_emu(const vba::Variant& points);

}  // namespace korvelin::macro
