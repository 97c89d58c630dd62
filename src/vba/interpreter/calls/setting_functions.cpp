#include "vba/interpreter/calls/setting_functions.h"

#include <ranges>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/names.h"
#include "support/unicode.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {
namespace {

using Texts = std::span<const std::string>;

// The first `depth` texts name an application, a section and a key.
SettingPath lower_case_path(Texts texts, std::size_t depth) {
  const auto part = [&](std::size_t index) { return index < depth ? to_lowercase(texts[index]) : std::string(); };
  return {part(0), part(1), part(2)};
}

auto entries_under(SettingsStore& store, Texts texts, std::size_t depth) {
  const auto prefix = lower_case_path(texts, depth);
  const auto is_under = [&](const SettingPath& path) {
    return path.application == prefix.application && (depth < 2 || path.section == prefix.section) &&
           (depth < 3 || path.key == prefix.key);
  };
  const auto first = store.entries.lower_bound(prefix);
  auto last = first;
  while (last != store.entries.end() && is_under(last->first)) ++last;
  return std::ranges::subrange(first, last);
}

Fallible<Variant> get_setting(Interpreter& interpreter, Texts texts) {
  const auto entry = entries_under(*interpreter.settings_store, texts, 3);
  if (!entry.empty()) return Variant::string(entry.front().second.value);
  return Variant::string(texts.size() > 3 ? texts[3] : std::string());
}

Fallible<Variant> save_setting(Interpreter& interpreter, Texts texts) {
  // The table, the journal and a later deletion each keep a copy.
  constexpr std::size_t copies = 3;
  const auto bytes =
      copies * (sizeof(SettingChange) + texts[0].size() + texts[1].size() + texts[2].size() + texts[3].size());
  TRY(spend_memory(bytes));
  auto& store = *interpreter.settings_store;
  store.entries[lower_case_path(texts, 3)] = {texts[2], texts[3]};
  store.journal.push_back({{texts[0], texts[1], texts[2]}, texts[3]});
  return Variant();
}

Fallible<Variant> delete_setting(Interpreter& interpreter, Texts texts) {
  auto& store = *interpreter.settings_store;
  const auto entries = entries_under(store, texts, texts.size());
  for (const auto& entry : entries) store.journal.push_back({entry.first, std::nullopt});
  store.entries.erase(entries.begin(), entries.end());
  return Variant();
}

Fallible<Variant> get_all_settings(Interpreter& interpreter, Texts texts) {
  const auto entries = entries_under(*interpreter.settings_store, texts, 2);
  std::vector<Variant> cells;
  for (const auto& entry : entries) cells.push_back(Variant::string(entry.second.key));
  for (const auto& entry : entries) cells.push_back(Variant::string(entry.second.value));
  if (cells.empty()) return Variant();
  const auto last_row = static_cast<std::int32_t>(cells.size() / 2) - 1;
  return array_from_values(ElementKind::variant, {{0, last_row}, {0, 1}}, std::move(cells));
}

struct SettingFunction {
  Special name;
  std::size_t least_arguments;
  std::string_view expected;
  Fallible<Variant> (*body)(Interpreter&, Texts);
};

constexpr SettingFunction setting_functions[] = {
    {Special::get_setting, 3, "3 or 4", get_setting},
    {Special::save_setting, 4, "4", save_setting},
    {Special::delete_setting, 1, "1 to 3", delete_setting},
    {Special::get_all_settings, 2, "2", get_all_settings},
};

}  // namespace

Fallible<Variant> call_setting_function(Interpreter& interpreter, Special function, std::string_view spelling,
                                        Arguments arguments) {
  if (!interpreter.settings_store)
    return fail(RunFailure{RuntimeErrorKind::program_settings_pending, std::string(spelling)});
  std::vector<std::string> texts;
  for (const auto& argument : arguments) texts.push_back(TRY(argument.to_text(interpreter.locale())).utf8());
  const auto& row = *find_row(setting_functions, &SettingFunction::name, function);
  if (texts.size() < row.least_arguments) return fail(argument_count_failure(spelling, row.expected, texts.size()));
  return row.body(interpreter, texts);
}

}  // namespace korvelin::vba
