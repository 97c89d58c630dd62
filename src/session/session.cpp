#include "session/session.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <utility>

namespace korvelin {
namespace {

// 128 unpredictable bits. Each thread keeps its device, since setting one up opens it again.
std::string random_hex_id() {
  thread_local std::random_device random;
  return fmt::format("doc-{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

bool macros_switched_on() {
  const char* value = std::getenv("DRAVENHOL_MACROS");
  return value && std::string_view(value) == "on";
}

void Session::adopt_new_deck(std::optional<SourcePackage> opened_from) {
  source = std::move(opened_from);
  document_key = random_hex_id();
  touch_index = {};
  text_history = TextHistory(document.deck());
}

}  // namespace korvelin
