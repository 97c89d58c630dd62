#include "harness/round_trip/silent_losses.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "harness/host.h"
#include "harness/round_trip/format_limits.h"
#include "json/writer.h"
#include "support/names.h"

namespace korvelin::test {
namespace {

using json::Value;

enum class Reach : std::uint8_t { named_element, page };

// What each kind of loss says may differ: the members with any of these words in their path.
struct Account {
  std::string_view kind;
  Reach reach;
  std::string_view members;
};

constexpr Account accounts[] = {
    {"ambiguous-id", Reach::page, "."},
    {"animation", Reach::page, ".animations"},
    {"animation-target", Reach::page, ".animations"},
    {"comment-anchor", Reach::page, ".comments"},
    {"geometry", Reach::named_element, ".transform .flip"},
    {"group", Reach::page, ".elements .groupId"},
    {"group-child-geometry", Reach::named_element, ".transform .flip .columns .height"},
    {"layouts", Reach::page, ".elements .background"},
    {"link", Reach::named_element, ".link"},
    {"link-slide", Reach::page, ".link .runs"},
    {"notes-body-missing", Reach::page, ".notes"},
    {"opaque-origin", Reach::page, ".elements"},
    {"chart-layer", Reach::named_element, ".combo"},
    {"page-size", Reach::page, ".pageSize"},
    {"select-lock", Reach::named_element, ".noSelect"},
    {"table-style", Reach::named_element, ".style"},
    {"text-body", Reach::named_element, ".text .runs .body"},
    {"text-style", Reach::named_element, ".runs"},
    {"transition", Reach::page, ".transition"},
    {"transition-sound", Reach::page, ".transition.sound"},
};

// A loss of the whole presentation is about members of the deck, which have no page.
constexpr std::string_view whole_presentation = "presentation";

bool accounts_for(const Value& loss, const Difference& difference) {
  const Account* account = find_row(accounts, &Account::kind, *loss["kind"].as_string());
  const std::string_view location = *loss["location"].as_string();
  if (!account || (location == whole_presentation ? "" : location) != difference.page) return false;
  if (account->reach == Reach::named_element && loss["name"] != difference.element) return false;
  return difference.touches(account->members);
}

// A snapshot shows the style of a text only in its characters, so the style of an empty one, which a file keeps for
// what is typed into it, shows nothing to judge a loss of it by.
bool shows(const Value& loss, const Value& deck) {
  if (loss["kind"] != "text-style") return true;
  for (const std::string_view list : {"masters", "layouts", "slides"}) {
    const Value& element = with_id(with_id(deck[list], loss["location"])["elements"], loss["name"]);
    if (element.is_object()) return element["text"] != "";
  }
  return true;
}

}  // namespace

bool reported(const Value& unsaved, const Difference& difference) {
  return std::ranges::any_of(unsaved.items(), [&](const Value& loss) { return accounts_for(loss, difference); });
}

std::vector<Value> unfounded(const Value& unsaved, const Value& edited, std::span<const Difference> differences) {
  std::vector<Value> losses;
  for (const Value& loss : unsaved.items()) {
    if (!find_row(accounts, &Account::kind, *loss["kind"].as_string()) || !shows(loss, edited)) continue;
    if (std::ranges::none_of(differences, [&](const Difference& it) { return accounts_for(loss, it); })) {
      losses.push_back(loss);
    }
  }
  return losses;
}

std::vector<std::string> silent_losses(const Value& first, const Value& edited, const Value& unsaved,
                                       const Value& reopened) {
  const Value wanted = shown(edited);
  const FormatLimits limits(first, edited);
  std::vector<std::string> lines;
  for (const Difference& it : differences(wanted, shown(reopened))) {
    if (reported(unsaved, it) || limits.explain(it)) continue;
    lines.push_back(fmt::format("{}{}: {} became {}", it.element.empty() ? it.page : it.element, it.path,
                                json::to_text(it.edited), json::to_text(it.reopened)));
  }
  if (!lines.empty()) lines.push_back("unsaved: " + json::to_text(unsaved));
  return lines;
}

}  // namespace korvelin::test
