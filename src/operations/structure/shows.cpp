// How the slide show runs, its custom shows, and the recommendation to open the file read-only.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>

#include "operations/structure/handlers.h"

namespace korvelin {
namespace {

// Sets how the show runs, replaces the list of custom shows, and sets the read-only
// recommendation. Each handler reads and checks its parameters before it edits the deck, so a
// refusal changes nothing. The settings may name a custom show by id, so the two operations depend
// on each other: one accepts only an id that the deck has, and the other drops the id when its
// show is gone. The settings name either a custom show or a range once one of them has been given,
// not both.
constexpr std::array<std::pair<std::string_view, bool ShowSettings::*>, 5> switches{{
    {"useTimings", &ShowSettings::use_timings},
    {"loop", &ShowSettings::loop},
    {"showNarration", &ShowSettings::show_narration},
    {"showAnimation", &ShowSettings::show_animation},
    {"showMediaControls", &ShowSettings::show_media_controls},
}};

// A file holds a show's id in 32 bits.
constexpr std::uint64_t largest_show_id = std::numeric_limits<std::uint32_t>::max();

// JSON text keeps the sign of -0 by reading it as a float, but its value is the whole number 0.
Reading<std::uint64_t> show_id(Param id) {
  const auto real = id.number();
  // Both zeros compare equal to 0, so the sign bit is what tells -0 apart; plain 0 takes the
  // integer reading below.
  if (real && *real == 0 && std::signbit(*real)) return {0, id.get()};
  return id.unsigned_integer();
}

bool has_custom_show(const Deck& deck, std::uint64_t id) { return find_row(*deck.custom_shows, &CustomShow::id, id); }

// A deck does not store the defaults.
void store_settings(Deck& deck, const ShowSettings& settings) {
  // Settings that come back to the defaults clear the stored value, which `show_settings` reads as
  // the defaults again.
  deck.show = settings == ShowSettings{} ? std::nullopt : std::optional(settings);
}

Result<ShowRange> read_range(Param range, std::size_t slide_count) {
  const std::string message = fmt::format("range must name slides 1…{} with from ≤ to", slide_count);
  const std::int64_t from = TRY(range["from"].whole_number(1).required(message));
  // The lower bound is `from`, which puts the range in order and also keeps `from` within the
  // deck. Of 5 slides, 2 to 5 is accepted and 4 to 3 refused; a deck without slides accepts no
  // range.
  const std::int64_t to = TRY(range["to"].whole_number(from, static_cast<std::int64_t>(slide_count)).required(message));
  return ShowRange{static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to)};
}

// Still without its id.
Result<CustomShow> read_show(const Document& document, Param show) {
  constexpr std::string_view bad_list = "slideIds must be an array of slide ids";
  CustomShow read;
  read.name = TRY(show["name"].string().where(not_empty).required("name must be a non-empty string"));
  // Only the existence of each slide matters here, so what `find_slide` gives is dropped. The
  // order of the list is kept, and so are repeated ids.
  for (const Param slide : TRY(show["slideIds"].list().required(bad_list))) {
    read.slide_ids.emplace_back(TRY(slide.string().required(bad_list)));
    TRY(find_slide(document, slide));
  }
  return read;
}

// Runs in two passes, because an id handed out early could clash with one that a later show names.
// The first pass collects and checks the named ids, the second gives free ones to the rest.
Result<std::vector<CustomShow>> read_shows(const Document& document, Param list) {
  const std::vector<Param> items = TRY(list.list().required("shows must be an array"));
  std::vector<CustomShow> shows;
  std::set<std::uint64_t> named_ids;
  for (const Param item : items) {
    const auto id = TRY(show_id(item["id"])
                            .where([](std::uint64_t number) { return number <= largest_show_id; })
                            .if_given("id must be a whole non-negative number"));
    if (id && !named_ids.insert(*id).second)
      return refuse(Code::invalid_params, fmt::format("show id {} named twice", *id));
    shows.push_back(TRY(read_show(document, item)));
  }
  std::uint64_t free_id = 0;
  // For shows with no id, 0, no id and 2, the named ids are 0 and 2, and the result is 1, 0, 3, 2.
  // `free_id` only grows, so no id is handed out twice.
  for (std::size_t index = 0; index < shows.size(); ++index) {
    while (named_ids.contains(free_id)) ++free_id;
    const auto id = show_id(items[index]["id"]);
    shows[index].id = id ? *id : free_id++;
  }
  return shows;
}

}  // namespace

Result<Answer> show_settings(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  ShowSettings settings = deck.show.value_or(ShowSettings{});
  // A switch that the request leaves out keeps its present value. A new switch needs a row in the
  // table and a larger array size there.
  for (const auto& [key, member] : switches) {
    settings.*member =
        TRY(params[key].boolean().or_default(settings.*member, fmt::format("{} must be true or false", key)));
  }
  TRY(params["customShow"].unsigned_integer().patch(settings.custom_show,
                                                    "customShow must be a custom show id or null"));
  // A custom show takes the place of a range. Null is not given, so it clears the show and leaves
  // the range as it was.
  if (params["customShow"].given()) {
    if (!has_custom_show(deck, *settings.custom_show)) {
      return refuse(Code::invalid_params, fmt::format("no custom show {}", *settings.custom_show));
    }
    settings.range.reset();
  }
  if (params["range"].is_null()) settings.range.reset();
  // Comes after the custom show, so if a request gives both, the range wins, though the show must
  // still exist.
  if (params["range"].given()) {
    settings.range = TRY(read_range(params["range"], deck.slides.size()));
    settings.custom_show.reset();
  }
  edit_deck(document, [&](Deck& edited) { store_settings(edited, settings); });
  return Answer("show", settings);
}

Result<Answer> custom_shows_set(Document& document, const Params& params) {
  std::vector<CustomShow> shows = TRY(read_shows(document, params["shows"]));
  edit_deck(document, [&](Deck& deck) {
    if (!replace_if_changed(deck.custom_shows, std::move(shows))) return;
    // The new list is already in place, so this looks for the id among the new shows. A show that
    // keeps its id stays selected.
    if (deck.show && deck.show->custom_show && !has_custom_show(deck, *deck.show->custom_show)) {
      ShowSettings settings = *deck.show;
      settings.custom_show.reset();
      // Dropping the id may leave nothing but defaults, which this then stores as no settings at
      // all.
      store_settings(deck, settings);
    }
  });
  return Answer("customShows", document.deck().custom_shows);
}

Result<Answer> document_protect(Document& document, const Params& params) {
  const bool recommended =
      TRY(params["readOnlyRecommended"].boolean().required("readOnlyRecommended must be true or false"));
  // False is stored as no value, while the answer still states it as a plain boolean.
  edit_deck(document,
            [&](Deck& deck) { deck.read_only_recommended = recommended ? std::optional(true) : std::nullopt; });
  return Answer("readOnlyRecommended", recommended);
}

}  // namespace korvelin
