// The one list of what does not come back from a file as it went in, although the save reports nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "harness/round_trip/differences.h"
#include "json/value.h"

namespace korvelin::test {

// Whether a snapshot is read with the allowances that the random round trips make for what a file inherits: a
// diagram's text keeps the centring of its drawing, an instant effect needs no duration, the alpha of a page's
// background needs a background of its own and a gradient outline a colour. An exact reading keeps all of them, since
// the host draws what the snapshot says.
enum class Reading : std::uint8_t { lenient, exact };

// The snapshot with one spelling for the things that have several, and without those that a file has no place for.
json::Value shown(const json::Value& deck, Reading reading = Reading::lenient);

// The differences that remain because a file goes on inheriting where a snapshot holds plain values.
class FormatLimits {
 public:
  FormatLimits(const json::Value& first, const json::Value& edited) : first_(first), edited_(edited) {}

  bool explain(const Difference& difference) const;

 private:
  bool follows_new_theme(const Difference& it) const;
  bool comes_from_layout(const Difference& it) const;
  bool comes_from_shape_style(const Difference& it) const;
  bool is_loose_comment(const Difference& it) const;
  bool is_height_of_flat_rows(const Difference& it) const;

  const json::Value& first_;
  const json::Value& edited_;
  mutable std::optional<std::string> first_text_;
};

}  // namespace korvelin::test
