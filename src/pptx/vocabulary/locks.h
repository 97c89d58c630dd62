// The lock attributes of drawing elements, and which of them together make an element unselectable.
#pragma once

#include <span>
#include <string_view>

namespace korvelin::pptx {

// Every lock attribute, in the order in which they are written.
std::span<const std::string_view> known_lock_names();

struct LockNames {
  std::string_view element;                        // sp
  std::string_view drawing_properties;             // cNvSpPr, in namespace p
  std::string_view locks;                          // spLocks, in namespace a
  std::span<const std::string_view> select_locks;  // all of these set stand for the select lock
};

// By the local name of a drawing element; null for a kind that has no locks.
const LockNames* lock_names_for(std::string_view element);

}  // namespace korvelin::pptx
