// What one read may spend. A small package can declare huge grids and refer to one part thousands of times, so
// the size of the package alone bounds neither time nor memory.
#pragma once

#include <cstddef>
#include <string_view>

#include "support/limits.h"
#include "support/utf.h"

namespace korvelin::pptx {

class Allowance {
 public:
  explicit Allowance(std::size_t bytes) : left_(bytes) {}

  // Room for `count` items of `size` bytes, for all of them or for none.
  bool take(std::size_t count, std::size_t size = 1) {
    if (count > left_ / size) {
      refused_ = true;
      return false;
    }
    left_ -= count * size;
    return true;
  }

  bool has_refused() const { return refused_; }

 private:
  std::size_t left_;
  bool refused_ = false;
};

struct ReadBudget {
  // Running out of one of these ends the read.
  Allowance page_markup{limits::inflated_package_bytes};
  Allowance content{384 * limits::mebibyte};  // the memory of slides, elements and their text

  // Running out of one of these loses only the notes, chart, diagram, ink or table that asked.
  Allowance embedded_markup{256 * limits::mebibyte};
  Allowance chart_data{64 * limits::mebibyte};
  Allowance table_cells{128 * limits::mebibyte};
};

// A name as the detail of loss records, cut short because every one of them repeats it.
inline std::string_view loss_detail(std::string_view name) {
  constexpr std::size_t max_detail_bytes = 1024;
  std::size_t length = max_detail_bytes;
  while (length < name.size() && is_continuation_byte(name[length])) ++length;
  return name.substr(0, length);
}

}  // namespace korvelin::pptx
