/*
 * Runs a save from start to finish on a SaveContext, whose output package starts as the source.
 * The writers apply the differences between the two decks, then parts that are no longer reachable
 * are removed, and the result is serialized, checked and returned with the recorded losses. A deck
 * without a source takes the same path against a blank package that is built and read back first.
 * An error in a step ends the save, and no package is returned.
 */
#include "pptx/write/save.h"

#include <utility>

#include "pptx/read/budget.h"
#include "pptx/read/text/list_style.h"
#include "pptx/write/masters/blank_package.h"
#include "pptx/write/masters/layouts.h"
#include "pptx/write/masters/own_shape_fonts.h"
#include "pptx/write/masters/page_masters.h"
#include "pptx/write/masters/slide_masters.h"
#include "pptx/write/presentation/comments.h"
#include "pptx/write/presentation/presentation_part.h"
#include "pptx/write/presentation/properties.h"
#include "pptx/write/presentation/slide_pass.h"
#include "pptx/write/verification.h"

namespace korvelin::pptx {
namespace {

WriteResult<> write_media(SaveContext& context, std::span<const MediaEntry> media) {
  for (const auto& [name, data, content_type] : media) {
    // A name that is already there is taken to hold this media; the bytes are not compared.
    if (context.output().contains(name)) continue;
    // The second value is a shared handle on the bytes, which keeps them alive as long as the blob
    // holds it.
    TRY(context.add_part(name, {*data, std::make_shared<Shared<Bytes>>(data)}, content_type));
  }
  return {};
}

// In this order, since slides point at layouts and media, and the presentation part and comments at slides.
WriteResult<> run_writers(SaveContext& context, const Presentation& source_read, std::span<const MediaEntry> media) {
  TRY(write_theme_and_masters(context));
  TRY(write_layouts(context));
  TRY(write_master_list(context));
  TRY(write_media(context, media));
  TRY(write_page_masters(context));
  ReadBudget budget;
  // Read from the source and not from the output, so the entries describe the list as it was
  // opened, whatever the writers above have changed.
  const auto source_list = SourcePart::read(context.source, context.presentation_part, budget.page_markup);
  if (!source_list) return fail(SaveError::unreadable_source(source_list.error().message));
  TRY(keep_own_shape_fonts(context, source_list->root().child(p::defaultTextStyle)));
  const auto entries = read_slide_entries(*source_list);
  context.default_text_align =
      first_level_align(source_list->root().child(p::defaultTextStyle)).value_or(ParagraphAlign::left);
  const auto outcomes = TRY(write_slides(context, source_read.inherited, entries));
  TRY(write_presentation_part(context, source_list->document, entries, outcomes));
  TRY(write_document_title(context));
  TRY(write_show_settings(context));
  TRY(write_read_only_recommendation(context));
  return write_comments(context, outcomes);
}

// What nothing reached even in the source is none of the save's business, and stays.
WriteResult<opc::PartNames> remove_unreachable_parts(SaveContext& context) {
  opc::PartNames removed;
  // retarget and unrelate raise this flag; while it is down, walking both packages is spared.
  if (!context.may_have_orphans()) return removed;
  const opc::PartNames reachable = context.output().reachable_parts();
  // If the third slide was the only one to show a picture and has left the deck, both its part and
  // the picture are missing from the reachable ones and go.
  for (const std::string& part : context.source.reachable_parts()) {
    if (reachable.contains(part)) continue;
    const auto gone = TRY(context.remove_part(part));
    removed.insert(gone.begin(), gone.end());
  }
  return removed;
}

}  // namespace

WriteResult<SavedPackage> save_presentation(const opc::Package& source, const Presentation& source_read,
                                            const SaveRequest& request) {
  auto presentation_part = TRY(source.find_relationship_target("/", "/officeDocument"));
  if (!presentation_part) return fail(SaveError::not_a_presentation("нет связи officeDocument"));
  SaveContext context(source, source_read.deck, request.deck, std::move(*presentation_part));
  context.copy_origins = request.copy_origins;
  TRY(run_writers(context, source_read, request.media));

  SavedPackage saved;
  saved.removed_parts = TRY(remove_unreachable_parts(context));
  // Comes after the removal, so that the bytes checked below are those handed out, already without
  // the orphans.
  saved.bytes = TRY(context.output().save_in_pieces());
  saved.changed_parts = TRY(declared_changes(context));
  TRY(verify_saved_package(source, saved.bytes, {context.declared(), saved.removed_parts}));
  TRY(verify_readable(context, saved.changed_parts));
  // A content type that cannot be read leaves this empty instead of failing a save that has passed
  // its checks.
  saved.main_content_type = context.output().content_type(context.presentation_part).value_or(std::nullopt);
  saved.losses = std::move(context.losses);
  return saved;
}

WriteResult<SavedPackage> save_without_source(const SaveRequest& request) {
  const opc::Package skeleton = TRY(build_blank_package(request.deck));
  // What the blank package already has in common with the deck counts as unchanged in
  // save_presentation, so the writers only add the rest.
  const auto read = read_presentation(skeleton, request.deck.title);
  if (!read) return fail(SaveError::unreadable_source(read.error().message));
  return save_presentation(skeleton, *read, request);
}

}  // namespace korvelin::pptx
