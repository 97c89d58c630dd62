// The module-level constants of a run, and the expressions that are evaluated from them without running any code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vba/interpreter/program/program.h"

namespace korvelin::vba {

class Constants {
 public:
  // A constant that cannot be evaluated is left out, and one that does not fit its type stays as it is.
  Constants(const Program& program, const RunLocale& locale);

  const Variant* find(std::uint32_t module, const std::string& key) const;
  // Null when no module has one; holds none when two modules give it different values.
  const std::optional<Variant>* find_public(const std::string& key) const;

  // For parameter defaults and array bounds, where `Module.Name` means `Name`. None when it is no constant.
  std::optional<Variant> evaluate(const ConstExpr& expression, std::uint32_t module) const {
    return evaluate(expression, module, Qualifiers::dropped);
  }

 private:
  enum class Qualifiers : std::uint8_t { kept, dropped };

  std::optional<Variant> evaluate(const ConstExpr& expression, std::uint32_t module, Qualifiers qualifiers) const;
  std::optional<Variant> value_of(const std::string& key, std::uint32_t module) const;
  void define(const ConstDecl& constant, std::uint32_t module, Variant value);

  const Program& program_;
  const RunLocale& locale_;
  std::vector<std::unordered_map<std::string, Variant>> by_module_;
  std::unordered_map<std::string, std::optional<Variant>> public_;
};

}  // namespace korvelin::vba
