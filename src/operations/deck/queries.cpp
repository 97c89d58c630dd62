// The operations that only read the document.
#include "operations/deck/queries.h"

#include <fmt/core.h>

#include "media/natural_size.h"
#include "operations/deck/handlers.h"
#include "operations/source_media.h"
#include "support/text.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"

namespace korvelin {
namespace {

// The bytes of a media id, from the document's own store or else from the package that the deck was opened from.
struct FoundMedia {
  std::string_view media_id;
  // Exactly one of entry and part is set in what find_media returns. Callers test entry and, when
  // it is null, dereference part without another check.
  const MediaEntry* entry = nullptr;
  std::optional<MediaPart> part;
};

// The document's own store is asked first, so the package is read only for an id that the store
// lacks. A deck without a source and a failed read both give media_not_found, with different
// messages.
Result<FoundMedia> find_media(const Document& document, const Params& params) {
  const std::string_view id = TRY(params["mediaId"].string().required("mediaId must be a string"));
  if (const MediaEntry* entry = document.media().find(id)) return FoundMedia{.media_id = id, .entry = entry};
  if (!document.source()) {
    return refuse(Code::media_not_found, concat({"the document holds no media of a package: ", id}));
  }
  auto part = read_media_part(document.source()->package, id);
  if (!part) return refuse(Code::media_not_found, part.error());
  return FoundMedia{.media_id = id, .part = std::move(*part)};
}

}  // namespace

// Bytes whose size can't be told are answered with a null size, not with a refusal.
Answer media_size_answer(ByteView data) {
  const auto size = media::picture_natural_size(data);
  if (!size) return Answer("size", nullptr);
  return Answer("size", json::Object{{"height", size->height},
                                     {"pixelHeight", size->pixel_height},
                                     {"pixelWidth", size->pixel_width},
                                     {"width", size->width}});
}

Result<Answer> deck_snapshot(Document& document, const Params&) {
  Answer answer = Answer().with_deck(document.deck());
  // A deck that was not opened from a package has no warnings member at all, which differs from an
  // empty list.
  if (document.source()) answer.set("warnings", json::to_array(document.source()->warnings));
  return answer;
}

Result<Answer> layout_list(Document& document, const Params&) {
  // An empty result means that the document's own deck is listed as it is. The document itself is
  // not changed for this answer.
  const auto shown = theme::with_layout_maps_shown(document.deck());
  return Answer("layouts", (shown ? *shown : document.deck()).layouts);
}

Result<Answer> master_list(Document& document, const Params&) { return Answer("masters", document.deck().masters); }

Result<Answer> theme_list(Document& document, const Params&) {
  std::vector<Theme> themes = theme::list_catalog_themes();
  // The deck's own theme goes in front, so with ten catalog themes the answer holds eleven and the
  // first is the one in use. Nothing is filtered, even if the deck's theme came from the catalog.
  themes.insert(themes.begin(), *document.deck().theme);
  return Answer("themes", std::move(themes));
}

Result<Answer> notes_get(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  return Answer("notes", document.slide(index).notes);
}

Result<Answer> animation_list(Document& document, const Params& params) {
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  return Answer("animations", document.slide(index).animations);
}

Result<Answer> media_get(Document& document, const Params& params) {
  const FoundMedia found = TRY(find_media(document, params));
  if (const MediaEntry* entry = found.entry) {
    // The writer callback captures its own handle to the data, so it does not depend on the local
    // variables here when the answer is written out.
    return Answer("contentType", entry->content_type).with("data", [data = entry->data](json::Writer& out) {
      out.base64(*data);
    });
  }
  const MediaPart& part = *found.part;
  // The limit applies to media read from the package. A part of exactly max_payload_bytes still
  // passes.
  if (part.data.size() > max_payload_bytes) {
    return refuse(Code::media_too_large, fmt::format("{}: {} bytes, the session gives at most {}", found.media_id,
                                                     part.data.size(), max_payload_bytes));
  }
  return Answer("contentType", part.content_type).with("data", [data = part.data](json::Writer& out) {
    out.base64(data.view());
  });
}

Result<Answer> media_size(Document& document, const Params& params) {
  const FoundMedia found = TRY(find_media(document, params));
  // No payload limit is needed here, since the bytes are measured and not sent.
  return media_size_answer(found.entry ? ByteView(*found.entry->data) : found.part->data.view());
}

// Saving is the session's business, since it holds the source package.
Result<Answer> deck_save(Document&, const Params&) {
  // Refuses whatever the parameters are, without looking at the document.
  return refuse(Code::save_no_source, "the document holds no source package to write pptx over");
}

}  // namespace korvelin
