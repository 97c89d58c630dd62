// GetSetting, SaveSetting, DeleteSetting and GetAllSettings, on the run's own settings store.
#pragma once

#include <string_view>

#include "vba/interpreter/state/interpreter.h"

namespace korvelin::vba {

Fallible<Variant> call_setting_function(Interpreter& interpreter, Special function, std::string_view spelling,
                                        Arguments arguments);

}  // namespace korvelin::vba
