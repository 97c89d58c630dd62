// A VBScript pattern, rewritten for RE2. What RE2 would match differently is refused rather than approximated.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vba/runtime/run_error.h"

namespace re2 {
class RE2;
}

namespace korvelin::vba {

struct PatternSource {
  std::string text{};
  bool ignore_case = false;
  bool multi_line = false;

  bool operator==(const PatternSource&) const = default;
};

// What the engine may take for one pattern, its search caches included.
inline constexpr std::size_t pattern_memory = std::size_t{4} << 20;

class CompiledPattern {
 public:
  static Fallible<std::shared_ptr<const CompiledPattern>> compile(const PatternSource& source);
  ~CompiledPattern();

  const PatternSource& source() const { return source_; }

  // Some refusals depend on the subject, and they come before the engine's own verdict on the pattern.
  Fallible<const re2::RE2*> engine_for(std::string_view subject) const;

 private:
  CompiledPattern() = default;

  PatternSource source_;
  bool uses_word_boundary_ = false;
  std::unique_ptr<re2::RE2> engine_;
};

}  // namespace korvelin::vba
