/*
 * Builds the package of a created deck from the model alone. One builder writes the theme, then
 * goes through the masters, writing the layouts of each before the master itself, and ends with
 * the table styles, the presentation and the title. Relationship ids flow upward: those of the
 * layouts go into their master's list and those of the masters into the presentation's, so the
 * markup of a parent is made after its children are related. A counter for list ids and a set of
 * taken part names are shared by the whole build.
 */
#include "pptx/write/masters/blank_package.h"

#include <algorithm>
#include <utility>

#include "drawingml/paint_markup.h"
#include "model/inheritance.h"
#include "model/lookup.h"
#include "model/notes_defaults.h"
#include "model/theme/table_style.h"
#include "pptx/write/markup/page.h"
#include "pptx/write/masters/layout_lists.h"
#include "pptx/write/masters/master_markup.h"
#include "pptx/write/masters/theme_part.h"
#include "pptx/write/presentation/presentation_part.h"
#include "support/ascii.h"
#include "support/hash.h"
#include "support/text.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"
#include "theme/defaults.h"
#include "theme/layout_catalog.h"

namespace korvelin::pptx {
namespace {

using drawingml::with_end_tag;
using xml::element;

// The id becomes part of a path, so a slash or a space rules it out, as do an empty id and a
// leading dot: "title-1" passes, "a/b" and ".x" do not and get a numbered name instead.
bool is_plain_file_name(std::string_view name) {
  const auto is_plain = [](char byte) {
    return is_ascii_alphanumeric(byte) || byte == '-' || byte == '.' || byte == '_';
  };
  return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, is_plain);
}

// States the first level only. A typeface of "+mj-lt" or "+mn-lt" refers to the theme's major or
// minor Latin font, so the text follows the theme.
xml::Element text_style_markup(xml::Name style, std::string_view typeface) {
  return element(style,
                 element(a::lvl1pPr, element(a::defRPr, element(a::solidFill, xml::val_element(a::schemeClr, "tx1")),
                                             element(a::latin, {{"typeface", typeface}}))));
}

// The text styles of a built-in theme, where the master holds those, as a new deck's does: of its own theme, of the
// default one, or of one that it had before a theme that brings no text styles of its own.
xml::Element text_styles_markup(const Deck& deck, const Master& master) {
  const ThemeFonts& fonts = theme_of(deck, &master)->fonts;
  // Either markup gives all text the text colour, whatever colours the master read from a file held.
  MasterTextStyles held = master.text_styles;
  held.colors.reset();
  // Each candidate's styles are made with the fonts of the master's present theme, not with its
  // own, so only differences beyond the fonts rule it out.
  const auto holds = [&](std::string_view theme_id) { return theme::design_text_styles(theme_id, fonts) == held; };
  for (const std::string_view theme_id : {std::string_view(master.theme_id), theme::default_theme_id}) {
    if (holds(theme_id)) return theme::design_text_styles_xml(theme_id);
  }
  const auto themes = theme::catalog_themes();
  if (const auto found = std::ranges::find_if(themes, holds, &theme::CatalogTheme::id); found != themes.end())
    return theme::design_text_styles_xml(found->id);
  return element(p::txStyles, text_style_markup(p::titleStyle, "+mj-lt"), text_style_markup(p::bodyStyle, "+mn-lt"),
                 text_style_markup(p::otherStyle, "+mn-lt"));
}

std::string master_part_xml(const Deck& deck, const Master& master, const ColorMapping& mapping,
                            xml::Markup layout_ids) {
  xml::Markup shapes;
  // The increment comes before the use, so the first placeholder gets id 2, the next 3, and none
  // gets 1.
  for (std::uint32_t shape_id = 1; const Placeholder& placeholder : master.placeholders) {
    shapes += placeholder_shape_markup(++shape_id, placeholder);
  }
  xml::Element root = page_root_markup(p::sldMaster);
  root.set("preserve", xml::when(master.preserve));
  // The schema fixes the order of these children: common data, colour map, layout list, text
  // styles.
  root.add(element(p::cSld, {{"name", master.name}},
                   master_background_markup(mapping, master.background, master.background_theme.get(),
                                            master.background_gradient),
                   shape_tree_markup(std::move(shapes))))
      .add(color_map_markup(p::clrMap, mapping))
      .add(with_end_tag(element(p::sldLayoutIdLst, std::move(layout_ids))))
      .add(text_styles_markup(deck, master));
  return xml::to_part(root);
}

std::string presentation_part_xml(const Deck& deck, xml::Markup master_ids) {
  const auto size_markup = [](xml::Name name, PageSize size) {
    return element(name, {{"cx", size.width}, {"cy", size.height}});
  };
  return xml::to_part(page_root_markup(p::presentation)
                          .add(with_end_tag(element(p::sldMasterIdLst, std::move(master_ids))))
                          .add(element(p::sldIdLst))
                          .add(size_markup(p::sldSz, storable_slide_size(deck.page_size)))
                          .add(size_markup(p::notesSz, notes_page_size(deck)))
                          .add(theme::default_text_style_xml()));
}

std::string core_properties_xml(std::string_view title) {
  return xml::to_part(element(cp::coreProperties, xml::text_element(dc::title, title)));
}

class BlankPackage {
 public:
  explicit BlankPackage(const Deck& deck) : deck_(deck) {}

