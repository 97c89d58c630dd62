// The reader's front door: turns a presentation package into a deck and a report of what the deck could not hold.
#pragma once

#include <string_view>
#include <vector>

#include "model/deck.h"
#include "opc/package.h"
#include "pptx/read/read_error.h"
#include "support/hash.h"
#include "support/loss.h"

namespace korvelin::pptx {

// Formats that the model holds as if the text had stated them, by element id. The slide writer leaves them out again.
struct InheritedFormats {
  // The font and colour that a shape's text takes from its list style and its style reference.
  StringMap<RunFormat> base_runs;
  // What each paragraph takes from its level: bold, italic, underline and capitals.
  StringMap<std::vector<RunFormat>> paragraph_runs;
};

struct Presentation {
  Deck deck;
  LossReport report;
  InheritedFormats inherited;
};

struct OpenedPresentation : Presentation {
  opc::Package package;
};

// `document_name` becomes the title of a package that has none.
ReadResult<Presentation> read_presentation(const opc::Package& package, std::string_view document_name);
ReadResult<OpenedPresentation> open_presentation(const opc::Blob& archive, std::string_view document_name);

// Fails where `read_presentation` would fail on this slide, at the cost of this slide alone.
ReadResult<> check_slide_readable(const opc::Package& package, std::string_view slide_part);

}  // namespace korvelin::pptx
