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
  // A new kind needs a row in the table below as well, with its text written out by hand: nothing
  // derives the text from the enumerator's name.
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
  // Its text is "background-*", so the word "pattern" would give "background-pattern". The word
  // "slide" would give the same text as `background_slide`, so the text alone does not always tell
  // which kind a record came from.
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
  // The word follows the dash, as in "placeholder-chart". The kinds above that start with
  // "placeholder" have fixed texts and take no word.
  placeholder_family,
  shape_without_preset,
  custom_geometry,
  // This text and the next, "AlternateContent" and "contentPart", are not in kebab case, so code
  // that compares record kinds must match their capitals.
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
  // Narrower than `color_family`: its text already holds "color-scheme-", so the word is just what
  // follows. `color_family` with "scheme-x" would read the same as this one with "x".
  color_scheme_family,
  fill_family,
  fill_style_family,
  // The fixed part of "fill-blipFill-*" keeps its capital F, and the word comes after the second
  // dash.
  fill_blip_fill_family,
  // Here and in the next kind the `*` comes first, so the word leads: "*-gradFill" with "outline"
  // reads "outline-gradFill".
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
  // Not to be confused with `page_size_default` among the opening kinds: the texts are "page-size"
  // and "page-size-default".
  page_size,
  notes_size,
  slide_list,
  // The texts of this kind and the next are "notesMasterIdLst" and "handoutMasterIdLst", in camel
  // case unlike their neighbours.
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
  // A fixed kind whose text is "placeholder" alone, with no dash or word; `placeholder_family` is
  // the one that takes a word.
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
  // The assertion below the table counts up to this kind, so it has to stay last, or the assertion
  // must name the new last one. The kinds are stored in a byte, which has room for 256 of them.
  timing_media,
};

