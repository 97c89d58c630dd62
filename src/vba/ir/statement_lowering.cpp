#include "vba/ir/statement_lowering.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

#include "support/ascii.h"
#include "support/text.h"
#include "vba/ir/expression_lowering.h"
#include "vba/ir/folding.h"

namespace korvelin::vba {
namespace {

constexpr int overflow_error = 6;

bool is_positional(const Argument& argument) { return argument.name.empty(); }

bool is_mid_statement(const stmt::Assign& assignment) {
  const auto& target = *assignment.target;
  if (assignment.is_set || target.kind != ExprKind::call) return false;
  const auto count = target.arguments.size();
  return (is_name(*target.operand, "Mid") || is_name(*target.operand, "Mid$")) && (count == 2 || count == 3) &&
         std::ranges::all_of(target.arguments, is_positional);
}

// The argument of `Load form` or `Unload form`.
const Expr* form_argument(const Expr& callee, std::span<const Argument> arguments) {
  if (!is_name(callee, "Load") && !is_name(callee, "Unload")) return nullptr;
  if (arguments.size() != 1 || !is_positional(arguments.front())) return nullptr;
  const auto* form = arguments.front().value.get();
  while (form && form->kind == ExprKind::paren) form = form->operand.get();
  return form && (form->kind == ExprKind::name || form->kind == ExprKind::me) ? form : nullptr;
}

bool has_computed_bound(const Declarator* declarator) {
  const auto is_computed = [](const ExprPtr& limit) { return limit && !literal_operand(*limit); };
  return declarator->bounds && std::ranges::any_of(*declarator->bounds, [&](const ArrayBound& bound) {
           return is_computed(bound.lower) || is_computed(bound.upper);
         });
}

class StatementLowering {
 public:
  StatementLowering(const ParsedModule& module, std::int32_t option_base, ProcedureBuilder& builder)
      : module_(module), option_base_(option_base), builder_(builder), expressions_(builder) {}

  void lower_procedure(const StmtList& body) {
    const auto statements = flatten(body);
    for (const auto* statement : statements) {
      if (const auto* label = statement->as<stmt::Label>()) {
        labels_.emplace(ascii_lowercase(label->name), builder_.new_block());
      }
    }
    declare_locals(statements);
    lower_list(body);
    builder_.finish();
  }

 private:
  // Arrays and As New variables exist from the start of the procedure, wherever they are declared; so must the
  // constants that a bound may name.
  void declare_locals(const std::vector<const Stmt*>& statements) {
    const auto declarators = declarators_of(statements);
    if (std::ranges::any_of(declarators, has_computed_bound)) {
      for (const auto* statement : statements) {
        if (const auto* constants = statement->as<stmt::Const>()) lower(*constants);
      }
      constants_stored_ = true;
    }
    for (const auto* declarator : declarators) {
      if (auto type = resolve_type(declarator->name, declarator->type); type && declarator->bounds) {
        builder_.emit(ir::DimArray{builder_.name(declarator->name), bounds(*declarator->bounds), std::move(*type)});
      }
    }
    for (const auto* declarator : declarators) {
      if (!declarator->bounds && declarator->type && declarator->type->is_new) {
        builder_.emit(ir::DimAsNew{builder_.name(declarator->name), declarator->type->name});
      }
    }
  }

  static std::vector<const Declarator*> declarators_of(const std::vector<const Stmt*>& statements) {
    std::vector<const Declarator*> declarators;
    for (const auto* statement : statements) {
      const auto* dim = statement->as<stmt::Dim>();
      if (!dim) continue;
      for (const auto& declarator : dim->declarators) {
        if (!declarator.with_events) declarators.push_back(&declarator);
      }
    }
    return declarators;
  }

  void lower_list(const StmtList& statements) {
    ++lists_begun_;
    for (const auto& statement : statements) {
      const auto start = builder_.mark();
      const auto lists_before = lists_begun_;
      builder_.set_line(module_.lines[statement.line].first_line);
      stop_if_unsupported(statement);
      std::visit([this](const auto& node) { lower(node); }, statement.node);
      if (lists_begun_ == lists_before) builder_.add_span(start);
    }
  }

  void stop_if_unsupported(const Stmt& statement) {
    if (auto code = unsupported_code(statement)) builder_.stop(std::move(*code));
  }

