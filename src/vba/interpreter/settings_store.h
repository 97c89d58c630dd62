// The in-memory table behind GetSetting and SaveSetting. No system registry is ever touched.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvelin::vba {

struct SettingPath {
  std::string application;
  std::string section;
  std::string key;

  auto operator<=>(const SettingPath&) const = default;
};

struct Setting {
  std::string key;  // As last written.
  std::string value;
};

struct SettingChange {
  SettingPath path;
  std::optional<std::string> value;  // None for a deletion.
};

struct SettingsStore {
  std::map<SettingPath, Setting> entries{};  // By the path in Unicode lower case.
  std::vector<SettingChange> journal{};
};

}  // namespace korvelin::vba
