#include "vba/interpreter/host.h"

namespace korvelin::vba {

HostAnswer<ByRefAnswer> RuntimeHost::get_property_byref(PathView path, const std::vector<bool>&) {
  return ByRefAnswer{TRY(get_property(path))};
}

HostAnswer<Variant> RuntimeHost::object_default_value(const Variant&) {
  return fail(vba_error(ErrorNumber::unsupported_member));
}

HostAnswer<void> RuntimeHost::on_time(const OnTimeRequest&) {
  return fail(vba_error(ErrorNumber::unsupported_member, "this host has no Application.OnTime scheduler"));
}

}  // namespace korvelin::vba
