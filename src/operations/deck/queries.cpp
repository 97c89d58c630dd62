// The operations that only read the document.
#include "operations/deck/queries.h"

#include "media/natural_size.h"
#include "operations/deck/handlers.h"
#include "support/text.h"
#include "theme/catalog.h"

namespace korvelin {
namespace {

Result<const MediaEntry*> find_media_entry(const Document& document, const Params& params) {
  const std::string_view id = TRY(params["mediaId"].string().required("mediaId must be a string"));
  if (const MediaEntry* entry = document.media().find(id)) return entry;
  return refuse(Code::media_not_found, concat({"the document holds no media of a package: ", id}));
}

}  // namespace

Answer media_size_answer(ByteView data) {
  const auto size = media::picture_natural_size(data);
  if (!size) return Answer("size", nullptr);
  return Answer("size", json::Object{{"height", size->height},
                                     {"pixelHeight", size->pixel_height},
                                     {"pixelWidth", size->pixel_width},
                                     {"width", size->width}});
}

Result<Answer> deck_snapshot(Document& document, const Params&) { return Answer().with_deck(document.deck()); }

Result<Answer> layout_list(Document& document, const Params&) { return Answer("layouts", document.deck().layouts); }

Result<Answer> master_list(Document& document, const Params&) { return Answer("masters", document.deck().masters); }

Result<Answer> theme_list(Document& document, const Params&) {
  std::vector<Theme> themes = theme::list_catalog_themes();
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
  const MediaEntry* entry = TRY(find_media_entry(document, params));
  return Answer("contentType", entry->content_type).with("data", [data = entry->data](json::Writer& out) {
    out.base64(*data);
  });
}

Result<Answer> media_size(Document& document, const Params& params) {
  const MediaEntry* entry = TRY(find_media_entry(document, params));
  return media_size_answer(*entry->data);
}

// Saving is the session's business, since it holds the source package.
Result<Answer> deck_save(Document&, const Params&) {
  return refuse(Code::save_no_source, "the document holds no source package to write pptx over");
}

}  // namespace korvelin
