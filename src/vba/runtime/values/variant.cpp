/*
 * Packs what a VBA value holds into a Variant's payload, unpacks it again and compares two values.
 * Small values sit in `bits_` and `small_` themselves; larger ones leave a cell's address in
 * `bits_`, and `holding` marks them as counted so that copying and destruction keep the cell's
 * count right. Each `as_` accessor undoes the packing of its factory without testing the kind, so
 * the caller must have done so. Equality starts from the kind, and sends arrays and records to a
 * worklist in place of recursion.
 */
#include "vba/runtime/values/variant.h"

#include <set>
#include <vector>

#include "vba/runtime/regexp/regexp.h"
#include "vba/runtime/values/array.h"
#include "vba/runtime/values/collection.h"
#include "vba/runtime/values/dictionary.h"
#include "vba/runtime/values/record.h"

namespace korvelin::vba {
namespace {

struct ControlCell final : Cell {
  explicit ControlCell(ControlRef reference) : control(std::move(reference)) {
    // The name is measured through `control`, because `reference` has already been moved from.
    charge.record(sizeof(ControlCell) + control.name.size());
  }

  ControlRef control;
  MemoryCharge charge;
};

// An optional number rides in the upper half of a payload, as itself plus one.
constexpr int upper_half = 32;

std::int64_t pack(std::optional<std::uint32_t> number) {
  return static_cast<std::int64_t>(number ? (std::uint64_t{*number} + 1) << upper_half : 0);
}

// Zero in the upper half means that there is no number, which keeps an absent number apart from
// number 0, stored as 1.
std::optional<std::uint32_t> unpack(std::int64_t bits) {
  const auto stored = static_cast<std::uint32_t>(static_cast<std::uint64_t>(bits) >> upper_half);
  return stored == 0 ? std::nullopt : std::optional(stored - 1);
}

// Compares arrays and records without recursion, and each pair of them once however often it is shared.
class DeepComparison {
 public:
  bool equal(const Variant& left, const Variant& right) {
    if (!admit(left, right)) return false;
    while (!pending_.empty()) {
      // The pair is copied out before the pop, since admitting its elements can push onto
      // `pending_` and move its storage.
      const auto [one, other] = pending_.back();
      pending_.pop_back();
      // Testing one side is enough: a pair is queued only after both kinds were found equal.
      if (!(one->is_array() ? admit(one->as_array(), other->as_array())
                            : admit(one->as_record(), other->as_record()))) {
        return false;
      }
    }
    return true;
  }

 private:
  bool admit(const Variant& left, const Variant& right) {
    if (left.kind() != right.kind()) return false;
    // Arrays and records must report a nesting of at least 1. With 0, == would start a new
    // DeepComparison on the same two values without end.
    if (left.nesting() == 0) return left == right;
    // A pair met before needs no second look, because one difference anywhere ends the whole
    // comparison. If 30 arrays each hold the next one twice, a comparison with an equal structure
    // queues about 30 pairs and not some 2^30.
    if (seen_.emplace(storage(left), storage(right)).second) pending_.emplace_back(&left, &right);
    return true;
  }

  // Indexes `right` by the length of `left`, so the callers first compare the bounds or the field
  // names.
  bool admit(const std::vector<Variant>& left, const std::vector<Variant>& right) {
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (!admit(left[i], right[i])) return false;
    }
    return true;
  }

  bool admit(const VbaArray& left, const VbaArray& right) {
    if (left.fixed != right.fixed || left.element_kind != right.element_kind || left.bounds != right.bounds ||
        left.record_type.has_value() != right.record_type.has_value()) {
      return false;
    }
    if (left.record_type && (left.record_type->type_name != right.record_type->type_name ||
                             !admit(left.record_type->initial, right.record_type->initial))) {
      return false;
    }
    return admit(left.elements, right.elements);
  }

  // Records match by field names and contents; the name of their type is not looked at.
  bool admit(const VbaRecord& left, const VbaRecord& right) {
    return left.shape->field_names == right.shape->field_names && admit(left.fields, right.fields);
  }

  static const Cell* storage(const Variant& value) {
    return value.is_array() ? static_cast<const Cell*>(&value.as_array()) : &value.as_record();
  }

  std::vector<std::pair<const Variant*, const Variant*>> pending_;
  std::set<std::pair<const Cell*, const Cell*>> seen_;
};

}  // namespace