  IrValue value(const ExprPtr& expression) { return expressions_.value(*expression); }
  IrValue number(std::int64_t value) { return builder_.literal(number_literal(value)); }
  void store(std::string_view name, IrValue value, bool is_set = false) {
    builder_.emit(ir::StoreName{builder_.name(name), value, is_set});
  }

  std::vector<IrBound> bounds(const std::vector<ArrayBound>& written) {
    std::vector<IrBound> lowered;
    for (const auto& bound : written) {
      lowered.push_back({bound.lower ? value(bound.lower) : number(option_base_), value(bound.upper)});
    }
    return lowered;
  }

  // Declarations, and the statements that have stopped the lowering.
  void lower(const auto&) {}

  void lower(const stmt::Const& constants) {
    if (constants_stored_) return;
    for (const auto& item : constants.items) {
      store_constant(item.name, value(item.value), resolve_type(item.name, item.type).value_or(DeclaredType{}));
    }
  }

  void lower(const stmt::Enum& enumeration) {
    std::int64_t previous = -1;
    for (const auto& member : enumeration.members) {
      if (!member.value && previous == std::numeric_limits<std::int64_t>::max()) {
        return builder_.emit(ir::ErrRaise{number(overflow_error), {}, {}});
      }
      const auto given = member.value ? integer_literal(*member.value) : previous + 1;
      if (!given) return;
      store_constant(member.name, number(*given), DeclaredType{TypeKind::long_integer});
      previous = *given;
    }
  }

  // The constant holds its value in the type it was declared with, as an enum member is a Long.
  void store_constant(std::string_view name, IrValue value, DeclaredType type) {
    auto& local = builder_.local(builder_.name(name).slot);
    local.is_constant = true;
    if (!local.type) local.type = std::move(type);
    store(name, value);
  }

  void lower(const stmt::ReDim& redim) {
    for (const auto& item : redim.items) {
      const auto type = item.type || type_of_mark(item.name) ? resolve_type(item.name, item.type) : std::nullopt;
      if (item.type && !type) builder_.stop("array-element-type-unsupported");
      const auto words = split(item.name, '.');
      ir::ReDimArray statement{builder_.name(words.front()), {}, bounds(*item.bounds), type, redim.preserve};
      statement.name.text = item.name;
      for (const auto field : std::span(words).subspan(1)) statement.fields.push_back(make_word(field));
      builder_.emit(std::move(statement));
    }
  }

  void lower(const stmt::Erase& erase) {
    ir::EraseArrays statement;
    for (const auto& name : erase.names) statement.names.push_back(builder_.name(name));
    builder_.emit(std::move(statement));
  }

  void lower(const stmt::Open& open) { builder_.emit(ir::OpenFile{value(open.path), value(open.channel), open.mode}); }

  void lower(const stmt::PrintToFile& print) {
    ir::PrintFile statement{value(print.channel), {}};
    for (const auto& item : print.items) statement.items.push_back({value(item.value), item.separator});
    builder_.emit(std::move(statement));
  }

  void lower(const stmt::Close& close) {
    ir::CloseFiles statement;
    for (const auto& channel : close.channels) statement.file_numbers.push_back(value(channel));
    builder_.emit(std::move(statement));
  }

  void lower(const stmt::Assign& assignment) {
    if (is_mid_statement(assignment)) return assign_mid(assignment.target->arguments, assignment.value);
    const auto& target = *assignment.target;
    if (is_err_member(target)) {
      const auto property = err_property(target.text);
      if (!property || assignment.is_set) return builder_.stop("err-property-write-unsupported");
      return builder_.emit(ir::ErrWrite{value(assignment.value), *property});
    }
    const auto assigned = value(assignment.value);
    if (assignment.is_set) builder_.mark_object(assigned);
    if (target.kind == ExprKind::name) return store(target.text, assigned, assignment.is_set);
    const auto mode = assignment.is_set ? AccessMode::set : AccessMode::let;
    builder_.emit(ir::PathAccess{.path = expressions_.path(target), .value = assigned, .mode = mode});
  }

