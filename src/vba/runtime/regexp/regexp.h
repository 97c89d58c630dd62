// The VBScript RegExp object and the objects that its searches return.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

// A RegExp, a MatchCollection, a Match or a SubMatches.
class RegExpObject : public Cell {
 public:
  // `name` is empty for the default member. Only a RegExp takes an `assigned` value; the others read regardless.
  virtual Fallible<Variant> member(std::string_view name, Arguments arguments, const Variant* assigned,
                                   const RunLocale& locale) = 0;
  // None for the objects that cannot be enumerated.
  virtual std::optional<std::vector<Variant>> for_each_items() const { return std::nullopt; }
  virtual std::string_view type_name() const = 0;
  virtual std::string describe() const = 0;
};

Variant regexp_new();

}  // namespace korvelin::vba
