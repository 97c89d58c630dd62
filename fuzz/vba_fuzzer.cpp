// Compiles any text as a VBA project and runs its macros on a new deck. A form feed begins the next module.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/test_literals.h"
#include "harness/requests/generator.h"
#include "macro/slide_host.h"
#include "operations/call.h"
#include "support/text.h"
#include "support/utf.h"
#include "vba/interpreter/run.h"
#include "vba/ir/compile.h"

namespace korvelin::fuzz {
namespace {

using namespace vba;

// The modules of every project, in the order in which the pieces of the input fill them. The
// macros are started by the name Module1, and the operands below create Class1 and Form1, so the
// names have to agree.
constexpr ModuleSource roles[] = {
    {"Module1", "", ModuleKind::standard}, {"Class1", "", ModuleKind::class_module}, {"Form1", "", ModuleKind::form}};

// Written as VBA source, since they replace words of the text. A suffix such as ^, @ or ! gives a
// number its type, and the last few are plain names that a macro may have declared.
constexpr std::string_view extreme_operands[] = {"0",
                                                 "-1",
                                                 "255",
                                                 "32767",
                                                 "(-32768)",
                                                 "2147483647",
                                                 "&H80000000",
                                                 "9223372036854775807^",
                                                 "1E308",
                                                 "-1E308",
                                                 "1E-320",
                                                 "922337203685477@",
                                                 "3E38!",
                                                 "#12/31/9999 23:59:59#",
                                                 "#1/1/100#",
                                                 "\"\"",
                                                 "\"😀\"",
                                                 "ChrW(&HD800)",
                                                 "Space(70000)",
                                                 "Null",
                                                 "Empty",
                                                 "Nothing",
                                                 "Me",
                                                 "Array()",
                                                 "Array(Array(1), Null)",
                                                 "CVErr(5)",
                                                 "New Collection",
                                                 "New Class1",
                                                 "New Form1",
                                                 "Err",
                                                 "CreateObject(\"Scripting.Dictionary\")",
                                                 "ActivePresentation.Slides(1)",
                                                 "x",
                                                 "a",
                                                 "a(1)"};

// The form feed is among them, so a replaced word never reaches across two modules.
constexpr std::string_view separators = " \n\f(),:=.";

// The word, number or piece of a string around a random place; empty between two separators.
std::string_view any_word(std::string_view text, test::Dice& dice) {
  // Without a separator at or before the place, find_last_of gives npos, and adding 1 wraps it to
  // 0, the start of the text. In "Dim x" both place 3, the space, and place 4 give "x".
  const std::size_t begin = text.find_last_of(separators, dice.below(text.size())) + 1;
  // At the last word the end is npos, which makes the length too large, and substr cuts it to what
  // is left.
  return text.substr(begin, text.find_first_of(separators, begin) - begin);
}

// Whole words and statements, since few changes of single bytes get past the compiler.
std::string mutate_source(std::string source, test::Dice& dice) {
  // Read from the test sources at the first mutation and kept for the rest of the process.
  static const std::vector<std::string> snippets = test_literals("vba");
  const std::string& snippet = snippets[dice.below(snippets.size())];
  if (dice.one_in(4)) return mutate_bytes(source);
  // The snippet becomes a line of its own after the next line break from a random place on. When
  // none follows, npos + 1 is 0 and it goes to the very start.
  if (dice.one_in(3)) return source.insert(source.find('\n', dice.below(source.size())) + 1, snippet + '\n');
  const std::string_view word = any_word(source, dice);
  // Half the time an extreme operand, otherwise a word from the snippet or from the source itself,
  // equally often. It is copied to a string because it may be a view of the source, which the
  // replacement changes.
  const std::string other(dice.flip() ? extreme_operands[dice.below(std::size(extreme_operands))]
                                      : any_word(dice.flip() ? snippet : source, dice));
  // The word is a view into source, so the distance between the pointers is its offset; source
  // must not change between the two. An empty word makes this an insertion between two separators.
  return source.replace(static_cast<std::size_t>(word.data() - source.data()), word.size(), other);
}

Document new_document() {
  Document document;
  call(document, "deck_new", json::Value(json::Object())).value();
  return document;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  test::Dice dice(seed);
  return hand_back(mutate_source(std::string(view_of(data, size)), dice), data, max_size);
}

// Compiles the modules together once, then starts each procedure of the first one in turn. Code in
// the class and the form is not started from here and runs only when a macro reaches it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = utf8_lossy(view_of(data, size));
  // Starting from the roles leaves a module that the input does not fill in place with empty
  // source, so its name still exists in the project.
  std::vector<ModuleSource> sources(std::begin(roles), std::end(roles));
  const auto pieces = split(text, '\f');
  // One form feed gives two pieces, for Module1 and Class1, and Form1 stays empty. Pieces after
  // the third are ignored.
  for (std::size_t i = 0; i < std::min(pieces.size(), sources.size()); ++i) {
    sources[i] = {roles[i].name, pieces[i], roles[i].kind};
  }

  // A working deck leaves its document as it was, so one serves every run.
  static Document document = new_document();
  const Program program(compile_project(sources), load_library_types("PowerPoint", {}));
  // The limits end a macro that loops for ever or keeps growing a string, either of which random
  // source easily contains.
  const RunSettings settings{.settings_store = SettingsStore{}, .instruction_budget = 500, .memory_allowance = 1 << 20};
  for (const auto& procedure : program.compiled().front().ir.procedures) {
    // Each procedure gets a deck and a host of its own, so it does not meet the edits of the one
    // before. The host is built on the deck and is therefore declared after it, to be destroyed
    // first.
    macro::WorkingDeck deck(document);
    macro::SlideHost host(deck);
    run_macro(program, {"Module1", procedure.name}, settings, &host);
  }
  return 0;
}

}  // namespace korvelin::fuzz
