#include "model/element/element.h"

namespace korvelin {

bool OpaqueElement::operator==(const OpaqueElement&) const = default;
bool Element::operator==(const Element&) const = default;

}  // namespace korvelin
