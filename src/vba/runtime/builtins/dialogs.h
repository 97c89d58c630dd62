// The arguments of MsgBox and InputBox, in the form a host is asked to show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

struct MsgBoxRequest {
  std::string prompt{};
  std::int32_t buttons = 0;
  std::optional<std::string> title{};
};

struct InputBoxRequest {
  std::string prompt{};
  std::string title{};
  std::optional<std::string> default_text{};
};

Fallible<MsgBoxRequest> msgbox_arguments(Arguments arguments, const RunLocale& locale);
Fallible<InputBoxRequest> inputbox_arguments(Arguments arguments, const RunLocale& locale);

}  // namespace korvelin::vba
