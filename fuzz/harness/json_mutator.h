// Changes the parameters of a request in ways that mostly keep their form.
#pragma once

#include <string_view>

#include "harness/requests/generator.h"
#include "json/value.h"

namespace korvelin::fuzz {

// Changes one value at any depth: to an extreme, or to what the tests have under the same key; or adds, drops or
// repeats a member. `key` is the one that the value stands under, and for parameters the name of their operation.
void mutate_json(json::Value& value, std::string_view key, test::Dice& dice);

}  // namespace korvelin::fuzz
