/*
 * Walks the logical lines of a module once, in order, and builds its statements. Each line is a
 * directive, a skipped line, an item of an open Enum or Type, or code that may hold several
 * statements. The block builder keeps the open blocks and places statements in them, while the
 * conditionals decide which lines count. Errors are recorded and parsing goes on with the next
 * statement or line.
 */
#include "vba/syntax/module_parser.h"

#include <span>
#include <utility>

#include "vba/syntax/block_builder.h"
#include "vba/syntax/conditional.h"
#include "vba/syntax/statements/definition_lines.h"

namespace korvelin::vba {
namespace {

// Whether the word at `index` follows a dot with nothing before it that could be its object. After a keyword other
// than With that is left to the lowering, which stops only the procedure concerned.
bool has_leading_dot(std::span<const Token> tokens, std::size_t index) {
  if (index == 0 || !tokens[index].is_word() || !tokens[index - 1].is_punctuation(".")) return false;
  if (index == 1) return true;
  const auto& before = tokens[index - 2];
  // In `x = .Count` the dot follows `=` and has no object; in `f(1).Count` the `)` ends one.
  if (before.kind == TokenKind::punctuation) return before.text != ")";
  return before.kind == TokenKind::statement_separator || before.is_keyword("With");
}

class ModuleParser {
 public:
  explicit ModuleParser(ParsedModule& module) : module_(module), blocks_(module) {}

  void parse() {
    for (line_ = 0; line_ < module_.lines.size(); ++line_) {
      // Comes before parsing, so that statuses marked through the builder go to this line.
      blocks_.move_to_line(line_);
      parse_line(module_.lines[line_]);
    }
    blocks_.close_unclosed();
  }

 private:
  void parse_line(const LogicalLine& line) {
    const TokenCursor cursor(line.tokens);
    // Directives are handled before the test for skipped lines; otherwise no `#Else` or `#End If`
    // could end a skipped region.
    if (cursor.current().kind == TokenKind::directive) {
      conditionals_.apply(line);
    } else if (!conditionals_.is_active()) {
      blocks_.mark_line(LineStatus::Kind::skipped, conditionals_.describe_skipped());
    } else if (auto* enumeration = blocks_.innermost<stmt::Enum>()) {
      definition_line(cursor, "Enum", enumeration->members, parse_enum_member);
    } else if (auto* type = blocks_.innermost<stmt::Type>()) {
      definition_line(cursor, "Type", type->fields, parse_type_field);
    } else {
      code_line(cursor);
    }
  }

  template <class Item>
  void definition_line(const TokenCursor& cursor, std::string_view keyword, std::vector<Item>& items,
                       Parsed<Item> (*parse_item)(TokenCursor)) {
    // Until this pair of words comes, every active line other than a directive is read as an item,
    // and one that does not parse is marked as an error.
    if (cursor.current().spells("End") && cursor.peek(1).spells(keyword)) return blocks_.close_innermost();
    auto item = parse_item(cursor);
    if (!item) return blocks_.mark_line(LineStatus::Kind::error, std::move(item.error()));
    items.push_back(std::move(*item));
  }

  void code_line(TokenCursor cursor) {
    if (auto label = parse_label(cursor)) {
      if (const auto added = blocks_.add(Stmt{std::move(*label)}); !added) report(added.error());
    }
    while (!cursor.at_end()) {
      if (cursor.eat_separator()) continue;
      if (const auto parsed = statement(cursor); !parsed) {
        report(parsed.error());
        // Skips just the rest of the faulty statement, so that those after the next separator are
        // still parsed.
        cursor.skip_to_statement_end();
      }
    }
  }

  Parsed<void> statement(TokenCursor& cursor) {
    const auto first_token = cursor.index();
    auto parsed = TRY(parse_statement(cursor, blocks_.depth()));
    if (!cursor.at_statement_end()) return fail(cursor.unexpected("after statement"));
    // Must come before add(): a repeated header would open a second procedure, and a repeated end
    // would close a block that is not its own.
    if (repeats_procedure(parsed)) {
      blocks_.append(stmt::Placeholder{"conditional-compilation-alternative-branch"});
      return {};
    }
    const auto* simple = std::get_if<Stmt>(&parsed);
    // Worked out before add(), which takes over `parsed` and may open a With block. In `With
    // .Font` outside any With, the dot still lacks an object.
    const bool lacks_with_object = !blocks_.is_inside(BlockKind::with) && !(simple && simple->as<stmt::Placeholder>());
    TRY(blocks_.add(std::move(parsed)));
    if (lacks_with_object) note_unqualified_members(first_token, cursor.index());
    return {};
  }

  bool repeats_procedure(const ParsedStatement& parsed) {
    if (const auto* start = std::get_if<BlockStart>(&parsed)) {
      // The kind is tested first because the absorbs calls change the count of absorbed
      // procedures; the start of a loop must not reach them.
      return is_procedure(start->kind) && conditionals_.absorbs_procedure_start();
    }
    const auto* end = std::get_if<BlockEnd>(&parsed);
    return end && is_procedure(end->kind) && conditionals_.absorbs_procedure_end();
  }

  void note_unqualified_members(std::size_t first_token, std::size_t end_token) {
    const auto& tokens = module_.lines[line_].tokens;
    for (auto index = first_token; index < end_token; ++index) {
      if (has_leading_dot(tokens, index)) module_.unqualified_members.push_back({tokens[index], line_});
    }
  }

  void report(const ParseError& error) {
    // The status marks the line, while the appended statement keeps the error at its place among
    // the statements.
    blocks_.mark_line(LineStatus::Kind::error, error);
    blocks_.append(stmt::SyntaxError{error});
  }

  ParsedModule& module_;
  BlockBuilder blocks_;
  Conditionals conditionals_;
  std::size_t line_ = 0;
};

}  // namespace

ParsedModule parse_module(std::vector<LogicalLine> lines) {
  ParsedModule module;
  // Sized before the move, which leaves `lines` empty.
  module.line_statuses.resize(lines.size());
  module.lines = std::move(lines);
  ModuleParser(module).parse();
  return module;
}

}  // namespace korvelin::vba
