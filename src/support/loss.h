// The record of something that a read or a save could not keep, and the kinds of such losses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/names.h"
#include "support/text.h"

namespace korvelin {

// What was lost, in the order of the lists that hosts get; a kind that a save records too comes with those of opening.
// A family's name holds a `*`, for which its records put the word met, such as the type of a placeholder.
enum class LossKind : std::uint8_t {
  // Opening: the deck and its pages.
  page_size_default,
  title_unreadable,
  show_settings_unreadable,
  notes_unreadable,
  notes_master_unreadable,
  handout_master_unreadable,
  notes_header_footer_unreadable,
  slide_unresolved,
  master_unresolved,
  layout_outside_package,
  slide_without_layout,
  sections,
  custom_show_slide,
  color_map_default,
  theme_slot_approximated,
  background_slide,
  background_layout,
  background_family,
  comment_part,
  comments_unreadable,
  comment_authors_unreadable,
  comment_author,
  comment_anchor,
  comment_status,
  // Opening: elements.
  shape_without_geometry,
  picture_without_geometry,
  table_without_geometry,
  group_without_geometry,
  ink_without_geometry,
  opaque_without_geometry,
  placeholder_without_geometry,
  placeholder_ambiguous,
  picture_ambiguous,
  placeholder_style_ambiguous,
  placeholder_family,
  shape_without_preset,
  custom_geometry,
  alternate_content,
  content_part,
  flip,
  link_action,
  picture_without_media,
  picture_linked,
  picture_media_outside_package,
  media_linked,
  picture_blip_effect,
  picture_fill_effect,
  picture_recolor_color,
  table_without_grid,
  table_merge,
  table_border,
  table_rotation,
  table_cell_alpha,
  table_style,
  table_background_effect,
  table_style_without_id,
  chart_3d_flat,
  chart_exploded_slice,
  chart_smooth_line,
  chart_user_shapes,
  chart_too_large,
  smartart_drawing_missing,
  smartart_drawing_unreadable,
  ink_unreadable,
  ink_traces,
  ink_units,
  ink_points,
  ink_color,
  ink_width,
  ink_brush,
  ink_channels,
  ink_space,
  // Opening: paint and text.
  color_family,
  color_scheme_family,
  fill_family,
  fill_style_family,
  fill_blip_fill_family,
  grad_fill_family,
  gradient_path_family,
  outline,
  outline_style,
  line_style_family,
  outline_dash,
  effects,
  effect_color,
  shape_3d,
  text_size_default,
  text_color_default,
  text_fontref,
  text_outline_run,
  text_gradient_run,
  text_effects_run,
  // Opening: the show.
  transition,
  transition_sound,
  animation,
  animation_target,
  animation_subtype,
  animation_media_command,
  animation_path_preset,
  animation_path_origin,
  // Saving.
  title,
  page_size,
  notes_size,
  slide_list,
  notes_master_id_lst,
  handout_master_id_lst,
  page_master,
  notes_header_footer,
  color_slot,
  font,
  theme_format_scheme,
  text_styles,
  masters,
  layouts,
  placeholders,
  background,
  background_style,
  layout,
  slide_without_tree,
  notes_body_missing,
  ambiguous_id,
  kind,
  placeholder,
  geometry,
  group_geometry,
  group_child_geometry,
  group,
  preset,
  fill,
  crop,
  picture_alpha,
  ink,
  aspect_lock,
  select_lock,
  link,
  link_slide,
  character,
  text_body,
  text_style,
  table,
  table_cell_text,
  table_format,
  opaque_origin,
  chart_layer,
  opaque_relationship,
  picture_media_missing,
  picture_fill_media_missing,
  media_missing,
  caption_track_missing,
  media,
  media_replace,
  timing_media,
};

constexpr auto names(Tag<LossKind>) {
  return name_table(
      "page-size-default", "title-unreadable", "show-settings-unreadable", "notes-unreadable",
      "notes-master-unreadable", "handout-master-unreadable", "notes-header-footer-unreadable", "slide-unresolved",
      "master-unresolved", "layout-outside-package", "slide-without-layout", "sections", "custom-show-slide",
      "color-map-default", "theme-slot-approximated", "background-slide", "background-layout", "background-*",
      "comment-part", "comments-unreadable", "comment-authors-unreadable", "comment-author", "comment-anchor",
      "comment-status", "shape-without-geometry", "picture-without-geometry", "table-without-geometry",
      "group-without-geometry", "ink-without-geometry", "opaque-without-geometry", "placeholder-without-geometry",
      "placeholder-ambiguous", "picture-ambiguous", "placeholder-style-ambiguous", "placeholder-*",
      "shape-without-preset", "custom-geometry", "AlternateContent", "contentPart", "flip", "link-action",
      "picture-without-media", "picture-linked", "picture-media-outside-package", "media-linked", "picture-blip-effect",
      "picture-fill-effect", "picture-recolor-color", "table-without-grid", "table-merge", "table-border",
      "table-rotation", "table-cell-alpha", "table-style", "table-background-effect", "table-style-without-id",
      "chart-3d-flat", "chart-exploded-slice", "chart-smooth-line", "chart-user-shapes", "chart-too-large",
      "smartart-drawing-missing", "smartart-drawing-unreadable", "ink-unreadable", "ink-traces", "ink-units",
      "ink-points", "ink-color", "ink-width", "ink-brush", "ink-channels", "ink-space", "color-*", "color-scheme-*",
      "fill-*", "fill-style-*", "fill-blipFill-*", "*-gradFill", "*-gradient-path", "outline", "outline-style",
      "line-style-*", "outline-dash", "effects", "effect-color", "shape-3d", "text-size-default", "text-color-default",
      "text-fontref", "text-outline-run", "text-gradient-run", "text-effects-run", "transition", "transition-sound",
      "animation", "animation-target", "animation-subtype", "animation-media-command", "animation-path-preset",
      "animation-path-origin", "title", "page-size", "notes-size", "slide-list", "notesMasterIdLst",
      "handoutMasterIdLst", "page-master", "notes-header-footer", "color-slot", "font", "theme-format-scheme",
      "text-styles", "masters", "layouts", "placeholders", "background", "background-style", "layout",
      "slide-without-tree", "notes-body-missing", "ambiguous-id", "kind", "placeholder", "geometry", "group-geometry",
      "group-child-geometry", "group", "preset", "fill", "crop", "picture-alpha", "ink", "aspect-lock", "select-lock",
      "link", "link-slide", "character", "text-body", "text-style", "table", "table-cell-text", "table-format",
      "opaque-origin", "chart-layer", "opaque-relationship", "picture-media-missing", "picture-fill-media-missing",
      "media-missing", "caption-track-missing", "media", "media-replace", "timing-media");
}
static_assert(names_of<LossKind>.size() == std::to_underlying(LossKind::timing_media) + 1);

// A kind, and for a family the word that stands for its `*`.
struct LossCode {
  LossKind kind;
  std::string word;

