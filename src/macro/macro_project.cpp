/*
 * Finds the VBA project of a package by following relationships, and compiles it in stages on
 * demand. discover_vba_project() reads and hashes the part, macros() and refuses_to_compile() set
 * off the compilation, and program() links the result. Linking moves the compiled modules out of
 * Compilation and into the program, so a later query has to look for them there.
 */
#include "macro/macro_project.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "support/hash.h"
#include "support/text.h"
#include "vba/interpreter/program/program.h"
#include "vba/ir/compile.h"
#include "vba/runtime/library/catalogue.h"

namespace korvelin::macro {
namespace {

constexpr std::string_view host_library = "PowerPoint";
// How error texts call the part, whatever its name.
constexpr std::string_view source_name = "ppt/vbaProject.bin";

std::vector<std::string> list_macros(const std::vector<vba::CompiledModule>& modules) {
  std::vector<std::string> names;
  for (const vba::CompiledModule& module : modules) {
    if (module.kind != vba::ModuleKind::standard) continue;
    for (const vba::Procedure& procedure : module.ir.procedures) {
      // In a standard module Module1, Sub Main() is listed as "Module1.Main", while a Sub that
      // takes a parameter is left out.
      if (procedure.kind == vba::ProcedureKind::sub && procedure.parameters.empty()) {
        names.push_back(concat({module.name, ".", procedure.name}));
      }
    }
  }
  return names;
}

// Only the first relationship of the type counts, even when it leads to no part.
std::optional<std::string> first_target(const opc::Package& package, std::string_view source, std::string_view suffix) {
  // A deck's presentation part relates every slide; only the first relationship of the type is resolved.
  auto target = TRY_OPTIONAL(package.first_target(source, suffix).value_or(std::nullopt));
  if (target.kind != opc::RelationshipTarget::Kind::part) return std::nullopt;
  return std::move(target.text);
}

}  // namespace

struct MacroProject::Compilation {
  std::vector<vba::CompiledModule> modules;  // Until the program takes them over.
  std::vector<std::string> macros;
  std::optional<vba::Program> program;
};

MacroProject::MacroProject(std::string sha256, vba::VbaProject contents)
    : sha256_(std::move(sha256)), contents_(std::move(contents)) {}

// Defined here, where Compilation is a complete type, as unique_ptr needs in order to delete it.
MacroProject::~MacroProject() = default;

MacroProject::Compilation& MacroProject::compilation() {
  if (!compilation_) {
    std::vector<vba::ModuleSource> sources;
    for (const auto& [name, source, kind] : modules()) sources.push_back({name, source, kind});
    compilation_ = std::make_unique<Compilation>();
    compilation_->modules = vba::compile_project(sources);
    // Listed while the modules are still here, as program() moves them away later.
    compilation_->macros = list_macros(compilation_->modules);
  }
  // Once made, the object stays in place for the life of the project, so references from macros()
  // and program() remain valid.
  return *compilation_;
}

const std::vector<std::string>& MacroProject::macros() { return compilation().macros; }

bool MacroProject::refuses_to_compile() {
  const Compilation& compiled = compilation();
  // After linking, compiled.modules has been moved from and can no longer tell of a refusal, so
  // the program's modules are asked instead.
  const auto& modules = compiled.program ? compiled.program->compiled() : compiled.modules;
  return std::ranges::any_of(modules, [](const vba::CompiledModule& module) { return module.ir.refused; });
}

const vba::Program& MacroProject::program() {
  Compilation& compiled = compilation();
  if (!compiled.program) {
    compiled.program.emplace(std::move(compiled.modules), vba::load_library_types(host_library, contents_.references));
  }
  return *compiled.program;
}

VbaProjectState discover_vba_project(const opc::Package& package) {
  const auto main_part = first_target(package, "/", "/officeDocument");
  const auto part = main_part ? first_target(package, *main_part, "/vbaProject") : std::nullopt;
  // Null is a success: having no project is an ordinary answer, while a part that cannot be read
  // gives an error text below.
  if (!part) return nullptr;
  const auto bytes = package.get(*part);
  if (!bytes) return fail(bytes.error().display());
  auto contents = vba::read_vba_project(bytes->view(), source_name);
  if (!contents) return fail(contents.error().display());
  // Hashes the same bytes that were parsed, so the digest that a grant quotes stands for the
  // project that will run.
  return std::make_shared<MacroProject>(sha256_hex(bytes->view()), std::move(*contents));
}

}  // namespace korvelin::macro
