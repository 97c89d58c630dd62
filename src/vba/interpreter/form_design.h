// What an embedding may tell a run about the look of a UserForm.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvelin::vba {

// The ClsidCacheIndex that a stored form gives the class of each control; other values occur too.
enum class ControlType : std::uint16_t {
  frame = 14,
  command_button = 17,
  label = 21,
  text_box = 23,
  list_box = 24,
  combo_box = 25,
  check_box = 26,
};

struct ControlLayout {
  std::string name;
  ControlType type{};
  std::optional<std::string> caption{};
  std::string text{};  // Of a CheckBox, its value.
  std::string tip_text{};
  std::string tag{};
  std::string parent{};  // The containing control; empty for the form itself.
  bool visible = true;
  bool enabled = true;
};

struct FormLayout {
  std::vector<ControlLayout> controls{};
  std::optional<std::string> caption{};
  std::optional<double> width{};
  std::optional<double> height{};
  std::optional<std::int32_t> start_up_position{};
  std::string font_name = "Tahoma";
  double font_size = 8.25;
  std::string tag{};
};

struct FormDesign {
  std::string module;
  std::vector<std::string> control_names{};  // Only these names are controls, with a layout or without.
  std::optional<FormLayout> layout{};
};

}  // namespace korvelin::vba