  void assign_mid(const std::vector<Argument>& arguments, const ExprPtr& replacement) {
    const auto& target = arguments[0].value;
    if (!target || target->kind != ExprKind::name) return builder_.stop("mid-statement-target-not-a-variable");
    if (!arguments[1].value) return builder_.stop("mid-statement-without-start");
    const IrArgument text{value(target), IrArgument::Target::variable, builder_.name(target->text).slot};
    const auto start = value(arguments[1].value);
    const auto length =
        arguments.size() > 2 ? expressions_.argument_value(arguments[2]) : expressions_.argument_value({});
    store(target->text, expressions_.intrinsic(mid_assign_intrinsic, {text, {start}, {length}, {value(replacement)}}));
  }

  void lower(const stmt::Call& call) {
    const bool in_parentheses = call.arguments.empty() && call.callee->kind == ExprKind::call;
    const auto& callee = in_parentheses ? *call.callee->operand : *call.callee;
    const auto& arguments = in_parentheses ? call.callee->arguments : call.arguments;
    // Without Call, the parentheses of `Foo(x)` belong to the argument and make it a value.
    const auto emit = [&](auto statement) {
      auto& positional = statement.arguments.positional;
      if (in_parentheses && !call.is_explicit && arguments.size() == 1 && !positional.empty()) {
        positional.front().target = IrArgument::Target::none;
      }
      builder_.emit(std::move(statement));
    };
    if (const auto* form = form_argument(callee, arguments)) {
      builder_.emit(ir::FormLoad{builder_.name(form->text), builder_.name(callee.text), is_name(callee, "Unload")});
    } else if (callee.kind == ExprKind::name) {
      emit(expressions_.named_call(callee, arguments));
    } else if (is_err_member(callee)) {
      call_err_method(callee.text, arguments);
    } else {
      auto access = expressions_.path_call(expressions_.path(callee), arguments);
      access.empty_call = in_parentheses && arguments.empty();
      emit(std::move(access));
    }
  }

  void call_err_method(std::string_view method, const std::vector<Argument>& arguments) {
    if (equal_ignoring_ascii_case(method, "Clear")) {
      return arguments.empty() ? builder_.emit(ir::ErrClear{}) : builder_.stop("err-clear-takes-no-arguments");
    }
    if (!equal_ignoring_ascii_case(method, "Raise")) return builder_.stop("err-member-unsupported");
    if (arguments.empty() || arguments.size() > 3 || !std::ranges::all_of(arguments, is_positional)) {
      return builder_.stop("err-raise-argument-shape-unsupported");
    }
    const auto given = [&](std::size_t index) {
      return index < arguments.size() ? std::optional(expressions_.argument_value(arguments[index])) : std::nullopt;
    };
    builder_.emit(ir::ErrRaise{*given(0), given(1), given(2)});
  }

  // What follows a statement that leaves its block is unreachable, but for labels.
  void leave_block(Terminator terminator) {
    builder_.terminate(terminator);
    builder_.switch_to(builder_.new_block());
  }

  void lower(const stmt::Exit& exit) {
    if (exit.kind == ExitKind::procedure) return leave_block(ir::Return{});
    const bool is_for = exit.kind == ExitKind::for_loop;
    const auto& exits = is_for ? for_exits_ : do_exits_;
    if (exits.empty()) return builder_.stop(is_for ? "exit-for-outside-for" : "exit-do-outside-do");
    leave_block(ir::Jump{exits.back()});
  }

  void lower(const stmt::End&) { leave_block(ir::EndRun{}); }

  BlockId label_block(std::string_view label) {
    if (const auto found = labels_.find(ascii_lowercase(label)); found != labels_.end()) return found->second;
    builder_.stop("label-not-found-in-procedure");
    return 0;
  }

  void lower(const stmt::Label& label) { builder_.continue_in(label_block(label.name)); }

  void lower(const stmt::GoTo& jump) { leave_block(ir::Jump{label_block(jump.label)}); }

  void lower(const stmt::OnError& on_error) {
    const auto handler = on_error.mode == OnErrorMode::go_to_handler ? label_block(on_error.label) : 0;
    builder_.emit(ir::OnError{on_error.mode, handler});
  }

  void lower(const stmt::Resume& resume) {
    leave_block(ir::Resume{resume.mode, resume.mode == ResumeMode::label ? label_block(resume.label) : 0});
  }

