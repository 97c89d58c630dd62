// The string literals of the tests, which between them spell every parameter of the protocol and every feature of VBA.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace korvelin::fuzz {

// Of every source file under that folder of tests/, in the order in which they are written.
std::vector<std::string> test_literals(std::string_view folder);

// The deck of the model's tests, in which every member is set.
json::Value full_deck();

}  // namespace korvelin::fuzz
