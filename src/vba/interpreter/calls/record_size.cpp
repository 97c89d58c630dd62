#include "vba/interpreter/calls/record_size.h"

#include <unordered_map>

#include "support/saturating.h"

namespace korvelin::vba {
namespace {

using Kind = VariableType::Kind;
using Size = std::optional<std::int32_t>;

// A String of variable length counts as its pointer.
Size scalar_size(const VariableType& type) {
  if (type.is_named() && type.kind != Kind::currency) return std::nullopt;
  switch (type.kind) {
    case Kind::integer:
    case Kind::boolean:
      return 2;
    case Kind::long_integer:
    case Kind::single:
      return 4;
    case Kind::double_precision:
    case Kind::currency:
    case Kind::date:
    case Kind::string:
      return 8;
    case Kind::fixed_string:
      return saturating_cast<std::int32_t>(type.declared->length);
    default:
      return std::nullopt;
  }
}

class RecordMeasure {
 public:
  explicit RecordMeasure(const TypeRegistry& types) : types_(types) {}

  // Each type is measured once: a few nested types can have billions of fields between them.
  Size of_type(std::size_t index) {
    if (const auto known = sizes_.find(index); known != sizes_.end()) return known->second;
    const auto& record = types_.records()[index];
    std::int32_t total = 0;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      total = saturating_add(total, TRY_OPTIONAL(of_field(record.declaration->fields[i], record.fields[i])));
    }
    return sizes_[index] = total;
  }

 private:
  Size of_field(const FieldDecl& field, const VariableType& type) {
    if (!field.is_array) return type.kind == Kind::record ? of_type(type.record) : scalar_size(type);
    if (field.bounds.empty()) return std::nullopt;
    auto size = TRY_OPTIONAL(scalar_size(type));
    for (const auto& [lower, upper] : field.bounds) {
      size = saturating_mul(size, saturating_cast<std::int32_t>(saturating_add(saturating_sub(upper, lower), 1)));
    }
    return size;
  }

  const TypeRegistry& types_;
  std::unordered_map<std::size_t, std::int32_t> sizes_;
};

}  // namespace

Size record_size(const TypeRegistry& types, const VbaRecord& record) {
  return RecordMeasure(types).of_type(record.shape->type_index);
}

}  // namespace korvelin::vba
