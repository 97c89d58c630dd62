// How a slide enters the show, and when the show moves on.
#include "pptx/vocabulary/transitions.h"

#include <fmt/format.h>

#include "operations/format/handlers.h"
#include "support/number_text.h"

namespace korvelin {
namespace {

// One second short of a day.
constexpr std::uint32_t longest_time = 86'399'000;
// In milliseconds, and a limit for the duration only. The time after which a slide moves on may be
// 0.
constexpr std::uint32_t shortest_transition = 10;

// Checks in three steps, each with its own message: a number, a whole number, a number in range.
// With a least value of 10, 9 is refused, while 10 and 86399000 pass.
Result<std::uint32_t> millis_param(const Params& params, std::string_view key, std::uint32_t least) {
  const auto number = TRY(params[key].number().required(fmt::format("{} must be a number of milliseconds", key)));
  TRY(params[key].whole_number().required(fmt::format("{} must be a whole number of milliseconds", key)));
  // The range is tested before the cast, so a negative number or one beyond 32 bits is refused and
  // not wrapped.
  if (number >= least && number <= longest_time) return static_cast<std::uint32_t>(number);
  return refuse(Code::time_out_of_range,
                fmt::format("{} {} is outside {}..={}", key, decimal_text(number), least, longest_time));
}

// The edit gets a copy of the slide's transition, and the slide takes it over only when the edit
// succeeds. An edit may therefore refuse after it has set some fields, and nothing of it stays.
Result<Answer> edit_transition(Document& document, const Params& params, FunctionRef<Result<>(Transition&)> edit) {
  const auto index = TRY(find_slide(document, params["slideId"]));
  Transition transition = document.slide(index).transition;
  TRY(edit(transition));
  edit_slide(document, index, [&](Slide& slide) { slide.transition = transition; });
  return Answer("transition", std::move(transition));
}

// A spoke count comes only from a file and makes a wheel another effect, so choosing the same name again replaces it.
void choose_variant(Transition& transition, const pptx::TransitionVariant& variant, bool is_current) {
  // Choosing the current variant again keeps a duration that was set by hand: 2000 stays 2000.
  // Another variant brings its own duration, so the old one is lost.
  if (is_current && !transition.spokes) return;
  transition.kind = variant.kind;
  transition.option.reset();
  if (!variant.option.empty()) transition.option = variant.option;
  transition.duration = variant.duration;
  transition.spokes.reset();
}

bool is_sound_choice(std::string_view name) {
  return name == pptx::stop_previous_sound || pptx::is_builtin_transition_sound(name);
}

}  // namespace

Result<Answer> transition_set(Document& document, const Params& params) {
  return edit_transition(document, params, [&](Transition& transition) -> Result<> {
    const auto kind = from_name<TransitionKind>(params["kind"].string().value_or(""));
    const auto* variant = kind ? pptx::default_transition_variant(*kind) : nullptr;
    if (!variant) return refuse(Code::unknown_transition, "no transition " + js_string(params["kind"]));
    // Only the kind is compared, so naming the present kind again also keeps an option chosen
    // earlier and does not go back to the default one.
    choose_variant(transition, *variant, transition.kind == variant->kind);
    return {};
  });
}

Result<Answer> transition_options(Document& document, const Params& params) {
  return edit_transition(document, params, [&](Transition& transition) -> Result<> {
    const auto option = params["option"].string().where(not_empty);
    // The search is bound to the kind that the slide has now, so an option can be known on one
    // slide and refused on another.
    const auto* variant = option ? pptx::find_transition_variant(transition.kind, *option) : nullptr;
    if (!variant) {
      return refuse(Code::unknown_transition_option,
                    fmt::format("no option {} for {}", js_string(params["option"]), name_of(transition.kind)));
    }
    choose_variant(transition, *variant, transition.option == variant->option);
    return {};
  });
}

Result<Answer> transition_duration(Document& document, const Params& params) {
  return edit_transition(document, params, [&](Transition& transition) -> Result<> {
    transition.duration = TRY(millis_param(params, "duration", shortest_transition));
    return {};
  });
}

Result<Answer> transition_sound(Document& document, const Params& params) {
  return edit_transition(document, params, [&](Transition& transition) -> Result<> {
    const auto sound = params["sound"];
    TRY(sound.string()
            .where(is_sound_choice)
            .patch(transition.sound, "no sound " + js_string(sound), Code::unknown_sound));
    // Without loop the stored setting stays. A loop of the wrong type refuses the whole request,
    // and the sound taken just above goes with it.
    transition.sound_loop =
        TRY(params["loop"].boolean().or_default(transition.sound_loop, "loop must be true or false"));
    return {};
  });
}

Result<Answer> slide_advance(Document& document, const Params& params) {
  return edit_transition(document, params, [&](Transition& transition) -> Result<> {
    transition.advance_on_click =
        TRY(params["onClick"].boolean().or_default(transition.advance_on_click, "onClick must be true or false"));
    // Null clears the time, a number replaces it, and a parameter left out keeps it.
    if (params["after"].is_null()) transition.advance_after.reset();
    if (params["after"].given()) transition.advance_after = TRY(millis_param(params, "after", 0));
    return {};
  });
}

Result<Answer> transition_apply_all(Document& document, const Params& params) {
  const auto source = TRY(find_slide(document, params["slideId"]));
  // A copy, since it is still needed for the answer after edit_slides has replaced the deck.
  const Transition transition = document.slide(source).transition;
  edit_slides(document, [&](Slide& slide, std::size_t) { slide.transition = transition; });
  // Lists all slides of the deck, the source and those that already had this transition included,
  // where the answer of edit_slides would list only the changed ones.
  return Answer("transition", transition).with("slideIds", ids_of(document.deck().slides));
}

}  // namespace korvelin
