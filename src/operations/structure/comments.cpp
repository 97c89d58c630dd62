// The comments on slides and their replies.
#include <fmt/format.h>

#include <algorithm>

#include "operations/checks/transform.h"
#include "operations/structure/handlers.h"
#include "support/ascii.h"
#include "support/list_edits.h"
#include "support/text.h"

namespace korvelin {
namespace {

constexpr int most_fraction_digits = 9;

// Positions, not ids: they hold only until a comment is added to or removed from the slide.
struct CommentRef {
  std::size_t slide = 0;
  std::size_t index = 0;
};

// Takes the pattern off the front of the text when it is there. A 9 stands for any digit.
bool take_pattern(std::string_view& text, std::string_view pattern) {
  const auto matches = [](char c, char wanted) { return wanted == '9' ? is_ascii_digit(c) : c == wanted; };
  // A text shorter than the pattern compares unequal, so the end is never overrun. On a mismatch
  // the text is left whole, which lets callers try one pattern after another.
  if (!std::ranges::equal(text.substr(0, pattern.size()), pattern, matches)) return false;
  text.remove_prefix(pattern.size());
  return true;
}

// The two digits at a place.
int number_at(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// A text of the shape below names a moment that exists, as the file's date and time must: no 30 February, no 24:00,
// no offset beyond 14 hours.
bool is_real_datetime(std::string_view text) {
  // February has 29 days here, and the leap test below takes the 29th away from common years: 2000
  // keeps it, 1900 does not.
  constexpr int month_days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int widest_offset_minutes = 14 * 60;
  const int year = number_at(text, 0) * 100 + number_at(text, 2), month = number_at(text, 5), day = number_at(text, 8);
  const bool is_leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  if (year == 0 || month < 1 || month > 12 || day < 1 || day > month_days[month - 1]) return false;
  if (month == 2 && day == 29 && !is_leap) return false;
  // The minutes end at index 16, so a colon there can only begin the seconds. One that belongs to
  // an offset comes later.
  const bool has_seconds = text.size() > 16 && text[16] == ':';
  if (number_at(text, 11) > 23 || number_at(text, 14) > 59 || (has_seconds && number_at(text, 17) > 59)) return false;
  // The search starts behind the minutes because the date has hyphens of its own.
  const auto zone = text.find_first_of("+-", 16);
  if (zone == text.npos) return true;
  const int hours = number_at(text, zone + 1), minutes = number_at(text, zone + 4);
  // The hours need no limit of their own: +14:00 makes 840 minutes and passes, +14:01 makes 841
  // and does not.
  return minutes <= 59 && hours * 60 + minutes <= widest_offset_minutes;
}

constexpr std::string_view to_the_minute = "9999-99-99T99:99";

// Checks the shape first and the numbers second, since `is_real_datetime` reads fixed places and
// relies on digits being there. `whole` keeps the text that the patterns eat away.
bool is_iso_datetime(std::string_view text) {
  const std::string_view whole = text;
  if (!take_pattern(text, to_the_minute)) return false;
  // The seconds are taken even if no fraction follows, and a fraction without seconds is left over
  // and refused.
  if (take_pattern(text, ":99") && take_pattern(text, ".9")) {
    // The first digit went with the point, so eight more may follow. A tenth stays in the text and
    // fails the test for emptiness.
    for (int digits = 1; digits < most_fraction_digits; ++digits) take_pattern(text, "9");
  }
  // The zone is optional, and at most one is taken.
  for (const std::string_view zone : {"Z", "+99:99", "-99:99"}) {
    if (take_pattern(text, zone)) break;
  }
  return text.empty() && is_real_datetime(whole);
}

// The file's xsd:dateTime has seconds, which a request may leave out; the model holds what the file will.
std::string with_seconds(std::string_view datetime) {
  const std::size_t minutes_end = to_the_minute.size();
  if (datetime.size() > minutes_end && datetime[minutes_end] == ':') return std::string(datetime);
  return concat({datetime.substr(0, minutes_end), ":00", datetime.substr(minutes_end)});
}

// Trimming serves only the test: the text comes back with its outer spaces, as a view into the
// request.
Result<std::string_view> read_words(const Params& params, std::string_view key) {
  return params[key]
      .string()
      .where([](std::string_view text) { return !trim(text).empty(); })
      .required(fmt::format("{} must be a non-empty string", key));
}

// Builds what a comment and a reply have in common. The id is drawn before the parameters are
// checked, which the handler's transaction allows for.
Result<CommentReply> new_post(Document& document, const Params& params) {
  CommentReply post{.id = document.new_id(IdKind::comment)};
  post.text = TRY(read_words(params, "text"));
  post.author = TRY(read_words(params, "author"));
  post.created = with_seconds(
      TRY(params["created"].string().where(is_iso_datetime).required("created must be an ISO 8601 date and time")));
  return post;
}

// Whole numbers in any spelling will do, so 100.0 is as good as 100. Anything missing, fractional
// or out of range is refused with the same message.
Result<SlidePoint> parse_comment_position(Param position) {
  if (!position.object()) return refuse(Code::invalid_params, "position must be an object");
  const auto x = position["x"].whole_number(lowest_coordinate, highest_coordinate);
  const auto y = position["y"].whole_number(lowest_coordinate, highest_coordinate);
  if (!x || !y) return refuse(Code::invalid_params, "position x and y must be whole EMU");
  return SlidePoint{*x, *y};
}

// The slide is looked up first, so a bad slide id is reported as such and not as a missing
// comment.
Result<CommentRef> find_comment(const Document& document, const Params& params) {
  const std::size_t slide = TRY(find_slide(document, params["slideId"]));
  const auto index = index_named(document.slide(slide).comments, params["commentId"]);
  if (!index) return refuse(Code::comment_not_found, "no comment " + js_string(params["commentId"]));
  return CommentRef{slide, *index};
}

// None when the request names no reply.
Result<std::optional<std::size_t>> find_reply(const Document& document, CommentRef target, Param id) {
  const Comment& comment = document.slide(target.slide).comments[target.index];
  const auto index = index_named(comment.replies, id);
  // Only a missing id means "the comment itself". An id that is null or unknown is refused, so
  // that a bad reply id can never make `comment_edit` or `comment_delete` act on the whole
  // comment.
  if (index || !id.present()) return index;
  return refuse(Code::comment_not_found, fmt::format("no reply {} in comment {}", js_string(id), comment.id));
}

// `edit` must leave the slide's list of comments in place, because the answer is read back at the
// same position after the commit.
Answer edit_comment(Document& document, CommentRef target, FunctionRef<void(Comment&)> edit, Commit when) {
  edit_slide(document, target.slide, [&](Slide& slide) { edit(slide.comments[target.index]); }, when);
  return Answer("comment", document.slide(target.slide).comments[target.index]);
}

}  // namespace

Result<Answer> comment_add(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  Comment comment{TRY(new_post(document, params))};
  // Presence decides here, not value: a null "elementId" still counts as an anchor to an element,
  // and a null "position" is refused as no object. With neither, the comment sits at the default
  // point.
  if (!params["elementId"].present()) {
    comment.position = params["position"].present() ? TRY(parse_comment_position(params["position"])) : SlidePoint{};
  } else if (params["position"].present()) {
    return refuse(Code::invalid_params, "a comment is anchored to an element or to a point, not both");
  } else {
    // The element must be on the same slide, which is why the lookup is given `index`.
    comment.element_id = TRY(find_element(document, index, params["elementId"]))->id;
  }
  // The comment is copied into the slide because the answer below still needs it.
  edit_slide(document, index, [&](Slide& slide) { slide.comments.push_back(comment); });
  return Answer("comment", std::move(comment));
}

Result<Answer> comment_reply(Document& document, const Params& params) {
  const CommentRef target = TRY(find_comment(document, params));
  const CommentReply reply = TRY(new_post(document, params));
  return edit_comment(document, target, [&](Comment& comment) { comment.replies.push_back(reply); }, Commit::always);
}

Result<Answer> comment_edit(Document& document, const Params& params) {
  const CommentRef target = TRY(find_comment(document, params));
  const std::string_view text = TRY(read_words(params, "text"));
  const auto reply = TRY(find_reply(document, target, params["replyId"]));
  // Replaces the text alone, of the reply if one was named, else of the comment. The author and
  // the time of writing stay.
  const auto edit = [&](Comment& comment) { (reply ? comment.replies[*reply].text : comment.text) = text; };
  // Sending the same text again is still an undo step and a revision.
  return edit_comment(document, target, edit, Commit::always);
}

// With a "replyId" only that reply goes; without one the comment goes, and its replies with it.
// The answer is the list of comments left on the slide, which may be empty.
Result<Answer> comment_delete(Document& document, const Params& params) {
  const CommentRef target = TRY(find_comment(document, params));
  const auto reply = TRY(find_reply(document, target, params["replyId"]));
  edit_slide(document, target.slide, [&](Slide& slide) {
    if (reply) {
      take_item(slide.comments[target.index].replies, *reply);
    } else {
      take_item(slide.comments, target.index);
    }
  });
  return Answer("comments", document.slide(target.slide).comments);
}

Result<Answer> comment_resolve(Document& document, const Params& params) {
  const CommentRef target = TRY(find_comment(document, params));
  const bool resolved = TRY(params["resolved"].boolean().required("resolved must be a boolean"));
  // Setting the state that the comment already has makes no undo step, unlike an edit of its text.
  return edit_comment(document, target, [&](Comment& comment) { comment.resolved = resolved; }, Commit::if_changed);
}

// A missing "slideId" clears the whole deck in one undo step, while one that is present must name
// a slide. Either way the answer lists the slides that changed, so those without comments are not
// in it.
Result<Answer> comments_clear(Document& document, const Params& params) {
  const auto clear = [](Slide& slide, std::size_t) { slide.comments.clear(); };
  if (!params["slideId"].present()) return edit_slides(document, clear);
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  return edit_slides(document, {index}, clear);
}

}  // namespace korvelin
