#include "macro/working_deck.h"

#include <fmt/format.h>

#include <utility>

#include "model/lookup.h"
#include "operations/call.h"

namespace korvelin::macro {
namespace {

// Roughly what stays in memory for an operation until the run is over: its log entry, a copy of what it changed and
// of the list in which that lies, and its text in the log, the element and the answer.
std::size_t retained_bytes(const json::Value& params, std::size_t list_length) {
  constexpr std::size_t fixed_bytes = 2048;
  constexpr std::size_t text_copies = 4;
  return fixed_bytes + list_length * sizeof(Shared<Element>) +
         text_copies * params["text"].as_string().value_or("").size();
}

}  // namespace

const Slide* WorkingDeck::find_slide(std::string_view id) const {
  const auto index = document_.slide_index(id);
  return index ? &document_.slide(*index) : nullptr;
}

const Element* WorkingDeck::find_element(std::string_view slide_id, std::string_view element_id) const {
  const Slide* slide = find_slide(slide_id);
  return slide ? find_by_id(slide->elements, element_id) : nullptr;
}

vba::HostAnswer<Answer> WorkingDeck::run(vba::PathView path, std::string_view operation, json::Object params) {
  json::Value request = std::move(params);
  const Slide* slide = operation.starts_with("element_") ? find_slide(*request["slideId"].as_string()) : nullptr;
  if (!vba::spend_memory(retained_bytes(request, slide ? slide->elements.size() : deck().slides.size()))) {
    return fail(vba::vba_error(vba::ErrorNumber::out_of_memory));
  }

  Transaction transaction(document_);
  auto answer = dispatch(document_, operation, request);
  if (!answer) {
    const Refusal& refusal = answer.error();
    return fail(vba::vba_error(
        vba::ErrorNumber::unsupported_member,
        fmt::format("{}: {} ({})", vba::render_object_path(path), refusal.message, name_of(refusal.code))));
  }
  transaction.commit();
  steps_.emplace_back(json::Object{{"op", operation}, {"params", std::move(request)}});
  return std::move(*answer);
}

}  // namespace korvelin::macro