// The new value takes a count of its own, which ~Variant gives back. `counted_` and the retain
// belong together: one without the other would unbalance the count.
Variant Variant::holding(VariantKind kind, Cell* cell) {
  Variant value(kind, reinterpret_cast<std::intptr_t>(cell));
  value.counted_ = true;
  cell->retain();
  return value;
}

Variant::Variant(const Ref<VbaArray>& array) : Variant(holding(VariantKind::array, array.get())) {}
Variant::Variant(const Ref<VbaRecord>& record) : Variant(holding(VariantKind::record, record.get())) {}
Variant::Variant(const Ref<VbaCollection>& collection) : Variant(holding(VariantKind::collection, collection.get())) {}
Variant::Variant(const Ref<VbaDictionary>& dictionary) : Variant(holding(VariantKind::dictionary, dictionary.get())) {}
Variant::Variant(const Ref<RegExpObject>& object) : Variant(holding(VariantKind::regexp, object.get())) {}

Variant Variant::string(const Text& text) {
  // The empty text gets no cell and stays uncounted, which `as_string` reads as an empty view.
  if (text.empty()) return {VariantKind::string, 0};
  Variant value = holding(VariantKind::string, text.buffer_.get());
  value.small_ = static_cast<std::uint32_t>(text.size());
  return value;
}

Variant Variant::class_instance(const InstanceRef& instance) {
  // The id fills the lower half. Id 7 held through interface module 2 gives 3 above and 7 below;
  // `as_instance` reads back 7, and 3 - 1 = 2.
  return {VariantKind::class_instance, pack(instance.interface_module) | instance.id, instance.class_module};
}

Variant Variant::user_form(const FormKey& form) { return {VariantKind::user_form, pack(form.instance), form.module}; }

Variant Variant::form_controls(const FormKey& form, std::string container) {
  return holding(VariantKind::form_controls, new ControlCell({form, std::move(container)}));
}

Variant Variant::form_control(ControlRef control) {
  return holding(VariantKind::form_control, new ControlCell(std::move(control)));
}

Variant Variant::default_of(ElementKind kind) {
  // Zero, the empty text, False and Nothing all have a payload of zero bits.
  static constexpr VariantKind kinds[] = {VariantKind::empty,    VariantKind::integer, VariantKind::long_integer,
                                          VariantKind::currency, VariantKind::single,  VariantKind::double_precision,
                                          VariantKind::string,   VariantKind::boolean, VariantKind::date,
                                          VariantKind::nothing};
  // The table is indexed by ElementKind and must keep its order: `date` is 8 and picks the ninth
  // entry, `object` is 9 and picks Nothing.
  return {kinds[std::to_underlying(kind)], 0};
}

int Variant::nesting() const {
  if (is_array()) return as_array().nesting;
  return is(VariantKind::record) ? as_record().nesting : 0;
}

InstanceRef Variant::as_instance() const { return {small_, static_cast<std::uint32_t>(bits_), unpack(bits_)}; }
FormKey Variant::as_form() const { return {small_, unpack(bits_)}; }
const ControlRef& Variant::as_control() const { return static_cast<const ControlCell*>(cell())->control; }
const VbaArray& Variant::as_array() const { return *static_cast<const VbaArray*>(cell()); }
const VbaRecord& Variant::as_record() const { return *static_cast<const VbaRecord*>(cell()); }
VbaCollection& Variant::as_collection() const { return *static_cast<VbaCollection*>(cell()); }
VbaDictionary& Variant::as_dictionary() const { return *static_cast<VbaDictionary*>(cell()); }
RegExpObject& Variant::as_regexp() const { return *static_cast<RegExpObject*>(cell()); }

bool Variant::operator==(const Variant& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case VariantKind::single:
    case VariantKind::double_precision:
    case VariantKind::date:
      // Compared as numbers and not as bits, so 0.0 equals -0.0 and a NaN differs even from its
      // own copy.
      return as_real() == other.as_real();
    case VariantKind::string:
      return as_string() == other.as_string();
    case VariantKind::form_controls:
    case VariantKind::form_control:
      // Each factory call makes a new cell, so two references to one control are equal by
      // contents, not by address.
      return as_control() == other.as_control();
    case VariantKind::array:
    case VariantKind::record:
      return DeepComparison().equal(*this, other);
    default:
      return is_copy_of(other);
  }
}

}  // namespace korvelin::vba
