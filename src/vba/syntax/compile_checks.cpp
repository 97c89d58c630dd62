/*
 * Finds compile errors that a parsed module shows without being run, from wrong Option values to
 * duplicate labels. Checker walks the module's statements once, hands each procedure to the loop
 * and label checks, then adds the unqualified members and sorts everything by position. The checks
 * decide on the tree but return to the line's tokens for the place to report; an Option or For
 * Each finding is dropped when its token is not found there. Procedure names come from the spans
 * that were recorded as the blocks closed.
 */
#include "vba/syntax/compile_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "support/ascii.h"
#include "support/text.h"
#include "vba/syntax/tokens/token_cursor.h"

namespace korvelin::vba {
namespace {

// Enough to recognise a procedure or a line by; every finding carries a copy.
constexpr std::size_t max_procedure_name_length = 255;
constexpr std::size_t max_source_length = 80;

// The text of a line from its first token to the end of the last one on the same physical line, cut short at a
// character boundary.
std::string line_source(const LogicalLine& line) {
  const auto& first = line.tokens.front();
  const auto* end = first.text.data();
  for (const auto& token : line.tokens) {
    if (token.line == first.line) end = token.text.data() + token.text.size();
  }
  // The difference of the two pointers is a length only because the tokens are views into one
  // source buffer. The line must have at least one token, which `check_module_syntax` tests first.
  std::string_view text(first.text.data(), static_cast<std::size_t>(end - first.text.data()));
  if (text.size() <= max_source_length) return std::string(text);
  // Steps back over UTF-8 continuation bytes. If a two-byte character fills bytes 79 and 80, the
  // cut moves from 80 to 79 and the character is left out whole.
  auto cut = max_source_length;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

using Declarations = std::unordered_map<std::string, const Declarator*>;

Declarations collect_declarations(const StmtList& body) {
  Declarations declarations;
  for (const auto* statement : flatten(body)) {
    const auto* dim = statement->as<stmt::Dim>();
    if (!dim) continue;
    // VBA names ignore case, so the keys are in lower case. Of two declarations with one name the
    // first is kept. The pointers lead into the tree, which must outlive the map.
    for (const auto& declarator : dim->declarators) declarations.emplace(ascii_lowercase(declarator.name), &declarator);
  }
  return declarations;
}

std::optional<std::string_view> option_error(const std::vector<std::string>& words) {
  // An option of one word, such as Explicit, has no value to check. The words Base and 2 give
  // "Expected: 0 or 1".
  if (words.size() < 2) return std::nullopt;
  const auto setting = ascii_lowercase(words[0]);
  const auto value = ascii_lowercase(words[1]);
  if (setting == "base" && value != "0" && value != "1") return "Expected: 0 or 1";
  if (setting == "compare" && value != "binary" && value != "text") return "Expected: Text or Binary";
  return std::nullopt;
}

class Checker {
 public:
  explicit Checker(const ParsedModule& module)
      : module_(module), module_variables_(collect_declarations(module.statements)) {}

  // Callable only on an expiring Checker, because it moves the findings out.
  std::vector<CompileDiagnostic> run() && {
    for (const auto& statement : module_.statements) {
      if (const auto* option = statement.as<stmt::Option>()) check_option(*option, statement.line);
      if (const auto* error = statement.as<stmt::SyntaxError>()) check_module_syntax(*error, statement.line);
      if (const auto* procedure = statement.as<stmt::Procedure>()) {
        check_for_each_loops(*procedure);
        check_labels(*procedure);
      }
    }
    for (const auto& [name, line] : module_.unqualified_members) {
      report(fmt::format(".{}", name.text), "Invalid or unqualified reference", name, line);
    }
    // Findings arrive check by check and not in the order of the source. The stable sort keeps
    // that order for those at the same position.
    std::ranges::stable_sort(findings_, {},
                             [](const auto& finding) { return std::pair(finding.line, finding.column); });
    return std::move(findings_);
  }

 private:
  // The third token of a line that begins, after any line number, with the two given words. A statement further
  // along a line is not reported.
  const Token* token_after(std::size_t line, std::string_view first, std::string_view second) const {
    TokenCursor cursor(module_.lines[line].tokens);
    if (cursor.current().kind == TokenKind::number_literal) cursor.take();
    return cursor.eat_word(first) && cursor.eat_word(second) ? &cursor.current() : nullptr;
  }

  void check_option(const stmt::Option& option, std::size_t line) {
    const auto message = option_error(option.words);
    // `words[0]` is read only when there is a message, which `option_error` gives only for two
    // words or more.
    const auto* value = message ? token_after(line, "Option", option.words[0]) : nullptr;
    if (value) report("Option " + join(option.words, " "), *message, *value, line);
  }

  void check_for_each_loops(const stmt::Procedure& procedure) {
    const auto locals = collect_declarations(procedure.body);
    for (const auto* statement : flatten(procedure.body)) {
      const auto* loop = statement->as<stmt::ForEach>();
      if (!loop) continue;
      const auto* variable = declaration_of(*loop->variable, locals);
      const auto* collection = declaration_of(*loop->collection, locals);
      // A variable passes if it is a Variant, has no declared type or has no declaration that was
      // found; nothing is reported on a guess.
      if (!variable || !variable->type || equal_ignoring_ascii_case(variable->type->name, "Variant")) continue;
      // An array shows either by bounds on the name or by an array type. With s and a(3) both
      // declared As String, For Each s In a is reported.
      if (!collection || !(collection->bounds || (collection->type && collection->type->is_array))) continue;
      const auto* token = token_after(statement->line, "For", "Each");
      // With two For Each loops on one line, the token found belongs to the first. This test keeps
      // the second loop from being reported at the first one's variable.
      if (!token || !token->spells(loop->variable->text)) continue;
      report(fmt::format("For Each {} In {}", loop->variable->text, loop->collection->text),
             "For Each control variable on arrays must be Variant", *token, statement->line);
    }
  }

  // Inside a procedure a syntax error stops only the runs that reach it; outside one nothing would.
  void check_module_syntax(const stmt::SyntaxError& error, std::size_t line) {
    const auto& tokens = module_.lines[line].tokens;
    if (!tokens.empty()) report(line_source(module_.lines[line]), error.message, tokens.front(), line);
  }

  void check_labels(const stmt::Procedure& procedure) {
    std::unordered_set<std::string> seen;
    for (const auto* statement : flatten(procedure.body)) {
      const auto* label = statement->as<stmt::Label>();
      // The first use of a name is only remembered; each later one is reported, so Done followed
      // by done gives one finding, at done. The set is new for each procedure, so two procedures
      // may share a label.
      if (!label || seen.insert(ascii_lowercase(label->name)).second) continue;
      const auto& tokens = module_.lines[statement->line].tokens;
      if (tokens.empty()) continue;
      // A line number is written as it was, which may differ from the number it stands for.
      const auto written = std::ranges::find_if(tokens, [&](const Token& token) { return token.spells(label->name); });
      report(label->name, "Duplicate label", written != tokens.end() ? *written : tokens.front(), statement->line);
    }
  }

  // Locals are searched before module variables, so a local declaration hides a module one of the
  // same name. An expression that is not a plain name has no declaration here.
  const Declarator* declaration_of(const Expr& expression, const Declarations& locals) const {
    if (expression.kind != ExprKind::name) return nullptr;
    for (const auto* scope : {&locals, &module_variables_}) {
      if (const auto found = scope->find(ascii_lowercase(expression.text)); found != scope->end()) return found->second;
    }
    return nullptr;
  }

  void report(std::string source, std::string_view message, const Token& token, std::size_t line) {
    const auto& spans = module_.procedure_spans;
    const auto span = std::ranges::lower_bound(spans, line, {}, &ProcedureSpan::last_line);
    const bool inside = span != spans.end() && span->first_line <= line;
    // `line` counts logical lines, as the spans do, while the finding carries the token's own line
    // and column.
    findings_.push_back({std::move(source), std::string(message),
                         inside ? span->name.substr(0, max_procedure_name_length) : "", token.line, token.column});
  }

  const ParsedModule& module_;
  Declarations module_variables_;
  std::vector<CompileDiagnostic> findings_;
};

}  // namespace

std::vector<CompileDiagnostic> check_compile_rules(const ParsedModule& module) { return Checker(module).run(); }

}  // namespace korvelin::vba
