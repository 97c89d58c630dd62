/*
 * Opens saved bytes in a second host and sets it against the session they came from, either by
 * listing where the two snapshots differ or by sending one request to both.
 */
#include "harness/round_trip/reopening.h"

#include <fmt/format.h>

#include "harness/round_trip/differences.h"
#include "harness/round_trip/format_limits.h"
#include "json/writer.h"

namespace korvelin::test {

std::vector<std::string> shown_differences(const json::Value& edited, const json::Value& reopened,
                                           std::string_view page) {
  std::vector<std::string> found;
  // Both sides go through the same exact reading, so a mere difference in spelling is not listed.
  for (const Difference& it : differences(shown(edited, Reading::exact), shown(reopened, Reading::exact))) {
    if (!page.empty() && it.page != page) continue;
    found.push_back(fmt::format("{}{}{}: {} became {}", it.page, it.element, it.path, json::to_text(it.edited),
                                json::to_text(it.reopened)));
  }
  return found;
}

std::vector<std::string> differences_on_reopening(Host& host, const Bytes& saved, std::string_view page) {
  return shown_differences(host.deck(), Host::with_package(saved).deck(), page);
}

Host reopened_after(Host& host, const Bytes& saved, std::string_view op, const json::Value& params) {
  Host reopened = Host::with_package(saved);
  // The caller's session takes the request too, so a later comparison must use its deck as it
  // stands after this call.
  for (Host* both : {&host, &reopened}) both->ok(op, params);
  return reopened;
}

}  // namespace korvelin::test