// A table, one row a kind.
constexpr auto names(Tag<LossKind>) {  // NOLINT(readability-function-size)
  using enum LossKind;
  // These texts reach `LossRecord::kind` by way of `LossCode::text`. Renaming an enumerator leaves
  // the records as they were, while changing its text changes what they hold. A text may hold one
  // `*` at most, since `text` replaces the first it finds and would leave a second as it is.
  return name_rows<LossKind>({
      {page_size_default, "page-size-default"},
      {title_unreadable, "title-unreadable"},
      {show_settings_unreadable, "show-settings-unreadable"},
      {notes_unreadable, "notes-unreadable"},
      {notes_master_unreadable, "notes-master-unreadable"},
      {handout_master_unreadable, "handout-master-unreadable"},
      {notes_header_footer_unreadable, "notes-header-footer-unreadable"},
      {slide_unresolved, "slide-unresolved"},
      {master_unresolved, "master-unresolved"},
      {layout_outside_package, "layout-outside-package"},
      {slide_without_layout, "slide-without-layout"},
      {sections, "sections"},
      {custom_show_slide, "custom-show-slide"},
      {color_map_default, "color-map-default"},
      {theme_slot_approximated, "theme-slot-approximated"},
      {background_slide, "background-slide"},
      {background_layout, "background-layout"},
      {background_family, "background-*"},
      {comment_part, "comment-part"},
      {comments_unreadable, "comments-unreadable"},
      {comment_authors_unreadable, "comment-authors-unreadable"},
      {comment_author, "comment-author"},
      {comment_anchor, "comment-anchor"},
      {comment_status, "comment-status"},
      {shape_without_geometry, "shape-without-geometry"},
      {picture_without_geometry, "picture-without-geometry"},
      {table_without_geometry, "table-without-geometry"},
      {group_without_geometry, "group-without-geometry"},
      {ink_without_geometry, "ink-without-geometry"},
      {opaque_without_geometry, "opaque-without-geometry"},
      {placeholder_without_geometry, "placeholder-without-geometry"},
      {placeholder_ambiguous, "placeholder-ambiguous"},
      {picture_ambiguous, "picture-ambiguous"},
      {placeholder_style_ambiguous, "placeholder-style-ambiguous"},
      {placeholder_family, "placeholder-*"},
      {shape_without_preset, "shape-without-preset"},
      {custom_geometry, "custom-geometry"},
      {alternate_content, "AlternateContent"},
      {content_part, "contentPart"},
      {flip, "flip"},
      {link_action, "link-action"},
      {picture_without_media, "picture-without-media"},
      {picture_linked, "picture-linked"},
      {picture_media_outside_package, "picture-media-outside-package"},
      {media_linked, "media-linked"},
      {picture_blip_effect, "picture-blip-effect"},
      {picture_fill_effect, "picture-fill-effect"},
      {picture_recolor_color, "picture-recolor-color"},
      {table_without_grid, "table-without-grid"},
      {table_merge, "table-merge"},
      {table_border, "table-border"},
      {table_rotation, "table-rotation"},
      {table_cell_alpha, "table-cell-alpha"},
      {table_style, "table-style"},
      {table_background_effect, "table-background-effect"},
      {table_style_without_id, "table-style-without-id"},
      {chart_3d_flat, "chart-3d-flat"},
      {chart_exploded_slice, "chart-exploded-slice"},
      {chart_smooth_line, "chart-smooth-line"},
      {chart_user_shapes, "chart-user-shapes"},
      {chart_too_large, "chart-too-large"},
      {smartart_drawing_missing, "smartart-drawing-missing"},
      {smartart_drawing_unreadable, "smartart-drawing-unreadable"},
      {ink_unreadable, "ink-unreadable"},
      {ink_traces, "ink-traces"},
      {ink_units, "ink-units"},
      {ink_points, "ink-points"},
      {ink_color, "ink-color"},
      {ink_width, "ink-width"},
      {ink_brush, "ink-brush"},
      {ink_channels, "ink-channels"},
      {ink_space, "ink-space"},
      {color_family, "color-*"},
      {color_scheme_family, "color-scheme-*"},
      {fill_family, "fill-*"},
      {fill_style_family, "fill-style-*"},
      {fill_blip_fill_family, "fill-blipFill-*"},
      {grad_fill_family, "*-gradFill"},
      {gradient_path_family, "*-gradient-path"},
      {outline, "outline"},
      {outline_style, "outline-style"},
      {line_style_family, "line-style-*"},
      {outline_dash, "outline-dash"},
      {effects, "effects"},
      {effect_color, "effect-color"},
      {shape_3d, "shape-3d"},
      {text_size_default, "text-size-default"},
      {text_color_default, "text-color-default"},
      {text_fontref, "text-fontref"},
      {text_outline_run, "text-outline-run"},
      {text_gradient_run, "text-gradient-run"},
      {text_effects_run, "text-effects-run"},
      {transition, "transition"},
      {transition_sound, "transition-sound"},
      {animation, "animation"},
      {animation_target, "animation-target"},
      {animation_subtype, "animation-subtype"},
      {animation_media_command, "animation-media-command"},
      {animation_path_preset, "animation-path-preset"},
      {animation_path_origin, "animation-path-origin"},
      {title, "title"},
      {page_size, "page-size"},
      {notes_size, "notes-size"},
      {slide_list, "slide-list"},
      {notes_master_id_lst, "notesMasterIdLst"},
      {handout_master_id_lst, "handoutMasterIdLst"},
      {page_master, "page-master"},
      {notes_header_footer, "notes-header-footer"},
      {color_slot, "color-slot"},
      {font, "font"},
      {theme_format_scheme, "theme-format-scheme"},
      {text_styles, "text-styles"},
      {masters, "masters"},
      {layouts, "layouts"},
      {placeholders, "placeholders"},
      {background, "background"},
      {background_style, "background-style"},
      {layout, "layout"},
      {slide_without_tree, "slide-without-tree"},
      {notes_body_missing, "notes-body-missing"},
      {ambiguous_id, "ambiguous-id"},
      {kind, "kind"},
      {placeholder, "placeholder"},
      {geometry, "geometry"},
      {group_geometry, "group-geometry"},
      {group_child_geometry, "group-child-geometry"},
      {group, "group"},
      {preset, "preset"},
      {fill, "fill"},
      {crop, "crop"},
      {picture_alpha, "picture-alpha"},
      {ink, "ink"},
      {aspect_lock, "aspect-lock"},
      {select_lock, "select-lock"},
      {link, "link"},
      {link_slide, "link-slide"},
      {character, "character"},
      {text_body, "text-body"},
      {text_style, "text-style"},
      {table, "table"},
      {table_cell_text, "table-cell-text"},
      {table_format, "table-format"},
      {opaque_origin, "opaque-origin"},
      {chart_layer, "chart-layer"},
      {opaque_relationship, "opaque-relationship"},
      {picture_media_missing, "picture-media-missing"},
      {picture_fill_media_missing, "picture-fill-media-missing"},
      {media_missing, "media-missing"},
      {caption_track_missing, "caption-track-missing"},
      {media, "media"},
      {media_replace, "media-replace"},
      {timing_media, "timing-media"},
  });
}
// The kinds count up from 0 without gaps, so the last one's value plus 1 is their number: 151 + 1
// for 152 rows. A kind put in the middle without a row, or a row dropped, stops the build. A kind
// added after `timing_media` without a row would pass unseen.
static_assert(names_of<LossKind>.size() == std::to_underlying(LossKind::timing_media) + 1);

