/*
 * Builds the outline of a text by laying the request's members over a copy of the current line, or
 * of the default line when there is none. One bad member refuses the whole request.
 */
#include "operations/format/outline_line.h"

#include "model/paint/color_text.h"

namespace korvelin {

Result<ShapeLine> parse_outline_line(const SharedOptional<ShapeLine>& current, Param line) {
  if (!line.object()) {
    return refuse(Code::invalid_params, "line must be null or { color, width, dash } fields to lay on the outline");
  }
  ShapeLine outline = current.value_or(default_line());
  const char* color_fault = line["color"].string() ? "colour must be #RRGGBB or a theme slot"
                                                   : "colour must be #RRGGBB, a theme slot or null";
  // A null colour is accepted too, which is why the fault for a value that is not a string also
  // offers null.
  TRY(line["color"].string().where(is_color_text).patch(outline.color, color_fault));
  outline.width = TRY(line["width"]
                          .integer(1, max_line_width)
                          .or_default(outline.width, "width must be a positive whole number of EMU"));
  const auto is_dash = [](std::string_view name) { return contains(outline_dash_names, name); };
  if (const auto dash = TRY(line["dash"].string().where(is_dash).if_present("dash must be one of the preset dashes"))) {
    // The dereference relies on the check above: only names from outline_dash_names get this far.
    outline.dash = *from_name<LineDash>(*dash);
  }
  return outline;
}

}  // namespace korvelin
