// The JSON forms of slides, layouts and masters, and of what they hold beside elements.
#pragma once

#include "model/forms/paint.h"
#include "model/forms/vocabulary.h"
#include "model/page.h"

namespace korvelin {

// Lays out the JSON of a page from the parts up: transitions, motion paths, animations and
// comments come first, then the slide, layout and master records that hold them. The overloads
// only return descriptions and touch no data or shared state; the Tag type picks the one to use.
// Pages point to one another by id instead of nesting, from a slide's "layoutId" to a layout's
// "masterId" to a master's "themeId". A key that may be left out stands for the member's default,
// so changing a default also changes what stored JSON without that key means.
constexpr auto describe(Tag<Transition>) {
  using T = Transition;
  // The kind goes through TileNameForm, which turns down anything but a string before the enum's
  // own codec sees it. "option", "sound" and "advanceAfter" are nullable rows, whereas "spokes" is
  // dropped at its default.
  return record("Transition",
                required("kind", &T::kind).through<TileNameForm<TransitionKind>>(),
                nullable("option", &T::option),
                required("duration", &T::duration),
                nullable("sound", &T::sound),
                required("soundLoop", &T::sound_loop),
                required("advanceOnClick", &T::advance_on_click),
                nullable("advanceAfter", &T::advance_after),
                omit_default("spokes", &T::spokes));
}

constexpr auto describe(Tag<PathCommand>) {
  using T = PathCommand;
  // One struct serves all four commands, and "op" decides which members appear in the JSON. Move,
  // line and curve share x and y as their end point; curve adds x1, y1, x2 and y2, so it needs six
  // numbers where line needs two. Those three also refuse keys outside their rows, so a line that
  // carries "x1" is an error. Close has no rows: on writing, whatever the coordinates hold is left
  // out.
  return tagged_by<&T::op>(
      "PathCommand",
      "op",
      variant(PathOp::move,
              record("variant PathCommand::Move", required("x", &T::x), required("y", &T::y)).deny_unknown()),
      variant(PathOp::line,
              record("variant PathCommand::Line", required("x", &T::x), required("y", &T::y)).deny_unknown()),
      variant(PathOp::curve,
              record("variant PathCommand::Curve",
                     required("x1", &T::x1),
                     required("y1", &T::y1),
                     required("x2", &T::x2),
                     required("y2", &T::y2),
                     required("x", &T::x),
                     required("y", &T::y))
                  .deny_unknown()),
      variant(PathOp::close, record("variant PathCommand::Close")));
}

constexpr auto describe(Tag<SlideShare>) {
  using T = SlideShare;
  // The same two keys as SlidePoint, but a type of its own, so a change to one form does not reach
  // the other.
  return record("SlideShare", required("x", &T::x), required("y", &T::y));
}

constexpr auto describe(Tag<MotionPath>) {
  using T = MotionPath;
  // Only the commands must be given. The other six rows disappear at their defaults, so a plain
  // path is written as an object with "commands" alone.
  return record("MotionPath",
                required("commands", &T::commands),
                omit_default("editMode", &T::edit_mode),
                omit_default("angle", &T::angle),
                omit_default("pointTypes", &T::point_types),
                omit_default("center", &T::center),
                omit_default("accelerate", &T::accelerate),
                omit_default("decelerate", &T::decelerate));
}

constexpr auto describe(Tag<ParagraphRange>) {
  using T = ParagraphRange;
  return record("ParagraphRange", required("start", &T::start), required("end", &T::end));
}

constexpr auto describe(Tag<Animation>) {
  using T = Animation;
  // The element is named by "elementId", not nested. The last four rows belong to certain
  // animations only and are left out at their defaults; this form does not check that they suit
  // the effect.
  return record("Animation",
                required("id", &T::id),
                required("elementId", &T::element_id),
                required("effect", &T::effect),
                required("trigger", &T::trigger),
                required("duration", &T::duration),
                omit_default("direction", &T::direction),
                omit_default("paragraphs", &T::paragraphs),
                omit_default("motion", &T::motion),
                omit_default("triggeredBy", &T::triggered_by));
}

constexpr auto describe(Tag<CommentReply>) {
  using T = CommentReply;
  return record("CommentReply",
                required("id", &T::id),
                required("author", &T::author),
                required("created", &T::created),
                required("text", &T::text));
}

constexpr auto describe(Tag<Comment>) {
  using T = Comment;
  // The first four rows match those of CommentReply, and a change to one should be weighed against
  // the other. "replies" is required even when there are none, so an unanswered comment still
  // carries an empty list.
  return record("Comment",
                required("id", &T::id),
                required("author", &T::author),
                required("created", &T::created),
                required("text", &T::text),
                omit_default("elementId", &T::element_id),
                omit_default("position", &T::position),
                omit_default("resolved", &T::resolved),
                required("replies", &T::replies));
}

constexpr auto describe(Tag<Slide>) {
  using T = Slide;
  // "elements", "notes", "hidden" and "transition" must be present even on an empty slide, while
  // the background rows are left out at their defaults. The background rows are independent here:
  // nothing in this form stops a colour, a gradient and a picture from being given together.
  // "backgroundAlpha" exists on slides but not on layouts or masters.
  return record("Slide",
                omit_default("colorMap", &T::color_map),
                required("id", &T::id),
                required("layoutId", &T::layout_id),
                required("elements", &T::elements),
                required("notes", &T::notes),
                required("hidden", &T::hidden),
                required("transition", &T::transition),
                omit_default("background", &T::background),
                omit_default("backgroundTheme", &T::background_theme).object_only(),
                omit_default("backgroundGradient", &T::background_gradient),
                omit_default("backgroundAlpha", &T::background_alpha),
                omit_default("backgroundPicture", &T::background_picture),
                omit_default("animations", &T::animations),
                omit_default("comments", &T::comments),
                omit_default("hidesMasterShapes", &T::hides_master_shapes));
}

constexpr auto describe(Tag<Placeholder>) {
  using T = Placeholder;
  // "transform" and "fontSize" are nullable, but "align", "anchor" and "levels" are dropped at
  // their defaults, so the two groups show a missing value in different ways.
  return record("Placeholder",
                required("idx", &T::idx),
                required("kind", &T::kind),
                nullable("transform", &T::transform),
                nullable("fontSize", &T::font_size),
                omit_default("align", &T::align),
                omit_default("anchor", &T::anchor),
                omit_default("levels", &T::levels));
}

constexpr auto describe(Tag<Layout>) {
  using T = Layout;
  // Unlike a slide, a layout may leave out "elements", but its "placeholders" must be there.
  return record("Layout",
                omit_default("colorMap", &T::color_map),
                required("id", &T::id),
                required("name", &T::name),
                required("masterId", &T::master_id),
                omit_default("layoutType", &T::layout_type),
                required("placeholders", &T::placeholders),
                omit_default("background", &T::background),
                omit_default("backgroundTheme", &T::background_theme).object_only(),
                omit_default("backgroundGradient", &T::background_gradient),
                omit_default("backgroundPicture", &T::background_picture),
                omit_default("elements", &T::elements),
                omit_default("hidesMasterShapes", &T::hides_master_shapes));
}

constexpr auto describe(Tag<Master>) {
  using T = Master;
  // A master must give its "background", which slides and layouts may leave out. It has no
  // "hidesMasterShapes" row, and "backgroundStyle", "textStyles" and "preserve" are found on
  // masters alone.
  return record("Master",
                omit_default("colorMap", &T::color_map),
                required("id", &T::id),
                required("name", &T::name),
                required("themeId", &T::theme_id),
                required("background", &T::background),
                omit_default("backgroundTheme", &T::background_theme).object_only(),
                omit_default("backgroundGradient", &T::background_gradient),
                omit_default("backgroundPicture", &T::background_picture),
                omit_default("backgroundStyle", &T::background_style),
                required("placeholders", &T::placeholders),
                omit_default("textStyles", &T::text_styles),
                omit_default("elements", &T::elements),
                omit_default("preserve", &T::preserve));
}

}  // namespace korvelin
