// The value of every VBA expression: sixteen bytes, with anything larger behind a shared cell.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "vba/runtime/run_error.h"
#include "vba/runtime/settings.h"
#include "vba/runtime/values/heap.h"
#include "vba/runtime/values/text.h"

namespace korvelin::vba {

class RegExpObject;
class VbaCollection;
class VbaDictionary;
struct VbaArray;
struct VbaRecord;

enum class VariantKind : std::uint8_t {
  empty,
  null,
  integer,
  long_integer,
  currency,
  single,
  double_precision,
  date,
  string,
  nothing,
  host_object,
  class_instance,
  user_form,
  form_controls,
  form_control,
  collection,
  dictionary,
  regexp,
  error,
  boolean,
  array,
  record,
  missing,
};

// The declared kind of an array's elements or of a typed value.
enum class ElementKind : std::uint8_t {
  variant,
  integer,
  long_integer,
  currency,
  single,
  double_precision,
  string,
  boolean,
  date,
  object,
};

// A Currency amount counts ten-thousandths.
inline constexpr std::int64_t currency_scale = 10'000;

// Arrays and records lie inside each other to this depth at most; beyond it is error 7.
inline constexpr int max_value_nesting = 256;

struct InstanceRef {
  std::uint32_t class_module = 0;
  std::uint32_t id = 0;
  std::optional<std::uint32_t> interface_module{};  // The interface through which the instance is held.

  bool operator==(const InstanceRef&) const = default;
};

struct FormKey {
  std::uint32_t module = 0;
  std::optional<std::uint32_t> instance{};  // Absent for the form's default instance.

  auto operator<=>(const FormKey&) const = default;
};

enum class ControlKind : std::uint8_t { text_box, label, check_box, list, command_button, frame, other };

// A control of a form, or a Controls collection: then `name` is its container, empty for the form itself.
struct ControlRef {
  FormKey form{};
  std::string name{};
  ControlKind kind = ControlKind::other;

  bool operator==(const ControlRef&) const = default;
};

// Copying never copies contents: texts are immutable, arrays and records are cloned by the first write while shared,
// and objects are references. An `as_` accessor requires its kind; a `to_` conversion takes any.
class Variant {
 public:
  Variant() = default;
  Variant(const Variant& other)
      : kind_(other.kind_), counted_(other.counted_), small_(other.small_), bits_(other.bits_) {
    if (counted_) cell()->retain();
  }
  Variant(Variant&& other) noexcept
      : kind_(std::exchange(other.kind_, VariantKind::empty)),
        counted_(std::exchange(other.counted_, false)),
        small_(other.small_),
        bits_(std::exchange(other.bits_, 0)) {}
  // Both are safe when `other` lies inside the value being replaced.
  Variant& operator=(const Variant& other) {
    Variant(other).swap(*this);
    return *this;
  }
  Variant& operator=(Variant&& other) noexcept {
    Variant(std::move(other)).swap(*this);
    return *this;
  }
  ~Variant() {
    if (counted_) cell()->release();
  }

  // Of a value that keeps no storage alive, by another such value: there is nothing to retain or release.
  void replace_scalar(const Variant& other) {
    kind_ = other.kind_;
    small_ = other.small_;
    bits_ = other.bits_;
  }

  static Variant null() { return {VariantKind::null, 0}; }
  static Variant nothing() { return {VariantKind::nothing, 0}; }
  static Variant missing() { return {VariantKind::missing, 0}; }
  static Variant boolean(bool value) { return {VariantKind::boolean, value ? -1 : 0}; }
  static Variant integer(std::int16_t value) { return {VariantKind::integer, value}; }
  static Variant long_integer(std::int32_t value) { return {VariantKind::long_integer, value}; }
  static Variant currency(std::int64_t ten_thousandths) { return {VariantKind::currency, ten_thousandths}; }
  static Variant single(float value) { return real(VariantKind::single, static_cast<double>(value)); }
  static Variant double_precision(double value) { return real(VariantKind::double_precision, value); }
  static Variant date(double serial) { return real(VariantKind::date, serial); }
  static Variant error(std::int32_t code) { return {VariantKind::error, code}; }
  static Variant string(const Text& text);
  static Variant string(std::u16string_view text) { return string(Text(text)); }
  static Variant string(std::string_view utf8) { return string(Text::from_utf8(utf8)); }
  static Variant host_object(std::uint64_t handle) {
    return {VariantKind::host_object, static_cast<std::int64_t>(handle)};
  }
  static Variant class_instance(const InstanceRef& instance);
  static Variant user_form(const FormKey& form);
  static Variant form_controls(const FormKey& form, std::string container = {});
  static Variant form_control(ControlRef control);
  explicit Variant(const Ref<VbaArray>& array);
  explicit Variant(const Ref<VbaRecord>& record);
  explicit Variant(const Ref<VbaCollection>& collection);
  explicit Variant(const Ref<VbaDictionary>& dictionary);
  explicit Variant(const Ref<RegExpObject>& object);
  // What a new variable or element of the kind holds.
  static Variant default_of(ElementKind kind);

