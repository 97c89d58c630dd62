#include "session/save.h"

#include <fmt/core.h>

#include "pptx/write/save.h"
#include "support/names.h"

namespace korvelin {
namespace {

struct PackageKind {
  std::string_view extension;
  std::string_view content_type;
  std::string_view main_part_content_type;
};

// The first is the default.
constexpr PackageKind package_kinds[] = {
    {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation",
     pptx::part_kind::presentation.content_type},
    {"pptm", "application/vnd.ms-powerpoint.presentation.macroEnabled.12",
     "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml"},
    {"ppsx", "application/vnd.openxmlformats-officedocument.presentationml.slideshow",
     "application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml"},
    {"ppsm", "application/vnd.ms-powerpoint.slideshow.macroEnabled.12",
     "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml"},
    {"potx", "application/vnd.openxmlformats-officedocument.presentationml.template",
     "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml"},
    {"potm", "application/vnd.ms-powerpoint.template.macroEnabled.12",
     "application/vnd.ms-powerpoint.template.macroEnabled.main+xml"},
};

const PackageKind& package_kind_for_content_type(const std::optional<std::string>& main_part_content_type) {
  const PackageKind* kind = find_row(package_kinds, &PackageKind::main_part_content_type, main_part_content_type);
  return kind ? *kind : package_kinds[0];
}

json::Array losses_to_json(const std::vector<LossRecord>& losses) {
  json::Array list;
  for (const auto& [location, kind, name] : losses) {
    list.push_back(json::Object{{"kind", kind}, {"location", location}, {"name", name}});
  }
  return list;
}

}  // namespace

Result<Answer> serve_deck_save(Session& session, const Params&) {
  const Document& document = session.document;
  const auto media = document.media().referenced_by(document.deck());
  const pptx::SaveRequest request{document.deck(), media, document.copy_origins()};
  const auto saved = session.source ? pptx::save_presentation(session.source->package, session.source->read, request)
                                    : pptx::save_without_source(request);
  if (!saved) return refuse(Code::save_failed, saved.error().message());
  if (saved->bytes.size() > max_payload_bytes) {
    return refuse(Code::save_too_large, fmt::format("the saved package is {} bytes, the session gives at most {}",
                                                    saved->bytes.size(), max_payload_bytes));
  }
  const PackageKind& kind = package_kind_for_content_type(saved->main_content_type);
  Answer answer = Answer("contentType", kind.content_type)
                      .with("data", [bytes = saved->bytes](json::Writer& out) { out.base64(bytes.view()); })
                      .with("extension", kind.extension)
                      .with("unsaved", losses_to_json(saved->losses));
  answer.rev = document.deck().rev;
  return answer;
}

}  // namespace korvelin
