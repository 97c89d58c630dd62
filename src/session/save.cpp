#include "session/save.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/json.h"
#include "pptx/write/save.h"
#include "support/hash.h"
#include "support/names.h"
#include "xml/escape.h"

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

bool holds_unwritable_character(const json::Value& value) {
  if (const auto text = value.as_string()) return !xml::is_writable(*text);
  if (const json::Object* object = value.as_object()) {
    return std::ranges::any_of(*object,
                               [](const json::Member& member) { return holds_unwritable_character(member.value); });
  }
  return std::ranges::any_of(value.items(), holds_unwritable_character);
}

// A member is named by its key, and an item of a list by its id.
void report_unwritable_members(const json::Value& value, std::string_view location, std::vector<LossRecord>& losses) {
  const auto report = [&](std::string_view name) {
    LossRecord loss = loss_record(location, LossKind::character, name);
    if (std::ranges::find(losses, loss) == losses.end()) losses.push_back(std::move(loss));
  };
  for (const auto& [key, member] : *value.as_object()) {
    const bool listed = !member.items().empty() && std::ranges::all_of(member.items(), &json::Value::is_object);
    if (!listed) {
      if (holds_unwritable_character(member)) report(key);
      continue;
    }
    for (const json::Value& item : member.items()) {
      if (holds_unwritable_character(item)) report(item["id"].as_string().value_or(key));
    }
  }
}

// Whether the JSON text may hold a character that XML cannot: one written as it is, or one given by an escape other
// than those of the tab, the line breaks, the quote and the slashes. Reading the text back to find the members that
// hold one costs several times what writing it does, and is nearly always needless.
bool may_hold_unwritable_character(std::string_view text) {
  if (!xml::is_writable(text)) return true;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
    if (std::string_view("bfu").contains(text[at + 1])) return true;
  }
  return false;
}

template <class T>
void report_unwritable_members(const T& value, std::string_view location, std::vector<LossRecord>& losses) {
  json::Writer out;
  json::write(out, value);
  if (may_hold_unwritable_character(out.text())) {
    report_unwritable_members(json::take_value(std::move(out)), location, losses);
  }
}

// XML cannot hold such characters as U+0001, so the file has U+FFFD in their place. What was read from a file holds
// none, so only what changed since is looked at.
void report_unwritable_characters(const Deck& deck, const Deck* source, std::vector<LossRecord>& losses) {
  StringMap<const Shared<Slide>*> read_slides;
  if (source) {
    for (const auto& slide : source->slides) read_slides.emplace(slide->id, &slide);
  }
  for (const auto& slide : deck.slides) {
    const Shared<Slide>* const* read = find_value(read_slides, slide->id);
    if (read && **read == slide) continue;
    report_unwritable_members(*slide, slide->id, losses);
  }
  Deck members = with_slides(deck, {});
  if (source) {
    members.rev = source->rev;
    if (members == with_slides(*source, {})) return;
  }
  report_unwritable_members(members, "presentation", losses);
}

}  // namespace

Result<Answer> serve_deck_save(Session& session, const Params&) {
  const Document& document = session.document;
  const auto media = document.media().referenced_by(document.deck());
  const pptx::SaveRequest request{document.deck(), media, document.copy_origins()};
  auto saved = session.source ? pptx::save_presentation(document.source()->package, session.source->read, request)
                              : pptx::save_without_source(request);
  if (!saved) return refuse(Code::save_failed, saved.error().message());
  report_unwritable_characters(document.deck(), session.source ? &session.source->read.deck : nullptr, saved->losses);
  if (saved->bytes.size() > max_payload_bytes) {
    return refuse(Code::save_too_large, fmt::format("the saved package is {} bytes, the session gives at most {}",
                                                    saved->bytes.size(), max_payload_bytes));
  }
  const PackageKind& kind = package_kind_for_content_type(saved->main_content_type);
  Answer answer = Answer("contentType", kind.content_type)
                      .with("data", [pieces = saved->bytes](json::Writer& out) { out.base64(pieces.views()); })
                      .with("extension", kind.extension)
                      .with("unsaved", losses_to_json(saved->losses));
  answer.rev = document.deck().rev;
  return answer;
}

}  // namespace korvelin
