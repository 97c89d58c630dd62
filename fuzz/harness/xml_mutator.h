// Changes the markup of a part in ways that keep it well-formed.
#pragma once

#include <string>

#include "harness/requests/generator.h"
#include "xml/document.h"

namespace korvelin::fuzz {

// Makes a few changes: extreme attribute values and texts, and elements dropped, emptied, repeated, moved or nested.
// What is put in comes from `donor`, which may be the document itself.
std::string mutate_xml(const xml::Document& document, const xml::Document& donor, test::Dice& dice);

}  // namespace korvelin::fuzz
