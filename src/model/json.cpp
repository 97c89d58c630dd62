// The one place where the field tables become code.
#include "model/json.h"

#include <algorithm>
#include <array>

#include "json/fields.h"
#include "model/deck_members.h"
#include "model/forms/chart.h"
#include "model/forms/deck.h"
#include "model/forms/element.h"
#include "model/forms/geometry.h"
#include "model/forms/page.h"
#include "model/forms/paint.h"
#include "model/forms/text.h"
#include "model/forms/theme.h"

namespace korvelin {

// Turns the field tables of the included form headers into JSON codecs, one explicit instantiation
// for each record, which compiles all members of that codec here. After them come the forms
// written by hand: an opaque reason as a tag with an optional value, and a list that holds shapes
// alone. The last part turns the field table of `Deck` into a sorted table of members, each with
// functions that compare and write it. Reading stops at the first error, which TRY hands up to the
// caller. The only static data are constant tables, so no call depends on an earlier one.
template struct json::RecordCodec<Animation>;
template struct json::RecordCodec<BackgroundGradient>;
template struct json::RecordCodec<BulletSize>;
template struct json::RecordCodec<CaptionTrack>;
template struct json::RecordCodec<CellBorders>;
template struct json::RecordCodec<ChartAxis>;
template struct json::RecordCodec<ChartBox>;
template struct json::RecordCodec<ChartLayer>;
template struct json::RecordCodec<ChartSeries>;
template struct json::RecordCodec<ChartText>;
template struct json::RecordCodec<ChartView>;
template struct json::RecordCodec<ColorChange>;
template struct json::RecordCodec<ColorMapping>;
template struct json::RecordCodec<ColorOp>;
template struct json::RecordCodec<Comment>;
template struct json::RecordCodec<CommentReply>;
template struct json::RecordCodec<Crop>;
template struct json::RecordCodec<CustomShow>;
template struct json::RecordCodec<Deck>;
template struct json::RecordCodec<Element>;
template struct json::RecordCodec<FillOverlay>;
template struct json::RecordCodec<FooterDate>;
template struct json::RecordCodec<GradientPath>;
template struct json::RecordCodec<GradientStop>;
template struct json::RecordCodec<Hyperlink>;
template struct json::RecordCodec<Layout>;
template struct json::RecordCodec<LevelStyle>;
template struct json::RecordCodec<LineEnd>;
template struct json::RecordCodec<Master>;
template struct json::RecordCodec<MasterTextStyles>;
template struct json::RecordCodec<MediaBookmark>;
template struct json::RecordCodec<MediaLink>;
template struct json::RecordCodec<MotionPath>;
template struct json::RecordCodec<NotesHeaderFooter>;
template struct json::RecordCodec<NotesMaster>;
template struct json::RecordCodec<NotesPlaceholder>;
template struct json::RecordCodec<OpaqueReason>;
template struct json::RecordCodec<PageSize>;
template struct json::RecordCodec<ParagraphBullet>;
template struct json::RecordCodec<ParagraphFormat>;
template struct json::RecordCodec<ParagraphRange>;
template struct json::RecordCodec<PathCommand>;
template struct json::RecordCodec<PathSpace>;
template struct json::RecordCodec<PatternFill>;
template struct json::RecordCodec<PictureFill>;
template struct json::RecordCodec<PictureRecolor>;
template struct json::RecordCodec<PictureTile>;
template struct json::RecordCodec<Placeholder>;
template struct json::RecordCodec<ScriptFont>;
template struct json::RecordCodec<ScriptFonts>;
template struct json::RecordCodec<Section>;
template struct json::RecordCodec<ShapeAdjust>;
template struct json::RecordCodec<ShapeEffects>;
template struct json::RecordCodec<ShapeGlow>;
template struct json::RecordCodec<ShapeGradient>;
template struct json::RecordCodec<ShapeLine>;
template struct json::RecordCodec<ShapePath>;
template struct json::RecordCodec<ShapeReflection>;
template struct json::RecordCodec<ShapeShadow>;
template struct json::RecordCodec<ShapeSoftEdges>;
template struct json::RecordCodec<ShowRange>;
template struct json::RecordCodec<ShowSettings>;
template struct json::RecordCodec<Slide>;
template struct json::RecordCodec<SlidePoint>;
template struct json::RecordCodec<SlideShare>;
template struct json::RecordCodec<StyleBorders>;
template struct json::RecordCodec<StyleColor>;
template struct json::RecordCodec<StyleFill>;
template struct json::RecordCodec<TabStop>;
template struct json::RecordCodec<TableCell>;
template struct json::RecordCodec<TableRow>;
template struct json::RecordCodec<TableStyle>;
template struct json::RecordCodec<TableStylePart>;
template struct json::RecordCodec<TableStyleParts>;
template struct json::RecordCodec<TextBody>;
template struct json::RecordCodec<TextColumns>;
template struct json::RecordCodec<TextInsets>;
template struct json::RecordCodec<TextRun>;
template struct json::RecordCodec<TextSpacing>;
template struct json::RecordCodec<TextStyle>;
template struct json::RecordCodec<Theme>;
template struct json::RecordCodec<ThemeColorRef>;
template struct json::RecordCodec<ThemeColors>;
template struct json::RecordCodec<ThemeEffectStyle>;
template struct json::RecordCodec<ThemeFillStyle>;
template struct json::RecordCodec<ThemeFonts>;
template struct json::RecordCodec<ThemeFormats>;
template struct json::RecordCodec<ThemeGlow>;
template struct json::RecordCodec<ThemeLineStyle>;
template struct json::RecordCodec<ThemeShadow>;
template struct json::RecordCodec<ThemeStop>;
template struct json::RecordCodec<Transform>;
template struct json::RecordCodec<Transition>;
// A snapshot is only ever written: what it borrows cannot be read into.
template void json::RecordCodec<DeckSnapshot>::write(json::Writer& out, const DeckSnapshot& value);

// The counterpart of `read_form`: the two must agree on which kinds carry a value. A `chart_kind`
// reason gives an object with "kind" and "value", any other reason one with "kind" alone.
void write_form(json::Writer& out, const OpaqueReason& reason) {
  out.begin_object();
  out.plain_key("kind");
  json::write(out, reason.kind);
  // Written even when the string is empty, because `read_form` reports a missing field for this
  // kind without it.
  if (reason.kind == OpaqueReasonKind::chart_kind) {
    out.plain_key("value");
    out.string(reason.value);
  }
  out.end_object();
}

// The tag's position in `names_of` becomes the enumerator by a plain cast, so the names must stand
// in the order of the enumerators, counted from 0. `reason.value` is touched for `chart_kind`
// only; for other kinds it keeps what the caller passed in.
json::Status read_form(const json::Value& json, OpaqueReason& reason, json::Nesting nesting) {
  const auto [index, content] = TRY(json::read_adjacent_tag(json, "OpaqueReason", names_of<OpaqueReasonKind>, nesting));
  reason.kind = static_cast<OpaqueReasonKind>(index);
  if (reason.kind == OpaqueReasonKind::chart_kind) {
    return content ? json::Codec<std::string>::read(*content, reason.value, nesting) : json::missing_field("value");
  }
  // A kind without a value accepts an absent "value" or a null one; a number, string or object
  // there goes on to the error below.
  if (!content || content->is_null()) return {};
  // These names serve the error text alone. They are looked up with the index that came from
  // `names_of`, so a new kind needs a row here too.
  constexpr auto variants = names_in_order([] {
    using enum OpaqueReasonKind;
    return name_rows<OpaqueReasonKind>(
        {{chart_kind, "ChartKind"}, {no_drawing, "NoDrawing"}, {no_preview, "NoPreview"}, {too_large, "TooLarge"}});
  }());
  // For `no_drawing` with a value of 3, the expected type reads "unit variant
  // OpaqueReason::NoDrawing".
  return json::invalid_type(*content, "unit variant OpaqueReason::" + std::string(variants[index]));
}

// Replaces whatever the element held with a default content of the kind; its other members stay.
void reset_content(Element& element, ElementKind kind) {
  // Indexed by `ElementKind`, so the entries must follow the order of its enumerators. Too many
  // entries fail to compile, but too few do not: the array fills the rest with default contents,
  // which need not be of the right kind.
  static const std::array<Element::Content, names_of<ElementKind>.size()> empty{
      ShapeElement{}, TextElement{}, PictureElement{}, TableElement{}, InkElement{}, OpaqueElement{}};
  element.content = empty[static_cast<std::size_t>(kind)];
}

void ShapeListForm::write(json::Writer& out, const Elements& shapes) { json::write(out, shapes); }

// Appends to `shapes` without clearing it. Each item is read straight into the shape form, so no
// other kind of element is chosen here. The element is added before it is read: if the third item
// fails, the list has already grown by three.
json::Status ShapeListForm::read(const json::Value& json, Elements& shapes, json::Nesting nesting) {
  constexpr auto shape = static_cast<std::size_t>(ElementKind::shape);
  if (!json.is_array()) return json::invalid_type(json, "a sequence");
  for (const json::Value& item : json.items()) {
    TRY(json::read_record<json::variant_of<Element, shape>>(item, shapes.emplace_back().edit(), nesting));
  }
  return {};
}

// Reads into a list of its own, so a failure returns the error alone and the shapes read so far
// are dropped.
Result<Elements, std::string> shape_elements_from_value(const json::Value& json) {
  Elements shapes;
  TRY(ShapeListForm::read(json, shapes, json::Nesting::plain));
  return shapes;
}

namespace {

template <class T>
bool same_value(const T& a, const T& b) {
  // Chosen by the member's type, not its name, so another member of either type would also be
  // compared with `same_form`.
  if constexpr (std::same_as<T, decltype(Deck::layouts)> || std::same_as<T, decltype(Deck::masters)>) {
    return same_form(a, b);
  } else {
    return a == b;
  }
}

// The position is a template argument, so the lambdas need no capture and the entry can be built
// at compile time.
template <std::size_t I>
constexpr DeckMember deck_member() {
  return {json::field_of<Deck, I>.key,
          [](const Deck& a, const Deck& b) {
            return same_value(json::field_of<Deck, I>.of(a), json::field_of<Deck, I>.of(b));
          },
          [](const Deck& deck) { return json::is_written(json::field_of<Deck, I>, deck); },
          [](json::Writer& out, const Deck& deck) { json::write_field(out, json::field_of<Deck, I>, deck); }};
}

template <std::size_t... Is>
constexpr auto sorted_members(std::index_sequence<Is...>) {
  // Each name must be the key of exactly one field of `Deck`, since the array is shortened by
  // their count. With 20 fields it has 18 places; if one name matched no field, the copy would
  // write a 19th, which stops the compile-time evaluation with an error.
  constexpr auto left_out = name_table("rev", "slides");
  std::array<DeckMember, sizeof...(Is) - left_out.size()> members{};
  std::ranges::copy_if(std::array{deck_member<Is>()...}, members.begin(),
                       [&](const DeckMember& member) { return !contains(left_out, member.key); });
  // The order is that of the keys, whatever the order of the field table.
  std::ranges::sort(members, {}, &DeckMember::key);
  return members;
}

}  // namespace

// The table must be static, since the returned span only points into it; it stays valid for the
// whole run.
std::span<const DeckMember> deck_members() {
  static constexpr auto members = sorted_members(std::make_index_sequence<json::form_of<Deck>.size>{});
  return members;
}

}  // namespace korvelin
