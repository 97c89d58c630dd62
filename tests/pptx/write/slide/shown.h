// What a slide shows, in a form that does not depend on where a file states it.
#pragma once

#include <map>
#include <string>

#include "json/value.h"

namespace korvelin::test {

// From the name of a member to its JSON text.
using Shown = std::map<std::string, std::string>;

// Theme slots are resolved, a text's style is folded into its characters, and ids and derived members are left out.
Shown shown(const json::Value& slide_or_element, const json::Value& theme);

}  // namespace korvelin::test
