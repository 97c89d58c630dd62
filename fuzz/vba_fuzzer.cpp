// Compiles any text as a VBA project and runs its macros. A form feed begins the next module.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "support/text.h"
#include "support/utf.h"
#include "vba/interpreter/run.h"
#include "vba/ir/compile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvelin;
  using namespace korvelin::vba;

  constexpr ModuleSource roles[] = {
      {"Module1", "", ModuleKind::standard}, {"Class1", "", ModuleKind::class_module}, {"Form1", "", ModuleKind::form}};
  const auto text = utf8_lossy({reinterpret_cast<const char*>(data), size});
  std::vector<ModuleSource> sources;
  for (const auto piece : split(text, '\f')) {
    if (sources.size() == std::size(roles)) break;
    sources.push_back({roles[sources.size()].name, piece, roles[sources.size()].kind});
  }

  const Program program(compile_project(sources), load_library_types("PowerPoint", {}));
  const RunSettings settings{.settings_store = SettingsStore{}, .instruction_budget = 2000, .memory_allowance = 1 << 20};
  for (const auto& procedure : program.compiled().front().ir.procedures) {
    run_macro(program, {"Module1", procedure.name}, settings, nullptr);
  }
  return 0;
}
