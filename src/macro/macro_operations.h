// The two operations on a deck's macros. `project` is null when the deck has none.
#pragma once

#include "document/document.h"
#include "macro/macro_project.h"
#include "operations/answer.h"
#include "operations/params.h"

namespace korvelin::macro {

// The consent of the person at the host. That of the caller is the grant in each request.
enum class MacroSwitch : bool { off, on };

Answer handle_macro_list(MacroProject* project, Revision rev);

// What a macro did becomes one undo step when it finishes; a failure or a preview leaves the document as it was.
Result<Answer> handle_macro_run(Document& document, MacroProject* project, const Params& params, MacroSwitch consent);

}  // namespace korvelin::macro