  void lower_block(BlockId block, const StmtList& body, BlockId next) {
    builder_.switch_to(block);
    lower_list(body);
    builder_.terminate(ir::Jump{next});
  }

  void lower_loop_body(const StmtList& body, std::vector<BlockId>& exits, BlockId exit) {
    exits.push_back(exit);
    lower_list(body);
    exits.pop_back();
  }

  void lower(const stmt::If& block) {
    const auto end = builder_.new_block();
    for (const auto& branch : block.branches) {
      if (!branch.condition) {
        lower_block(builder_.current_block(), branch.body, end);
        break;
      }
      const auto condition = value(branch.condition);
      const auto then_block = builder_.new_block();
      const auto else_block = &branch == &block.branches.back() ? end : builder_.new_block();
      builder_.terminate(ir::Branch{condition, then_block, else_block});
      lower_block(then_block, branch.body, end);
      builder_.switch_to(else_block);
    }
    builder_.switch_to(end);
  }

  IrValue case_test(IrValue subject, const CaseClause& clause) {
    const auto first = value(clause.value);
    if (!clause.upper) return expressions_.binary(subject, clause.op, first);
    const auto last = value(clause.upper);
    const auto reaches_first = expressions_.binary(subject, BinaryOp::ge, first);
    return expressions_.binary(reaches_first, BinaryOp::logical_and, expressions_.binary(subject, BinaryOp::le, last));
  }

  void lower(const stmt::Select& block) {
    const auto start = builder_.mark();
    const auto subject = builder_.materialise(value(block.subject));
    const auto end = builder_.new_block();
    builder_.add_region(start, Region::ConditionTarget{end});
    for (const auto& [clauses, body] : block.cases) {
      if (clauses.empty()) {
        lower_list(body);
        break;
      }
      const auto body_block = builder_.new_block();
      for (const auto& clause : clauses) {
        const auto matches = case_test(subject, clause);
        const auto next_test = builder_.new_block();
        builder_.terminate(ir::Branch{matches, body_block, next_test});
        builder_.switch_to(next_test);
      }
      const auto no_match = builder_.current_block();
      lower_block(body_block, body, end);
      builder_.switch_to(no_match);
    }
    builder_.continue_in(end);
  }

  // The body is lowered all the same, for the labels in it.
  void stop_at_loop(std::string code, const StmtList& body) {
    builder_.stop(std::move(code));
    const auto exit = builder_.new_block();
    lower_loop_body(body, for_exits_, exit);
    builder_.continue_in(exit);
  }

  struct ForLoop {
    IrValue counter;
    IrValue step;
    BlockId test;
    Region::ForInit blocks;
  };

  // The end and the step are evaluated once; the counter is read by name at every test.
  ForLoop begin_for(const stmt::For& loop) {
    const auto start = builder_.mark();
    const auto first = builder_.materialise(value(loop.start));
    const auto last = builder_.materialise(value(loop.end));
    const auto step = loop.step ? builder_.materialise(value(loop.step)) : number(1);
    const auto ascends = loop.step ? builder_.materialise(expressions_.binary(step, BinaryOp::ge, number(0))) : step;
    store(loop.variable->text, expressions_.intrinsic(for_start_intrinsic, {{first}, {last}, {step}}));

    const IrValue counter{IrValue::Kind::name, builder_.name(loop.variable->text).slot};
    const auto test = builder_.new_block();
    const Region::ForInit blocks{builder_.new_block(), builder_.new_block(), builder_.new_block()};
    builder_.add_region(start, blocks);
    builder_.continue_in(test);
    const auto compare_in = [&](BlockId block, BinaryOp op) {
      builder_.switch_to(block);
      builder_.terminate(ir::Branch{expressions_.binary(counter, op, last), blocks.body, blocks.exit});
    };
    if (loop.step) {
      const ir::Branch direction{ascends, builder_.new_block(), builder_.new_block()};
      builder_.terminate(direction);
      compare_in(direction.then_block, BinaryOp::le);
      compare_in(direction.else_block, BinaryOp::ge);
    } else {
      compare_in(test, BinaryOp::le);
    }
    return {counter, step, test, blocks};
  }

