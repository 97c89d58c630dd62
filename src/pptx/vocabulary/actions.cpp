#include "pptx/vocabulary/actions.h"

namespace korvelin::pptx {
namespace {

struct ShowJump {
  std::string_view name;
  std::string_view action;
};

constexpr ShowJump show_jumps[] = {
    {"next", "ppaction://hlinkshowjump?jump=nextslide"},
    {"previous", "ppaction://hlinkshowjump?jump=previousslide"},
    {"first", "ppaction://hlinkshowjump?jump=firstslide"},
    {"last", "ppaction://hlinkshowjump?jump=lastslide"},
};

}  // namespace

std::optional<std::string_view> show_jump_action(std::string_view jump) {
  for (const auto& row : show_jumps) {
    if (row.name == jump) return row.action;
  }
  return std::nullopt;
}

std::optional<std::string_view> show_jump_name(std::string_view action) {
  for (const auto& row : show_jumps) {
    if (row.action == action) return row.name;
  }
  return std::nullopt;
}

}  // namespace korvelin::pptx
