// The members of Application that start the program's own procedures, and the events around ThisWorkbook.Save.
#pragma once

#include "vba/interpreter/calls/arguments.h"

namespace korvelin::vba {

// The first value names the procedure; the others are passed to it by value.
Fallible<Variant> application_run(Frame& frame, std::vector<Variant> values);

// Checks the request and hands it to the host. `path_text` is for the failure of a run without one.
Fallible<Variant> application_on_time(Frame& frame, CallArguments& arguments, std::string_view path_text);

// Runs Workbook_BeforeSave. When that cancels the save, runs Workbook_AfterSave as well and answers true.
Fallible<bool> workbook_save_is_cancelled(Frame& frame);

}  // namespace korvelin::vba
