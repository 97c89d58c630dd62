// The application that macros talk to: it answers from the deck and turns their changes into operations.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "macro/object_model.h"

namespace korvelin::macro {

class SlideHost final : public vba::RuntimeHost {
 public:
  explicit SlideHost(WorkingDeck& deck) : deck_(deck) {}

  vba::HostAnswer<vba::Variant> get_property(vba::PathView path) override;
  vba::HostAnswer<void> let_property(vba::PathView path, const vba::Variant& value, bool is_set) override;
  vba::HostAnswer<vba::Variant> object_default_value(const vba::Variant& object) override;
  // Nobody is asked: the prompt is kept, and the answer is the button that Enter would press.
  vba::HostAnswer<std::optional<vba::Variant>> msgbox(const vba::MsgBoxRequest& request) override;

  std::vector<std::string> take_messages() { return std::move(messages_); }

 private:
  vba::HostAnswer<ResolvedHostPath> resolve(vba::PathView path);
  vba::Variant handle_of(const HostObject& object);

  WorkingDeck& deck_;
  std::vector<HostObject> objects_;  // By handle.
  std::map<HostObject, std::uint64_t> handles_;
  std::vector<std::string> messages_;
};

}  // namespace korvelin::macro
