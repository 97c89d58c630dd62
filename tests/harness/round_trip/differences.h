// Where two snapshots of one deck differ.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace korvelin::test {

struct Difference {
  std::string page;                     // Empty for a member of the deck.
  std::string element;                  // Empty for a member of the page.
  std::string path;                     // Such as ".rows[2].cells[0].fill".
  const json::Value* holder = nullptr;  // What has the edited value as a member.
  json::Value edited = {};
  json::Value reopened = {};

  // Whether the path holds any of the words, which blanks separate.
  bool touches(std::string_view words) const;
};

// Of two results of `shown`. A file numbers its parts and shapes as it must, so ids count only as references.
std::vector<Difference> differences(const json::Value& edited, json::Value reopened);

}  // namespace korvelin::test
