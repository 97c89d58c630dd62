#include "session/envelope.h"

#include <string>

#include "json/reader.h"
#include "session/runner.h"
#include "support/limits.h"
#include "support/utf.h"

namespace korvelin {
namespace {

constexpr std::string_view engine_identifier = "korvelin";

Result<Answer> run_envelope(Session& session, Param request) {
  constexpr Code invalid = Code::invalid_request;
  const auto name = TRY(request["op"].string().required("в запросе нет строкового поля op", invalid));
  const auto author =
      TRY(request["author"].string().where(not_empty).if_present("поле author конверта — непустая строка", invalid));
  const auto expected = TRY(request["expectedRevision"]
                                .integer(0, limits::safe_integer)
                                .if_present("поле expectedRevision конверта — целое неотрицательное число", invalid));

  const json::Value no_params = json::Object();
  session.document.set_origin(Origin(author));
  return run_request(session, name, request["params"].present() ? request["params"] : no_params, expected);
}

// The members go in in the order of their keys, so that none moves another of them aside. The key is borrowed from the
// session, which keeps it as it is until the answer has been written.
Answer success_response(Answer answer, const Session& session) {
  answer.set("backendUsed", json::Value::borrowing(engine_identifier));
  if (session.document_key) answer.set("documentKey", json::Value::borrowing(*session.document_key));
  answer.set("ok", true);
  if (!answer.has("warnings")) answer.set("warnings", json::Array());
  return answer;
}

Answer refusal_response(Refusal refusal) {
  Answer answer = Answer("ok", false).with("code", name_of(refusal.code)).with("reason", std::move(refusal.message));
  answer.rev = refusal.rev;
  if (refusal.step) answer.set("step", *refusal.step);
  return answer;
}

// The request's strings stay in `text`, which outlives the answer. The JSON reader checks the UTF-8 of all the text
// before anything else, so only text that it refuses can be other than UTF-8: that fails with the first fault.
Result<Answer, std::size_t> respond(Session& session, std::string_view text) {
  const auto request = json::parse_in_place(text);
  if (!request) {
    if (const auto fault = find_invalid_utf8(text)) return fail(*fault);
    return refusal_response({.code = Code::invalid_request, .message = "строка запроса не JSON: " + request.error()});
  }

  auto outcome = run_envelope(session, *request);
  Answer response =
      outcome ? success_response(std::move(*outcome), session) : refusal_response(std::move(outcome.error()));
  if (const json::Value& id = (*request)["requestId"]; id.is_number() || id.is_string()) response.set("requestId", id);
  return response;
}

}  // namespace

// The parsed request, which may hold a whole package, is gone before the answer's text is made.
Result<json::Writer, std::size_t> handle_any_request(Session& session, std::string_view request) {
  json::Writer out(session.answer_storage);
  TRY(respond(session, request)).write(out);
  return out;
}

json::Writer handle_request(Session& session, std::string_view request) {
  auto answer = handle_any_request(session, request);
  if (answer) return std::move(*answer);
  json::Writer out(session.answer_storage);
  refusal_response({.code = Code::invalid_request, .message = "строка запроса не UTF-8"}).write(out);
  return out;
}

}  // namespace korvelin