  void lower(const stmt::For& loop) {
    if (loop.variable->kind != ExprKind::name) return stop_at_loop("for-control-variable-not-a-name", loop.body);
    const auto [counter, step, test, blocks] = begin_for(loop);
    builder_.switch_to(blocks.body);
    lower_loop_body(loop.body, for_exits_, blocks.exit);
    builder_.continue_in(blocks.increment);
    store(loop.variable->text, expressions_.binary(counter, BinaryOp::add, step));
    builder_.terminate(ir::Jump{test});
    builder_.switch_to(blocks.exit);
  }

  struct LoopBlocks {
    BlockId head;
    BlockId body;
    BlockId exit;
  };

  LoopBlocks begin_loop() {
    const LoopBlocks blocks{builder_.new_block(), builder_.new_block(), builder_.new_block()};
    builder_.continue_in(blocks.head);
    return blocks;
  }

  void end_loop(BlockId head, BlockId exit) {
    builder_.terminate(ir::Jump{head});
    builder_.switch_to(exit);
  }

  LoopBlocks begin_for_each(const stmt::ForEach& loop) {
    const auto iterator = builder_.new_iterator();
    builder_.emit(ir::ForEachStart{expressions_.path(*loop.collection), iterator});
    const auto blocks = begin_loop();
    const auto has_item = builder_.compute(ir::ForEachNext{builder_.name(loop.variable->text), iterator, {}});
    builder_.terminate(ir::Branch{has_item, blocks.body, blocks.exit});
    return blocks;
  }

  void lower(const stmt::ForEach& loop) {
    if (loop.variable->kind != ExprKind::name) return stop_at_loop("for-each-control-variable-not-a-name", loop.body);
    const auto blocks = begin_for_each(loop);
    builder_.switch_to(blocks.body);
    lower_loop_body(loop.body, for_exits_, blocks.exit);
    end_loop(blocks.head, blocks.exit);
  }

  void branch_on(const LoopTest& test, BlockId repeat, BlockId exit, BlockId after_error) {
    const auto start = builder_.mark();
    const auto condition = value(test.condition);
    builder_.add_region(start, Region::ConditionTarget{after_error});
    builder_.terminate(test.is_until ? ir::Branch{condition, exit, repeat} : ir::Branch{condition, repeat, exit});
  }

  void lower(const stmt::Do& loop) {
    const bool tests_first = loop.test.condition && !loop.tests_at_loop;
    const auto head = builder_.new_block();
    const auto body = tests_first ? builder_.new_block() : head;
    const auto exit = builder_.new_block();
    builder_.continue_in(head);
    if (tests_first) branch_on(loop.test, body, exit, body);
    builder_.switch_to(body);
    lower_loop_body(loop.body, do_exits_, exit);
    if (loop.tests_at_loop) branch_on(loop.test, head, exit, exit);
    end_loop(head, exit);
  }

  void lower(const stmt::While& loop) {
    const auto blocks = begin_loop();
    builder_.terminate(ir::Branch{value(loop.condition), blocks.body, blocks.exit});
    lower_block(blocks.body, loop.body, blocks.head);
    builder_.switch_to(blocks.exit);
  }

  void lower(const stmt::With& block) {
    const auto start = builder_.mark();
    const auto object = builder_.materialise(value(block.object));
    builder_.mark_object(object);
    builder_.add_region(start, Region::WithObject{object.index});
    expressions_.enter_with(object);
    lower_list(block.body);
    expressions_.leave_with();
  }

  const ParsedModule& module_;
  std::int32_t option_base_;
  ProcedureBuilder& builder_;
  ExpressionLowering expressions_;
  std::unordered_map<std::string, BlockId> labels_;
  std::vector<BlockId> for_exits_;
  std::vector<BlockId> do_exits_;
  std::size_t lists_begun_ = 0;
  bool constants_stored_ = false;
};

}  // namespace

void lower_body(const StmtList& body, const ParsedModule& module, std::int32_t option_base, ProcedureBuilder& builder) {
  StatementLowering(module, option_base, builder).lower_procedure(body);
}

std::optional<std::string> unsupported_code(const Stmt& statement) {
  if (const auto* error = statement.as<stmt::SyntaxError>()) return "syntax-error: " + error->message;
  return std::optional<std::string>(unsupported_construct(statement));
}

}  // namespace korvelin::vba