// A kind, and for a family the word that stands for its `*`.
struct LossCode {
  LossKind kind;
  // Empty when the code was made from a kind alone. `text` reads it just for a kind whose name
  // holds a `*`.
  std::string word;

  // Being implicit, it lets a bare `LossKind` be passed wherever a `LossCode` is taken, as in the
  // functions of `LossReport`. A family passed this way has no word, so `background_family` would
  // read "background-".
  LossCode(LossKind kind) : kind(kind) {}  // NOLINT(google-explicit-constructor): most kinds are no family
  // Copies the word, so the view need not outlive the call. Nothing checks that the kind is a
  // family: for a fixed kind the word is kept and compared, but does not show in the text.
  LossCode(LossKind family, std::string_view word) : kind(family), word(word) {}

  // As records hold it, e.g. "placeholder-chart".
  std::string text() const {
    const std::string_view name = name_of(kind);
    const std::size_t star = name.find('*');
    // For "placeholder-*" the star is at 12, so the parts are "placeholder-", the word and an
    // empty rest. For "*-gradFill" it is at 0, and the part before the word is the empty one.
    return star == std::string_view::npos ? std::string(name)
                                          : concat({name.substr(0, star), word, name.substr(star + 1)});
  }

  // Compares the kind and the word, not the text. `background_slide` and `background_family` with
  // the word "slide" differ here, though both read "background-slide".
  bool operator==(const LossCode&) const = default;
};

// Holds its own copies of all three strings, so it stays valid after the things it names are gone.
// The kind is kept as text, not as a `LossCode`, so two codes that read alike give equal records
// when place and detail match as well.
struct LossRecord {
  std::string location;  // a part or a slide
  std::string kind;      // a stable kebab-case code, the text of a `LossCode`
  std::string name;      // a detail, often empty
  bool operator==(const LossRecord&) const = default;
};

// The one place where a code becomes a record's text. The braces fill the fields by position, so
// their order in `LossRecord` must stay location, kind, name: all three are strings, and a swap
// would still compile.
inline LossRecord loss_record(std::string_view location, const LossCode& code, std::string_view name = {}) {
  return {std::string(location), code.text(), std::string(name)};
}

// What one read lost, in the order of its walk.
struct LossReport {
  // Both lists grow only at the end and keep duplicates, so a loss met twice is recorded twice.
  // The order between an entry here and one in the other list is not kept.
  std::vector<LossRecord> skipped;       // nothing of these is in the deck
  std::vector<LossRecord> approximated;  // a default or a simpler form stands in for these

  // For a loss that leaves nothing behind. Choosing between this and `push_loss_record` is up to
  // the caller, as the kind does not settle which list a record belongs in.
  void push_dropped_record(std::string_view location, const LossCode& code, std::string_view name = {}) {
    skipped.push_back(loss_record(location, code, name));
  }
  // For a loss where something stands in. Despite the general name, it fills `approximated` alone.
  void push_loss_record(std::string_view location, const LossCode& code, std::string_view name = {}) {
    approximated.push_back(loss_record(location, code, name));
  }
  // Records a kind that an earlier record holds once more, at another place.
  void repeat_loss_record(std::string_view location, std::string_view recorded_kind, std::string_view name = {}) {
    // Takes the kind as text because that is all a record keeps. The new record goes to
    // `approximated` even if the earlier one is in `skipped`. Its strings are copied before the
    // vector grows, so `recorded_kind` may point into a record of this very list.
    approximated.push_back({std::string(location), std::string(recorded_kind), std::string(name)});
  }
};

}  // namespace korvelin
