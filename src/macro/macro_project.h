// The VBA project of an opened package.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "opc/package.h"
#include "vba/project/project.h"

namespace korvelin::vba {
class Program;
}

namespace korvelin::macro {

// Nothing is compiled until macros are listed, nor linked until one runs, and each happens once.
class MacroProject {
 public:
  MacroProject(std::string sha256, vba::VbaProject contents);
  ~MacroProject();

  // Of the project's part as the package holds it. A request to run a macro must quote it.
  const std::string& sha256() const { return sha256_; }
  const std::vector<vba::VbaModule>& modules() const { return contents_.modules; }
  const std::string& name() const { return contents_.name; }

  // "Module.Procedure" for every Sub without parameters in a standard module.
  const std::vector<std::string>& macros();
  // Whether a module was refused whole by the compiler, so that its macros cannot be listed.
  bool refuses_to_compile();
  const vba::Program& program();

 private:
  struct Compilation;

  Compilation& compilation();

  std::string sha256_;
  vba::VbaProject contents_;
  std::unique_ptr<Compilation> compilation_;
};

// A project, null when the package has none, or the reason why its part cannot be read.
using VbaProjectState = Result<std::shared_ptr<MacroProject>, std::string>;

// Only relationships lead to the project; the name of its part means nothing.
VbaProjectState discover_vba_project(const opc::Package& package);

}  // namespace korvelin::macro
