#include "vba/ir/procedure_builder.h"

#include <utility>

#include "vba/ir/folding.h"

namespace korvelin::vba {
namespace {

// Every block starts out unlowered and without a code.
bool is_open(const IrBlock& block) {
  const auto* unlowered = std::get_if<ir::Unlowered>(&block.terminator);
  return unlowered && unlowered->code.empty();
}

template <class Items>
std::uint32_t count_of(const Items& items) {
  return static_cast<std::uint32_t>(items.size());
}

}  // namespace

IrValue LiteralPool::intern(Literal literal) {
  return {IrValue::Kind::literal, indexes_.try_emplace(std::move(literal), count_of(indexes_)).first->second};
}

std::vector<Literal> LiteralPool::take() && {
  std::vector<Literal> literals(indexes_.size());
  for (const auto& [literal, index] : indexes_) literals[index] = literal;
  return literals;
}

ProcedureBuilder::ProcedureBuilder(Procedure& procedure, LiteralPool& literals)
    : procedure_(procedure), literals_(literals) {
  name(procedure.name);
  new_block();
}

Name ProcedureBuilder::name(std::string_view text) {
  auto word = make_word(text);
  const auto [entry, is_new] = slots_.try_emplace(word.key, count_of(slots_));
  if (is_new) procedure_.names.push_back({std::move(word)});
  return {std::string(text), entry->second};
}

TempId ProcedureBuilder::new_temp() {
  producers_.push_back(mark());
  return procedure_.temp_count++;
}

BlockId ProcedureBuilder::new_block() {
  procedure_.blocks.emplace_back();
  return count_of(procedure_.blocks) - 1;
}

void ProcedureBuilder::terminate(Terminator terminator) {
  auto& block = procedure_.blocks[current_];
  if (is_open(block)) block.terminator = std::move(terminator);
}

void ProcedureBuilder::continue_in(BlockId block) {
  terminate(ir::Jump{block});
  switch_to(block);
}

void ProcedureBuilder::emit(IrStatement statement) {
  procedure_.blocks[current_].statements.push_back(std::move(statement));
}

IrValue ProcedureBuilder::materialise(IrValue value) {
  if (!value.is_temp()) value = compute(ir::LoadConst{value, {}});
  return {IrValue::Kind::shared_temp, value.index};
}

IrStatement* ProcedureBuilder::producer_of(IrValue value) {
  if (!value.is_temp()) return nullptr;
  const auto [block, index] = producers_[value.index];
  return &procedure_.blocks[block].statements[index];
}

void ProcedureBuilder::mark_object(IrValue value) {
  auto* producer = producer_of(value);
  if (auto* call = std::get_if<ir::CallNamed>(producer)) call->object_result = true;
  if (auto* access = std::get_if<ir::PathAccess>(producer)) access->object_result = true;
}

void ProcedureBuilder::mark_indexed_object(IrValue value) {
  const auto* producer = producer_of(value);
  const auto* call = std::get_if<ir::CallNamed>(producer);
  const auto* access = std::get_if<ir::PathAccess>(producer);
  if ((call && !call->arguments.positional.empty()) ||
      (access && (!access->arguments.positional.empty() || access->path.back().kind == PathSegment::Kind::index))) {
    mark_object(value);
  }
}

ProcedureBuilder::Mark ProcedureBuilder::mark() const {
  return {current_, count_of(procedure_.blocks[current_].statements)};
}

StatementSpan ProcedureBuilder::span_since(Mark start) const {
  return {start.index, count_of(procedure_.blocks[start.block].statements)};
}

void ProcedureBuilder::add_span(Mark start) {
  auto& block = procedure_.blocks[start.block];
  const auto span = span_since(start);
  if (span.end > span.start && is_open(block)) block.spans.push_back(span);
}

void ProcedureBuilder::add_region(Mark start, Region::Construct construct) {
  const auto span = span_since(start);
  if (span.end > span.start) procedure_.blocks[start.block].regions.push_back({span, construct});
}

void ProcedureBuilder::stop(std::string code) {
  if (code.empty()) code = "unlowered";
  if (procedure_.stop_reason.code.empty()) procedure_.stop_reason = {code, line_};
  terminate(ir::Unlowered{std::move(code), line_});
  switch_to(new_block());
}

void ProcedureBuilder::finish() {
  for (current_ = 0; current_ < procedure_.blocks.size(); ++current_) terminate(ir::Return{});
}

}  // namespace korvelin::vba
