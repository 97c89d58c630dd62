// The dates, headers, footers and page numbers of slides and of notes pages, and the masters of notes and handouts.
#include <fmt/format.h>

#include <algorithm>

#include "drawingml/color/theme_reference.h"
#include "model/notes_defaults.h"
#include "operations/structure/handlers.h"
#include "operations/structure/inherited_values.h"
#include "operations/structure/new_slide.h"
#include "support/text.h"
#include "support/utf.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"

namespace korvelin {
namespace {

constexpr std::size_t longest_text = 1024;

constexpr auto date_fields =
    name_table("datetime", "datetime1", "datetime2", "datetime3", "datetime4", "datetime5", "datetime6", "datetime7",
               "datetime8", "datetime9", "datetime10", "datetime11", "datetime12", "datetime13");

Reading<std::string_view> short_text(Param text) {
  return text.string().where([](std::string_view it) { return utf16_length(it) <= longest_text; });
}

Result<> patch_text(std::optional<std::string>& text, const Params& params, std::string_view key) {
  return short_text(params[key])
      .patch(text, fmt::format("{} must be a string of at most {} characters or null", key, longest_text));
}

Result<> patch_date(std::optional<FooterDate>& date, Param given) {
  if (given.is_null()) date.reset();
  if (!given.given()) return {};
  if (!given.object()) return refuse(Code::invalid_params, "date must be {text, field?} or null");
  const auto text = short_text(given["text"]);
  if (!text || !given.has_only({"text", "field"})) {
    return refuse(Code::invalid_params,
                  fmt::format("date.text must be a string of at most {} characters", longest_text));
  }
  const auto field = TRY(given["field"]
                             .string()
                             .where([](std::string_view it) { return contains(date_fields, it); })
                             .if_present("date.field must be datetime or datetime1…datetime13"));
  date = FooterDate{std::string(*text), std::optional<std::string>(field)};
  return {};
}

bool names_any(const Params& params, std::initializer_list<std::string_view> keys) {
  return std::ranges::any_of(keys, [&](std::string_view key) { return params[key].present(); });
}

// What a slide shows of the kinds that a request names. The kinds are named as the request's keys are.
struct SlideFooters {
  std::optional<FooterDate> date;
  std::optional<std::string> footer;
  bool number = false;

  std::optional<RichText> content(PlaceholderKind kind, std::size_t slide_index) const {
    if (kind == PlaceholderKind::date && date) return field_text(date->text, date->field);
    if (kind == PlaceholderKind::footer && footer) return RichText{*footer};
    if (kind == PlaceholderKind::number && number) return field_text(std::to_string(slide_index + 1), "slidenum");
    return std::nullopt;
  }

