#include "session/open.h"

#include <fmt/core.h>

#include <memory>

#include "model/text/date_field.h"
#include "operations/call.h"
#include "pptx/read/presentation.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin {
namespace {

Result<std::optional<LocalDateTime>> parse_now(Param now) {
  const auto parsed = parse_local_datetime(now.string().value_or(""));
  if (now.present() && !parsed) return refuse(Code::invalid_params, "now must be local time YYYY-MM-DDTHH:MM:SS");
  return parsed;
}

// The text has at least a byte for each letter, so only one near the limit is measured.
bool within_payload_limit(std::string_view data, std::uint64_t& size) {
  if (std::uint64_t{data.size()} * 3 / 4 <= max_payload_bytes) return true;
  size = base64_decoded_len(data);
  return size <= max_payload_bytes;
}

Result<Bytes> decode_package(std::string_view name, std::string_view data) {
  if (std::uint64_t size = 0; !within_payload_limit(data, size)) {
    return refuse(Code::open_too_large,
                  fmt::format("{}: {} bytes, the session opens at most {}", name, size, max_payload_bytes));
  }
  auto bytes = base64_decode(data);
  if (!bytes) return refuse(Code::invalid_params, "data: " + bytes.error());
  return std::move(*bytes);
}

// The file's name without its folders and its extension.
std::string_view document_name(std::string_view path) {
  auto components = split(path, '/');
  std::erase_if(components, [](std::string_view component) { return component.empty() || component == "."; });
  if (components.empty() || components.back() == "..") return "presentation";
  const std::string_view file = components.back();
  const std::size_t dot = file.rfind('.');
  return dot == 0 ? file : file.substr(0, dot);
}

Code refusal_code(const pptx::ReadError& error) {
  using enum pptx::ReadError::Kind;
  return error.kind == no_archive || error.kind == damaged ? Code::open_unreadable : Code::open_not_pptx;
}

std::vector<std::string> render_warnings(const LossReport& report) {
  std::vector<std::string> lines;
  const auto render = [&](std::string_view verb, const std::vector<LossRecord>& records) {
    for (const auto& [location, kind, name] : records)
      lines.push_back(concat({verb, " ", location, ": ", kind, " ", name}));
  };
  render("skipped", report.skipped);
  render("approximated", report.approximated);
  return lines;
}

void start_editing(Session& session, Deck deck, std::shared_ptr<const OpenedPackage> package, SourcePackage source) {
  session.document = Document(std::move(deck), package, source_pictures_of(package));
  session.adopt_new_deck(std::move(source));
}

}  // namespace

Result<Answer> serve_deck_open(Session& session, const Params& params) {
  const auto name = params["name"].string();
  const auto data = params["data"].string();
  if (!name || !data) return refuse(Code::invalid_params, "name and data must be strings");
  const auto now = TRY(parse_now(params["now"]));
  Bytes archive = TRY(decode_package(*name, *data));
  auto opened = pptx::open_presentation(std::move(archive), document_name(*name));
  if (!opened) return refuse(refusal_code(opened.error()), concat({*name, ": ", opened.error().message}));

  Deck deck = opened->deck;
  if (now) refresh_date_fields(deck, *now);
  SourcePackage source{.vba = macro::discover_vba_project(opened->package)};
  auto package = std::make_shared<const OpenedPackage>(std::move(opened->package),
                                                       render_warnings(std::exchange(opened->report, {})));
  source.read = std::move(*opened);
  start_editing(session, std::move(deck), std::move(package), std::move(source));
  Answer answer = TRY(opened_deck_answer(session.document));
  answer.rev = session.document.deck().rev;
  return answer;
}

Result<> open_as_opened(Session& session, const Session& opened) {
  std::shared_ptr<const OpenedPackage> package = opened.document.shared_source();
  if (!package || !opened.source) return refuse(Code::invalid_params, "the other session has no package open");
  start_editing(session, opened.source->read.deck, std::move(package), *opened.source);
  return {};
}

}  // namespace korvelin
