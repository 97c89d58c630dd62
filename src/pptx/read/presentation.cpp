/*
 * Reads a whole package into a Presentation: it finds the main part, sets up the budget and the
 * read state, and runs the steps of the deck in a fixed order. The page setup and the slide keys
 * come first, then masters, slides and finally what refers to the finished pages. Steps that
 * return an error end the read, while lesser faults go into the loss report and a default takes
 * the place of the value. A single slide can also be checked without building a deck.
 */
#include "pptx/read/presentation.h"

#include "pptx/read/deck/notes_pages.h"
#include "pptx/read/deck/sections.h"
#include "pptx/read/deck/show.h"
#include "pptx/read/pages/comments.h"
#include "pptx/read/pages/masters.h"
#include "pptx/read/pages/slides.h"
#include "pptx/read/read_state.h"
#include "pptx/read/slide_list.h"
#include "support/text.h"
#include "theme/color_maps.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

constexpr std::string_view core_properties_part = "/docProps/core.xml";

ReadResult<SourcePart> read_main_part(const opc::Package& package, std::string_view name, Allowance& allowance) {
  xml::Document document = TRY(parse_part_xml(package, name, allowance));
  // Tested before the relationships are read, so that a main part of the wrong kind is reported as
  // such and not as a fault in its relationships.
  if (!document.root().is(p::presentation))
    return fail(ReadError::not_presentation(concat({name, " не p:presentation"})));
  auto relationships = TRY(read_relationships(package, name, allowance));
  return SourcePart{name, std::move(document), std::move(relationships)};
}

// A size with only one of its two sides counts as missing.
std::optional<PageSize> read_size(xml::Node element) {
  const auto width = element.integer("cx");
  const auto height = element.integer("cy");
  return width && height ? std::optional(PageSize{*width, *height}) : std::nullopt;
}

void read_page_setup(xml::Node root, Presentation& result) {
  Deck& deck = result.deck;
  if (const auto size = read_size(root.child(p::sldSz))) {
    deck.page_size = *size;
  } else {
    // The deck keeps the page size that it was created with.
    result.report.push_loss_record("presentation", LossKind::page_size_default);
  }
  if (const auto size = read_size(root.child(p::notesSz)); size != default_notes_size) deck.notes_size = size;
  // 1 is not stored, as it is what a missing number means. A missing attribute passes the test
  // too, because an empty optional differs from 1, but then an empty value is assigned.
  if (const auto first = root.attribute<std::uint32_t>("firstSlideNum"); first != 1u) deck.first_slide_number = first;
}

// The document's name stands in for a title that is absent, unreadable or blank after trimming.
// Only the unreadable case leaves a loss record.
std::string read_title(ReadState& state, std::string_view document_name) {
  if (!state.package.contains(core_properties_part)) return std::string(document_name);
  const auto document = state.parse_embedded(core_properties_part);
  if (!document) state.result.report.push_loss_record(core_properties_part, LossKind::title_unreadable);
  const std::string_view title = document ? trim(document->root().find(dc::title).text()) : "";
  return std::string(title.empty() ? document_name : title);
}

// Keeps the order of first appearance. Codes that begin with "+" stand for the theme's typefaces
// and are passed over: "+mn-lt", "A", "B", "A" gives "A", "B".
std::vector<std::string> default_text_fonts(xml::Node style) {
  std::vector<std::string> fonts;
  for (const xml::Node latin : style.descendants(a::latin)) {
    const auto typeface = latin.attribute("typeface");
    if (typeface && !typeface->empty() && !typeface->starts_with('+') && !contains(fonts, *typeface))
      fonts.emplace_back(*typeface);
  }
  return fonts;
}

// The order of the steps is the order of the loss records, and decides which of several faults is reported.
ReadResult<> read_deck(ReadState& state, std::string_view document_name) {
  const xml::Node root = state.presentation.root();
  Deck& deck = state.result.deck;
  deck.id = "deck";
  read_page_setup(root, state.result);
  state.default_text_style = ListStyle(root.child(p::defaultTextStyle));
  deck.default_text_fonts = default_text_fonts(root.child(p::defaultTextStyle));

  // Shapes on masters can link to slides too.
  const std::vector<SlideEntry> slides = read_slide_entries(state.presentation);
  for (const SlideEntry& slide : slides) {
    // Where two entries name the same part, the first one's key stays. Entries without a part are
    // left out, as no link can lead to them.
    if (slide.part) state.slide_keys_by_part.try_emplace(*slide.part, slide.key);
  }

  // Slides look up their layouts and inherit from the records made here, so this has to come
  // before them.
  TRY(read_masters(state));
  const auto& table_styles = state.table_styles();
  if (!table_styles) return fail(table_styles.error());
  deck.table_styles = table_styles->styles;

  const CommentAuthors authors = TRY(read_comment_authors(state));
  for (const SlideEntry& slide : slides) TRY(read_slide(state, slide, authors));
  // Has to wait for the last slide, since slides read earlier rely on the marks that this takes
  // away.
  read_plain_slots(state);

  deck.title = read_title(state, document_name);
  read_presentation_properties(state);
  deck.sections = read_sections(root, slides, state.result.report);
  deck.custom_shows = read_custom_shows(root, slides, state.result.report);
  read_notes_pages(state);
  // The colour maps are settled last, when the masters, layouts and slides that they belong to are
  // all in the deck.
  theme::keep_master_color_maps(deck);
  theme::drop_redundant_color_maps(deck);
  return {};
}

}  // namespace

ReadResult<Presentation> read_presentation(const opc::Package& package, std::string_view document_name) {
  const auto name = TRY(package.find_relationship_target("/", "/officeDocument"));
  if (!name) return fail(ReadError::not_presentation("нет связи officeDocument"));
  ReadBudget budget;
  const SourcePart main_part = TRY(read_main_part(package, *name, budget.page_markup));
  // The whole read shares one budget: what the main part took from `page_markup` is no longer
  // there for masters and slides.
  ReadState state{.package = package, .presentation = main_part, .budget = budget};
  TRY(read_deck(state, document_name));
  return std::move(state.result);
}

ReadResult<OpenedPresentation> open_presentation(const opc::Blob& archive, std::string_view document_name) {
  opc::Package package = TRY(opc::Package::open(archive));
  Presentation presentation = TRY(read_presentation(package, document_name));
  // The package is moved out only now that the read, which works on it by reference, is over.
  return OpenedPresentation{std::move(presentation), std::move(package)};
}

// Nothing inside a slide ends a read; only its own part, its relationships and its comment parts can.
ReadResult<> check_slide_readable(const opc::Package& package, std::string_view slide_part) {
  // The budget is fresh, so a slide that passes here can still be refused in a full read, where
  // all parts draw on the same one.
  ReadBudget budget;
  const SourcePart slide = TRY(SourcePart::read(package, slide_part, budget.page_markup));
  for (const std::string_view part : comment_parts(slide.relationships))
    TRY(parse_comment_part(package, part, budget.page_markup));
  return {};
}

}  // namespace korvelin::pptx