  WriteResult<opc::Package> build() && {
    const std::string presentation = part_kind::presentation.only_name();
    const std::string theme = name_part(part_kind::theme, deck_.theme->id);
    TRY(add(theme, part_kind::theme, new_theme_part(*deck_.theme)));
    xml::Markup master_ids;
    for (const auto& master : deck_.masters) {
      const std::string part = name_part(part_kind::master, master->id);
      // Taken before the layouts take theirs from the same counter: a first master with two
      // layouts gets 2147483648, they get 2147483649 and 2147483650, and the next master gets
      // 2147483651.
      const std::uint32_t list_id = next_list_id_++;
      TRY(relate(part, part_kind::theme, theme));
      TRY(add_master(part, *master));
      const std::string relationship = TRY(relate(presentation, part_kind::master, part));
      master_ids += element(p::sldMasterId, {{"id", list_id}, {r::id, relationship}});
    }
    TRY(relate(presentation, part_kind::theme, theme));
    // Only names the default; readers that do not know its look by heart would draw tables without one.
    const PartKind& table_styles = part_kind::table_styles;
    TRY(add(table_styles.only_name(), table_styles,
            xml::to_part(element(a::tblStyleLst, {{"def", default_table_style_id}}))));
    TRY(relate(presentation, table_styles, table_styles.only_name()));
    // Waits for the loop above, which fills the list of masters; the relationship ids in that list
    // must match those that the presentation already has.
    TRY(add(presentation, part_kind::presentation, presentation_part_xml(deck_, std::move(master_ids))));
    // The source "/" stands for the package itself; from its relationships a reader finds the main
    // part.
    TRY(relate("/", part_kind::presentation, presentation));
    const PartKind& core = part_kind::core_properties;
    TRY(add(core.only_name(), core, core_properties_xml(deck_.title)));
    TRY(relate("/", core, core.only_name()));
    return std::move(package_);
  }

 private:
  // A part is named for its id where that makes a file name, so that the id survives being read back.
  std::string name_part(const PartKind& kind, std::string_view id) {
    // Keeps the last slash: "x/y/z" gives "x/y/". Without a slash, rfind gives npos, which the
    // added 1 wraps to 0, and the folder is empty.
    const std::string_view folder = kind.name_prefix.substr(0, kind.name_prefix.rfind('/') + 1);
    // Part names that differ only in ASCII case count as the same, so "Title" blocks "title". A
    // successful call also reserves the name.
    const auto take = [&](const std::string& name) { return folded_names_.insert(ascii_lowercase(name)).second; };
    if (std::string name = concat({folder, id, ".xml"}); is_plain_file_name(id) && take(name)) return name;
    // Ends at the first free number; a number can be taken already by an id that happens to spell
    // the same name.
    for (int number = 1;; ++number) {
      if (std::string name = concat({kind.name_prefix, std::to_string(number), ".xml"}); take(name)) return name;
    }
  }

  WriteResult<> add(std::string_view part, const PartKind& kind, std::string text) {
    package_.put(part, std::move(text));
    return package_.set_override(part, kind.content_type);
  }

  WriteResult<std::string> relate(std::string_view part, const PartKind& kind, std::string_view target) {
    return package_.add_relationship(part, whole_relationship_type(kind.relationship), target);
  }

  WriteResult<> add_master(std::string_view master_part, const Master& master) {
    const ColorMapping mapping = theme::master_color_map(deck_, &master);
    xml::Markup layout_ids;
    for (const auto& layout : deck_.layouts) {
      if (layout->master_id != master.id) continue;
      xml::Element background;
      if (layout->background) {
        // A layout without a colour map of its own resolves its background by the master's.
        background =
            master_background_markup(theme::layout_color_map(deck_, *layout).value_or(mapping), *layout->background,
                                     layout->background_theme.get(), layout->background_gradient);
      }
      const std::string part = name_part(part_kind::layout, layout->id);
      TRY(add(part, part_kind::layout, new_layout_part_xml(deck_, *layout, std::move(background))));
      TRY(relate(part, part_kind::master, master_part));
      // The two relate to each other, but the list needs the id of the link that leads from master
      // to layout.
      const std::string relationship = TRY(relate(master_part, part_kind::layout, part));
      layout_ids += element(p::sldLayoutId, {{"id", next_list_id_++}, {r::id, relationship}});
    }
    return add(master_part, part_kind::master, master_part_xml(deck_, master, mapping, std::move(layout_ids)));
  }

  const Deck& deck_;
  opc::Package package_ = opc::Package::create();
  StringSet folded_names_;
  std::uint32_t next_list_id_ = first_list_id;
};

}  // namespace

WriteResult<opc::Package> build_blank_package(const Deck& deck) { return BlankPackage(deck).build(); }

}  // namespace korvelin::pptx
