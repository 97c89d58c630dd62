/*
 * Builds the table of refusal names at compile time and serves it in two ways: whole, as a list,
 * and one name at a time. Both read the same array, so a code's place in the list and its name
 * cannot disagree.
 */
#include "support/refusal.h"

#include <utility>

#include "support/names.h"

namespace korvelin {
namespace {

// `names_in_order` runs during compilation and compares each row's enumerator with the row's
// place. `slide_not_found` has the value 4 and so must be the fifth row; a row slipped in above it
// without a matching enumerator stops the build. The lambda keeps `using enum` local, so the short
// enumerator names do not spread through the namespace.
constexpr auto code_names = names_in_order([] {
  using enum Code;
  // `Code` is given explicitly because the braced rows cannot tell their type. Their number is
  // deduced, so a new row needs no count changed.
  return name_rows<Code>({
      {unknown_operation, "unknown-operation"},
      {no_deck, "no-deck"},
      {invalid_params, "invalid-params"},
      {invalid_element, "invalid-element"},
      {slide_not_found, "slide-not-found"},
      {element_not_found, "element-not-found"},
      {layout_not_found, "layout-not-found"},
      {last_slide, "last-slide"},
      {index_out_of_range, "index-out-of-range"},
      {fill_not_applicable, "fill-not-applicable"},
      {line_not_applicable, "line-not-applicable"},
      {text_not_applicable, "text-not-applicable"},
      {link_not_applicable, "link-not-applicable"},
      {effects_not_applicable, "effects-not-applicable"},
      {picture_not_applicable, "picture-not-applicable"},
      {paragraph_not_modelled, "paragraph-not-modelled"},
      {preset_not_found, "preset-not-found"},
      {preset_not_implemented, "preset-not-implemented"},
      {nothing_to_undo, "nothing-to-undo"},
      {nothing_to_redo, "nothing-to-redo"},
      {hidden_not_a_boolean, "hidden-not-a-boolean"},
      {size_not_positive, "size-not-positive"},
      {font_size_out_of_range, "font-size-out-of-range"},
      {unknown_theme, "unknown-theme"},
      {unknown_color_scheme, "unknown-color-scheme"},
      {unknown_font_scheme, "unknown-font-scheme"},
      {unknown_theme_variant, "unknown-theme-variant"},
      {unknown_background_style, "unknown-background-style"},
      {no_background_styles, "no-background-styles"},
      {unknown_shape_style, "unknown-shape-style"},
      {no_shape_styles, "no-shape-styles"},
      {unknown_transition, "unknown-transition"},
      {unknown_transition_option, "unknown-transition-option"},
      {unknown_sound, "unknown-sound"},
      {unknown_animation_effect, "unknown-animation-effect"},
      {unknown_animation_trigger, "unknown-animation-trigger"},
      {unknown_animation_direction, "unknown-animation-direction"},
      {animation_not_applicable, "animation-not-applicable"},
      {animation_not_found, "animation-not-found"},
      {comment_not_found, "comment-not-found"},
      {section_not_found, "section-not-found"},
      {master_not_found, "master-not-found"},
      {placeholder_not_found, "placeholder-not-found"},
      {placeholder_exists, "placeholder-exists"},
      {layout_in_use, "layout-in-use"},
      {last_layout, "last-layout"},
      {time_out_of_range, "time-out-of-range"},
      {media_not_found, "media-not-found"},
      {media_too_large, "media-too-large"},
      {picture_format_unknown, "picture-format-unknown"},
      {media_format_unknown, "media-format-unknown"},
      {open_unreadable, "open-unreadable"},
      {open_not_pptx, "open-not-pptx"},
      {open_too_large, "open-too-large"},
      {save_no_source, "save-no-source"},
      {save_too_large, "save-too-large"},
      {save_failed, "save-failed"},
      {stale_revision, "stale-revision"},
      {undo_conflict, "undo-conflict"},
      {wasm_memory_envelope_exceeded, "wasm-memory-envelope-exceeded"},
      {no_macros, "no-macros"},
      {macro_not_found, "macro-not-found"},
      {macro_not_granted, "macro-not-granted"},
      {macro_failed, "macro-failed"},
      {invalid_request, "invalid-request"},
      {operation_not_implemented, "operation-not-implemented"},
  });
}());
// The order check cannot notice rows left off the end, since those that remain are still in order.
// This compares the count with the last enumerator, so a code added after
// `operation_not_implemented` must take its place here as well.
static_assert(code_names.size() == std::to_underlying(Code::operation_not_implemented) + 1);

}  // namespace

// The span and the names it views refer to static storage, so they stay valid for the whole run.
std::span<const std::string_view> refusal_codes() { return code_names; }

// The index is not checked: `code` must be a declared enumerator, not a number cast without a
// range check.
std::string_view name_of(Code code) { return code_names[std::to_underlying(code)]; }

}  // namespace korvelin