  LossCode(LossKind kind) : kind(kind) {}  // NOLINT(google-explicit-constructor): most kinds are no family
  LossCode(LossKind family, std::string_view word) : kind(family), word(word) {}

  // As records hold it, e.g. "placeholder-chart".
  std::string text() const {
    const std::string_view name = name_of(kind);
    const std::size_t star = name.find('*');
    return star == std::string_view::npos ? std::string(name)
                                          : concat({name.substr(0, star), word, name.substr(star + 1)});
  }

  bool operator==(const LossCode&) const = default;
};

struct LossRecord {
  std::string location;  // a part or a slide
  std::string kind;      // a stable kebab-case code, the text of a `LossCode`
  std::string name;      // a detail, often empty
  bool operator==(const LossRecord&) const = default;
};

inline LossRecord loss_record(std::string_view location, const LossCode& code, std::string_view name = {}) {
  return {std::string(location), code.text(), std::string(name)};
}

// What one read lost, in the order of its walk.
struct LossReport {
  std::vector<LossRecord> skipped;       // nothing of these is in the deck
  std::vector<LossRecord> approximated;  // a default or a simpler form stands in for these

  void push_dropped_record(std::string_view location, const LossCode& code, std::string_view name = {}) {
    skipped.push_back(loss_record(location, code, name));
  }
  void push_loss_record(std::string_view location, const LossCode& code, std::string_view name = {}) {
    approximated.push_back(loss_record(location, code, name));
  }
  // Records a kind that an earlier record holds once more, at another place.
  void repeat_loss_record(std::string_view location, std::string_view recorded_kind, std::string_view name = {}) {
    approximated.push_back({std::string(location), std::string(recorded_kind), std::string(name)});
  }
};

}  // namespace korvelin