  VariantKind kind() const { return kind_; }
  bool is(VariantKind kind) const { return kind_ == kind; }
  bool is_empty() const { return is(VariantKind::empty); }
  bool is_null() const { return is(VariantKind::null); }
  bool is_missing() const { return is(VariantKind::missing); }
  bool is_string() const { return is(VariantKind::string); }
  bool is_array() const { return is(VariantKind::array); }
  // Integer or Long.
  bool is_whole() const { return is(VariantKind::integer) || is(VariantKind::long_integer); }
  // Integer, Long, Currency, Single or Double.
  bool is_number() const { return kind_ >= VariantKind::integer && kind_ <= VariantKind::double_precision; }
  // Nothing included.
  bool is_object() const { return kind_ >= VariantKind::nothing && kind_ <= VariantKind::regexp; }
  // Whether holding the value keeps storage alive.
  bool owns_storage() const { return counted_; }
  // How deep arrays and records lie in this value at most: 0 for any other kind.
  int nesting() const;

  // Of an Integer, a Long, a Boolean (-1 or 0), Empty (0) or an Error (its code).
  std::int32_t as_whole() const { return static_cast<std::int32_t>(bits_); }
  bool as_boolean() const { return bits_ != 0; }
  std::int64_t as_currency() const { return bits_; }
  // Of a Single, a Double or a Date.
  double as_real() const { return std::bit_cast<double>(bits_); }
  std::u16string_view as_string() const {
    return counted_ ? std::u16string_view(static_cast<const TextBuffer*>(cell())->data(), small_) : u"";
  }
  std::uint64_t as_host_object() const { return static_cast<std::uint64_t>(bits_); }
  InstanceRef as_instance() const;
  FormKey as_form() const;
  // Of a control or a Controls collection.
  const ControlRef& as_control() const;
  const VbaArray& as_array() const;
  const VbaRecord& as_record() const;
  VbaCollection& as_collection() const;
  VbaDictionary& as_dictionary() const;
  RegExpObject& as_regexp() const;

  Fallible<double> to_double(const RunLocale& locale) const;
  // Whole-number conversions round halves to even and raise 6 outside their range.
  Fallible<std::int16_t> to_integer(const RunLocale& locale) const;
  Fallible<std::int32_t> to_long(const RunLocale& locale) const;
  Fallible<std::int64_t> to_currency(const RunLocale& locale) const;
  Fallible<bool> to_boolean(const RunLocale& locale) const;
  // The rules of CStr.
  Fallible<Text> to_text(const RunLocale& locale) const;
  Fallible<Variant> convert_to_kind(ElementKind kind, const RunLocale& locale) const;

  // Diagnostic text, in UTF-8, for every kind.
  std::string describe() const;

  // The same kind and equal contents; objects by identity.
  bool operator==(const Variant& other) const;
  // The same for all copies of an object reference.
  std::size_t identity() const { return static_cast<std::size_t>(bits_); }
  // Whether one is an unchanged copy of the other, without looking at any contents.
  bool is_copy_of(const Variant& other) const {
    return kind_ == other.kind_ && bits_ == other.bits_ && (is_empty() || small_ == other.small_);
  }

 private:
  Variant(VariantKind kind, std::int64_t bits, std::uint32_t small = 0) : kind_(kind), small_(small), bits_(bits) {}
  static Variant real(VariantKind kind, double value) { return {kind, std::bit_cast<std::int64_t>(value)}; }
  static Variant holding(VariantKind kind, Cell* cell);

  Cell* cell() const { return reinterpret_cast<Cell*>(static_cast<std::intptr_t>(bits_)); }
  void swap(Variant& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(counted_, other.counted_);
    std::swap(small_, other.small_);
    std::swap(bits_, other.bits_);
  }

  VariantKind kind_ = VariantKind::empty;
  bool counted_ = false;
  std::uint32_t small_ = 0;  // The length of a text; the module of an instance or a form.
  std::int64_t bits_ = 0;
};

using Arguments = std::span<const Variant>;

// VarType and TypeName, as far as they are known without the program and the host.
std::int32_t var_type(const Variant& value);
std::string variant_type_name(const Variant& value);

}  // namespace korvelin::vba