  static RichText field_text(const std::string& text, const std::optional<std::string>& field) {
    return field ? RichText{text, {{{.field = field}, text}}} : RichText{text};
  }
};

// `usual` where no placeholder of the layout has it, else one past the largest index that they have.
std::uint32_t free_index(const Layout* layout, std::uint32_t usual) {
  if (!layout) return usual;
  std::vector<std::uint32_t> taken = layout->other_placeholder_indexes;
  for (const Placeholder& placeholder : layout->placeholders) taken.push_back(placeholder.idx);
  return contains(taken, usual) ? std::ranges::max(taken) + 1 : usual;
}

// A colour that the master's slot gives as a value stays one.
bool gives_fixed_color(const ResolvedPlaceholder& place) {
  const Placeholder* slot = place.on_master;
  return slot && slot->text_color_theme && !*slot->text_color_theme;
}

// Gives a footer that states the look of its master's slot that colour as its own, by the theme colour that it follows
// where it follows one.
void state_master_color(const Deck& deck, const Slide& slide, const Inherited& place, TextStyle& style) {
  if (!style.color_theme && style.color == place.color) style.color_theme = theme::placeholder_color_reference(place);
  const ColorMapping mapping = theme::effective_color_map(deck, slide.layout_id, slide.color_map);
  if (!style.color_theme && !gives_fixed_color(place) &&
      drawingml::resolve_theme_color({mapping.tx1}, theme_of(deck, slide)->colors) == style.color) {
    theme::hold_text_color(style, mapping);
  }
  style.own.color = true;
}

// Sets or removes the slide's first placeholder of the kind, or adds one where the layout has a place for it.
void put_footer(Document& document, InheritedValues& values, Slide& slide, PlaceholderSlot slot,
                const std::optional<RichText>& content) {
  auto existing = std::ranges::find_if(slide.elements, [&](const Shared<Element>& element) {
    const auto* text = element->as<TextElement>();
    return text && text->placeholder == slot.kind;
  });
  if (existing != slide.elements.end()) {
    if (!content) {
      slide.elements.erase(existing);
      retain_animations(slide);
    } else if (!alike(*(*existing)->as<RichText>(), *content)) {
      *existing->edit().as<RichText>() = *content;
    }
  } else if (const auto& of_kind = values.of(slide.layout_id, {any_placeholder_idx, slot.kind});
             content && of_kind.frame()) {
    // A file ties the placeholder to the layout's own slot of the kind, whatever index that slot has. Without one, it
    // takes an index that no slot of the layout has, since one that a slot has would tie it to that slot.
    slot.idx = of_kind.on_layout ? of_kind.on_layout->idx : free_index(of_kind.layout, slot.idx);
    const Inherited& place = values.of(slide.layout_id, slot);
    if (auto element = colored_element(place)) {
      *element->as<RichText>() = *content;
      auto& text = *element->as<TextElement>();
      // The slide states the frame, which is the layout's or the master's: some readers look no further than the
      // layout for it, and some draw a footer whose slide states none as a text of the page, in no style of the deck.
      text.inherited = false;
      // Where the layout has no slot of the kind, the file states the look as well: the colour is then the text's own,
      // named by the theme colour that the master's follows, else by the text colour of the page that it shows.
      if (!of_kind.on_layout) state_master_color(document.deck(), slide, place, text.style);
      append_placeholder(document, slide, std::move(*element));
    }
  }
}

// Of several placeholders of one kind only the first is kept.
void set_notes_placeholder(NotesMaster& master, NotesPlaceholderKind changed, bool shown, PageSize page) {
  NotesMaster rebuilt;
  for (const NotesPlaceholderKind kind : placeholder_kinds(PrintedPage::notes)) {
    if (kind == changed && !shown) continue;
    if (const auto* existing = find_row(master.placeholders, &NotesPlaceholder::kind, kind)) {
      rebuilt.placeholders.push_back(*existing);
    } else if (kind == changed) {
      rebuilt.placeholders.push_back({kind, default_notes_frame(kind, page)});
    }
  }
  master = std::move(rebuilt);
}

// Gives the master a placeholder for each text that the settings switch on.
NotesMaster with_placeholders_for(NotesMaster master, const NotesHeaderFooter& settings, PageSize page) {
  const auto ensure = [&](NotesPlaceholderKind kind, bool needed) {
    if (needed && !has_placeholder_kind(master, kind)) set_notes_placeholder(master, kind, true, page);
  };
  ensure(NotesPlaceholderKind::header, settings.header.has_value());
  ensure(NotesPlaceholderKind::footer, settings.footer.has_value());
  ensure(NotesPlaceholderKind::date, settings.date.has_value());
  ensure(NotesPlaceholderKind::page_number, settings.page_number);
  return master;
}

// Switches off each text that the master has no placeholder for.
NotesHeaderFooter shown_by(const NotesMaster& master, NotesHeaderFooter settings) {
  if (!has_placeholder_kind(master, NotesPlaceholderKind::header)) settings.header.reset();
  if (!has_placeholder_kind(master, NotesPlaceholderKind::footer)) settings.footer.reset();
  if (!has_placeholder_kind(master, NotesPlaceholderKind::date)) settings.date.reset();
  if (!has_placeholder_kind(master, NotesPlaceholderKind::page_number)) settings.page_number = false;
  return settings;
}

Result<NotesMaster> edited_master(const Deck& deck, PrintedPage page, Param placeholders) {
  std::vector<std::string_view> allowed;
  for (const NotesPlaceholderKind kind : placeholder_kinds(page)) allowed.push_back(name_of(kind));
  if (!placeholders.object()) return refuse(Code::invalid_params, "placeholders must be an object");
  if (placeholders.object()->empty()) return refuse(Code::invalid_params, "name one of " + join(allowed, ", "));
  NotesMaster master = notes_master_placeholders(deck, page);
  for (const auto& [key, value] : *placeholders.object()) {
    if (!contains(allowed, key)) {
      return refuse(Code::invalid_params, fmt::format("placeholders.{} is not one of {}", key, join(allowed, ", ")));
    }
    const bool shown = TRY(Param(value).boolean().required(fmt::format("placeholders.{} must be a boolean", key)));
    set_notes_placeholder(master, *from_name<NotesPlaceholderKind>(key), shown, notes_page_size(deck));
  }
  return master;
}

Result<Answer> master_page_edit(Document& document, const Params& params, PrintedPage page) {
  const NotesMaster master = TRY(edited_master(document.deck(), page, params["placeholders"]));
  edit_deck(document, [&](Deck& deck) {
    set_master_placeholders(deck, page, master);
    if (deck.notes_master != document.deck().notes_master) {
      set_notes_header_footer(deck, shown_by(master, notes_header_footer(deck)));
    }
  });
  return Answer(page == PrintedPage::notes ? "notesMaster" : "handoutMaster", master);
}

}  // namespace

Result<Answer> header_footer_set(Document& document, const Params& params) {
  const Param slide_ids = params["slideIds"];
  TRY(slide_ids.strings().where(not_empty).if_present("slideIds must be a non-empty list of slide names"));
  SlideFooters footers;
  TRY(patch_date(footers.date, params["date"]));
  footers.number = TRY(params["number"].boolean().or_default(false, "number must be a boolean"));
  TRY(patch_text(footers.footer, params, "footer"));
  const bool skip_title = TRY(params["skipTitle"].boolean().or_default(false, "skipTitle must be a boolean"));
  if (!names_any(params, {"date", "number", "footer"}))
    return refuse(Code::invalid_params, "name date, number or footer");

  InheritedValues values(document.deck());
  const auto edit = [&](Slide& slide, std::size_t index) {
    const bool skipped = skip_title && values.of(slide.layout_id, {0, PlaceholderKind::subtitle}).on_layout;
    for (const PlaceholderSlot slot : footer_slots) {
      if (!params[name_of(slot.kind)].present()) continue;
      put_footer(document, values, slide, slot, skipped ? std::nullopt : footers.content(slot.kind, index));
    }
  };
  if (!slide_ids.present()) return edit_slides(document, edit);
  return edit_slides(document, TRY(read_slide_ids(document, slide_ids)), edit);
}

Result<Answer> header_footer_notes(Document& document, const Params& params) {
  NotesHeaderFooter settings = notes_header_footer(document.deck());
  TRY(patch_date(settings.date, params["date"]));
  TRY(patch_text(settings.header, params, "header"));
  TRY(patch_text(settings.footer, params, "footer"));
  settings.page_number =
      TRY(params["pageNumber"].boolean().or_default(settings.page_number, "pageNumber must be a boolean"));
  if (!names_any(params, {"header", "footer", "date", "pageNumber"})) {
    return refuse(Code::invalid_params, "name header, footer, date or pageNumber");
  }
  edit_deck(document, [&](Deck& deck) {
    set_notes_header_footer(deck, settings);
    if (deck.notes_header_footer == document.deck().notes_header_footer) return;
    const NotesMaster master = notes_master_placeholders(deck, PrintedPage::notes);
    set_master_placeholders(deck, PrintedPage::notes, with_placeholders_for(master, settings, notes_page_size(deck)));
  });
  return Answer("notes", std::move(settings));
}

Result<Answer> notes_master_edit(Document& document, const Params& params) {
  return master_page_edit(document, params, PrintedPage::notes);
}

Result<Answer> handout_master_edit(Document& document, const Params& params) {
  return master_page_edit(document, params, PrintedPage::handout);
}

}  // namespace korvelin
