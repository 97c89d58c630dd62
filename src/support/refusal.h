// Why a request was turned down: a stable code for programs and a sentence for people.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvelin {

// In the order in which the ready message lists them.
enum class Code : std::uint8_t {
  unknown_operation,
  no_deck,
  invalid_params,
  invalid_element,
  slide_not_found,
  element_not_found,
  layout_not_found,
  last_slide,
  index_out_of_range,
  fill_not_applicable,
  line_not_applicable,
  text_not_applicable,
  link_not_applicable,
  effects_not_applicable,
  picture_not_applicable,
  paragraph_not_modelled,
  preset_not_found,
  preset_not_implemented,
  nothing_to_undo,
  nothing_to_redo,
  hidden_not_a_boolean,
  size_not_positive,
  font_size_out_of_range,
  unknown_theme,
  unknown_color_scheme,
  unknown_font_scheme,
  unknown_theme_variant,
  unknown_background_style,
  no_background_styles,
  unknown_shape_style,
  no_shape_styles,
  unknown_transition,
  unknown_transition_option,
  unknown_sound,
  unknown_animation_effect,
  unknown_animation_trigger,
  unknown_animation_direction,
  animation_not_applicable,
  animation_not_found,
  comment_not_found,
  section_not_found,
  master_not_found,
  placeholder_not_found,
  placeholder_exists,
  layout_in_use,
  last_layout,
  time_out_of_range,
  media_not_found,
  media_too_large,
  picture_format_unknown,
  media_format_unknown,
  open_unreadable,
  open_not_pptx,
  open_too_large,
  save_no_source,
  save_too_large,
  save_failed,
  stale_revision,
  undo_conflict,
  wasm_memory_envelope_exceeded,
  no_macros,
  macro_not_found,
  macro_not_granted,
  macro_failed,
  invalid_request,
  operation_not_implemented,
};

// The protocol's spelling of every code, indexed by `Code`.
std::span<const std::string_view> refusal_codes();
std::string_view name_of(Code code);

struct Refusal {
  Code code;
  std::string message;
  std::optional<std::uint64_t> rev = {};  // a revision the host should know
  std::optional<std::size_t> step = {};   // the failing step of a batch
  bool operator==(const Refusal&) const = default;
};

}  // namespace korvelin
