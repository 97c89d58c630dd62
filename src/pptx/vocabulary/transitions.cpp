/*
 * Translates between a transition as the model states it, a kind with an option, and the effect
 * element with attributes that a package holds. One constant table carries both spellings, and the
 * lookups in either direction return a pointer into it, or null when no row fits. On the way from
 * an element to a row, the attributes of both are first laid over the element's defaults, so that
 * a file may leave some out or state them in another order. Smaller tables serve the coarse speed
 * names and the built-in sounds. The tables are constant data, so no call has to come before
 * another and the pointers stay valid.
 */
#include "pptx/vocabulary/transitions.h"

#include <algorithm>

#include "support/names.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using Kind = TransitionKind;

// The place of a row within its kind matters, since a lookup by kind alone has nothing else to
// choose by. An option must be unique within its kind, and an element with its filled-in
// attributes unique in the whole table, or the later row is never matched. For push, wipe, cover
// and pan the option names the side where the movement starts and `dir` the way it goes, so
// `from-left` has `dir=r`. Glitter, vortex and the corners of ripple name the same side in both,
// so `from-left` has `dir=l` there. No single rule derives one from the other.
constexpr TransitionVariant variants[] = {
    {Kind::none, "", 0, "", ""},
    {Kind::morph, "objects", 2000, "p159:morph", "option=byObject"},
    {Kind::morph, "words", 2000, "p159:morph", "option=byWord"},
    {Kind::morph, "characters", 2000, "p159:morph", "option=byChar"},
    {Kind::fade, "smoothly", 700, "p:fade", ""},
    {Kind::fade, "through-black", 1000, "p:fade", "thruBlk=1"},
    {Kind::push, "from-bottom", 1000, "p:push", "dir=u"},
    {Kind::push, "from-left", 1000, "p:push", "dir=r"},
    {Kind::push, "from-right", 1000, "p:push", "dir=l"},
    {Kind::push, "from-top", 1000, "p:push", "dir=d"},
    {Kind::wipe, "from-right", 1000, "p:wipe", "dir=l"},
    {Kind::wipe, "from-top", 1000, "p:wipe", "dir=d"},
    {Kind::wipe, "from-left", 1000, "p:wipe", "dir=r"},
    {Kind::wipe, "from-bottom", 1000, "p:wipe", "dir=u"},
    {Kind::wipe, "from-top-right", 1000, "p:strips", "dir=ld"},
    {Kind::wipe, "from-bottom-right", 1000, "p:strips", "dir=lu"},
    {Kind::wipe, "from-top-left", 1000, "p:strips", "dir=rd"},
    {Kind::wipe, "from-bottom-left", 1000, "p:strips", "dir=ru"},
    {Kind::split, "vertical-out", 1500, "p:split", "orient=vert dir=out"},
    {Kind::split, "horizontal-in", 1500, "p:split", "orient=horz dir=in"},
    {Kind::split, "horizontal-out", 1500, "p:split", "orient=horz dir=out"},
    {Kind::split, "vertical-in", 1500, "p:split", "orient=vert dir=in"},
    {Kind::reveal, "smoothly-from-right", 3400, "p14:reveal", "dir=l"},
    {Kind::reveal, "smoothly-from-left", 3400, "p14:reveal", "dir=r"},
    {Kind::reveal, "through-black-from-right", 3400, "p14:reveal", "thruBlk=1 dir=l"},
    {Kind::reveal, "through-black-from-left", 3400, "p14:reveal", "thruBlk=1 dir=r"},
    {Kind::cut, "none", 100, "p:cut", ""},
    {Kind::cut, "through-black", 500, "p:cut", "thruBlk=1"},
    {Kind::random_bars, "vertical", 1000, "p:randomBar", "dir=vert"},
    {Kind::random_bars, "horizontal", 1000, "p:randomBar", "dir=horz"},
    {Kind::shape, "circle", 800, "p:circle", ""},
    {Kind::shape, "diamond", 800, "p:diamond", ""},
    {Kind::shape, "plus", 1000, "p:plus", ""},
    {Kind::shape, "in", 1200, "p:zoom", "dir=in"},
    {Kind::shape, "out", 1200, "p:zoom", "dir=out"},
    {Kind::uncover, "from-right", 750, "p:pull", "dir=l"},
    {Kind::uncover, "from-top", 750, "p:pull", "dir=d"},
    {Kind::uncover, "from-left", 750, "p:pull", "dir=r"},
    {Kind::uncover, "from-bottom", 750, "p:pull", "dir=u"},
    {Kind::uncover, "from-top-right", 1000, "p:pull", "dir=ld"},
    {Kind::uncover, "from-bottom-right", 1000, "p:pull", "dir=lu"},
    {Kind::uncover, "from-top-left", 1000, "p:pull", "dir=rd"},
    {Kind::uncover, "from-bottom-left", 1000, "p:pull", "dir=ru"},
    {Kind::cover, "from-right", 1000, "p:cover", "dir=l"},
    {Kind::cover, "from-top", 1000, "p:cover", "dir=d"},
    {Kind::cover, "from-left", 1000, "p:cover", "dir=r"},
    {Kind::cover, "from-bottom", 1000, "p:cover", "dir=u"},
    {Kind::cover, "from-top-right", 1000, "p:cover", "dir=ld"},
    {Kind::cover, "from-bottom-right", 1000, "p:cover", "dir=lu"},
    {Kind::cover, "from-top-left", 1000, "p:cover", "dir=rd"},
    {Kind::cover, "from-bottom-left", 1000, "p:cover", "dir=ru"},
    {Kind::flash, "", 1000, "p14:flash", ""},
    {Kind::fall_over, "left", 2000, "p15:prstTrans", "prst=fallOver"},
    {Kind::fall_over, "right", 2000, "p15:prstTrans", "prst=fallOver invX=1"},
    {Kind::drape, "left", 2000, "p15:prstTrans", "prst=drape"},
    {Kind::drape, "right", 2000, "p15:prstTrans", "prst=drape invX=1"},
    {Kind::curtains, "", 6000, "p15:prstTrans", "prst=curtains"},
    {Kind::wind, "right", 2000, "p15:prstTrans", "prst=wind"},
    {Kind::wind, "left", 2000, "p15:prstTrans", "prst=wind invX=1"},
    {Kind::prestige, "", 2000, "p15:prstTrans", "prst=prestige"},
    {Kind::fracture, "", 2000, "p15:prstTrans", "prst=fracture"},
    {Kind::crush, "", 2000, "p15:prstTrans", "prst=crush"},
    {Kind::peel_off, "left", 1250, "p15:prstTrans", "prst=peelOff"},
    {Kind::peel_off, "right", 1250, "p15:prstTrans", "prst=peelOff invX=1"},
    {Kind::page_curl, "double-left", 1250, "p15:prstTrans", "prst=pageCurlDouble"},
    {Kind::page_curl, "double-right", 1250, "p15:prstTrans", "prst=pageCurlDouble invX=1"},
    {Kind::page_curl, "single-left", 1250, "p15:prstTrans", "prst=pageCurlSingle"},
    {Kind::page_curl, "single-right", 1250, "p15:prstTrans", "prst=pageCurlSingle invX=1"},
    {Kind::airplane, "right", 1250, "p15:prstTrans", "prst=airplane"},
    {Kind::airplane, "left", 1250, "p15:prstTrans", "prst=airplane invX=1"},
    {Kind::origami, "right", 3250, "p15:prstTrans", "prst=origami"},
    {Kind::origami, "left", 3250, "p15:prstTrans", "prst=origami invX=1"},
    {Kind::dissolve, "", 1200, "p:dissolve", ""},
    {Kind::checkerboard, "from-left", 2500, "p:checker", "dir=horz"},
    {Kind::checkerboard, "from-top", 2500, "p:checker", "dir=vert"},
    {Kind::blinds, "vertical", 1600, "p:blinds", "dir=vert"},
    {Kind::blinds, "horizontal", 1400, "p:blinds", "dir=horz"},
    {Kind::clock, "clockwise", 1000, "p:wheel", "spokes=1"},
    {Kind::clock, "counterclockwise", 1000, "p14:wheelReverse", "spokes=1"},
    {Kind::clock, "wedge", 1000, "p:wedge", ""},
    {Kind::ripple, "center", 1400, "p14:ripple", "dir=center"},
    {Kind::ripple, "from-bottom-left", 1500, "p14:ripple", "dir=ld"},
    {Kind::ripple, "from-bottom-right", 1500, "p14:ripple", "dir=rd"},
    {Kind::ripple, "from-top-right", 1500, "p14:ripple", "dir=ru"},
    {Kind::ripple, "from-top-left", 1500, "p14:ripple", "dir=lu"},
    {Kind::honeycomb, "", 4400, "p14:honeycomb", ""},
    {Kind::glitter, "hexagons-from-left", 3900, "p14:glitter", "dir=l pattern=hexagon"},
    {Kind::glitter, "hexagons-from-top", 3900, "p14:glitter", "dir=u pattern=hexagon"},
    {Kind::glitter, "hexagons-from-right", 3900, "p14:glitter", "dir=r pattern=hexagon"},
    {Kind::glitter, "hexagons-from-bottom", 3900, "p14:glitter", "dir=d pattern=hexagon"},
    {Kind::glitter, "diamonds-from-left", 3900, "p14:glitter", "dir=l pattern=diamond"},
    {Kind::glitter, "diamonds-from-top", 3900, "p14:glitter", "dir=u pattern=diamond"},
    {Kind::glitter, "diamonds-from-right", 3900, "p14:glitter", "dir=r pattern=diamond"},
    {Kind::glitter, "diamonds-from-bottom", 3900, "p14:glitter", "dir=d pattern=diamond"},
    {Kind::vortex, "from-left", 4000, "p14:vortex", "dir=l"},
    {Kind::vortex, "from-top", 4000, "p14:vortex", "dir=u"},
    {Kind::vortex, "from-right", 4000, "p14:vortex", "dir=r"},
    {Kind::vortex, "from-bottom", 4000, "p14:vortex", "dir=d"},
    {Kind::shred, "strips-in", 3000, "p14:shred", "pattern=strip dir=in"},
    {Kind::shred, "strips-out", 3000, "p14:shred", "pattern=strip dir=out"},
    {Kind::shred, "particles-in", 3000, "p14:shred", "pattern=rectangle dir=in"},
    {Kind::shred, "particles-out", 3000, "p14:shred", "pattern=rectangle dir=out"},
    {Kind::switch_, "right", 1250, "p14:switch", "dir=r"},
    {Kind::switch_, "left", 1250, "p14:switch", "dir=l"},
    {Kind::flip, "right", 1250, "p14:flip", "dir=r"},
    {Kind::flip, "left", 1250, "p14:flip", "dir=l"},
    {Kind::gallery, "from-right", 1600, "p14:gallery", "dir=l"},
    {Kind::gallery, "from-left", 1600, "p14:gallery", "dir=r"},
    {Kind::cube, "from-right", 1200, "p14:prism", "dir=l"},
    {Kind::cube, "from-bottom", 1200, "p14:prism", "dir=u"},
    {Kind::cube, "from-left", 1200, "p14:prism", "dir=r"},
    {Kind::cube, "from-top", 1200, "p14:prism", "dir=d"},
    {Kind::doors, "vertical", 1400, "p14:doors", "dir=vert"},
    {Kind::doors, "horizontal", 1400, "p14:doors", "dir=horz"},
    {Kind::box, "from-right", 1600, "p14:prism", "dir=l isInverted=1"},
    {Kind::box, "from-bottom", 1600, "p14:prism", "dir=u isInverted=1"},
    {Kind::box, "from-left", 1600, "p14:prism", "dir=r isInverted=1"},
    {Kind::box, "from-top", 1600, "p14:prism", "dir=d isInverted=1"},
    {Kind::comb, "horizontal", 1000, "p:comb", "dir=horz"},
    {Kind::comb, "vertical", 1000, "p:comb", "dir=vert"},
    {Kind::zoom, "in", 900, "p14:warp", "dir=in"},
    {Kind::zoom, "out", 900, "p14:warp", "dir=out"},
    {Kind::zoom, "zoom-and-rotate", 1500, "p:newsflash", ""},
    {Kind::random, "", 1500, "p:random", ""},
    {Kind::pan, "from-bottom", 1300, "p14:pan", "dir=u"},
    {Kind::pan, "from-left", 1300, "p14:pan", "dir=r"},
    {Kind::pan, "from-right", 1300, "p14:pan", "dir=l"},
    {Kind::pan, "from-top", 1300, "p14:pan", "dir=d"},
    {Kind::ferris_wheel, "from-right", 2000, "p14:ferris", "dir=l"},
    {Kind::ferris_wheel, "from-left", 2000, "p14:ferris", "dir=r"},
    {Kind::conveyor, "from-right", 1600, "p14:conveyor", "dir=l"},
    {Kind::conveyor, "from-left", 1600, "p14:conveyor", "dir=r"},
    {Kind::rotate, "from-right", 2000, "p14:prism", "dir=l isContent=1"},
    {Kind::rotate, "from-bottom", 2000, "p14:prism", "dir=u isContent=1"},
    {Kind::rotate, "from-left", 1600, "p14:prism", "dir=r isContent=1"},
    {Kind::rotate, "from-top", 1600, "p14:prism", "dir=d isContent=1"},
    {Kind::window, "vertical", 1500, "p14:window", "dir=vert"},
    {Kind::window, "horizontal", 1500, "p14:window", "dir=horz"},
    {Kind::orbit, "from-right", 1600, "p14:prism", "dir=l isContent=1 isInverted=1"},
    {Kind::orbit, "from-bottom", 1600, "p14:prism", "dir=u isContent=1 isInverted=1"},
    {Kind::orbit, "from-left", 1600, "p14:prism", "dir=r isContent=1 isInverted=1"},
    {Kind::orbit, "from-top", 1600, "p14:prism", "dir=d isContent=1 isInverted=1"},
    {Kind::fly_through, "in", 800, "p14:flythrough", "dir=in"},
    {Kind::fly_through, "out", 800, "p14:flythrough", "dir=out"},
    {Kind::fly_through, "in-with-bounce", 900, "p14:flythrough", "dir=in hasBounce=1"},
    {Kind::fly_through, "out-with-bounce", 900, "p14:flythrough", "dir=out hasBounce=1"},
};

// What an effect element means where the file leaves attributes out. An element whose variants
// have no attributes, such as `p:dissolve`, needs no row.
struct ElementDefaults {
  std::string_view element;
  // Has to name every attribute that a variant of the element uses, even one that its variants
  // always state, because over_defaults stops at the first name it does not find here. The order
  // of the names becomes the order in which the lists are compared.
  std::string_view attribute_list;
};

// These defaults belong to the file format and can differ from the variant that a kind takes when
// chosen: a bare `p:push` has `dir=l` and so means `from-right`, while the first push row is
// `from-bottom`. Cube, box, rotate and orbit share `p14:prism`, and the two flags filled in here
// tell them apart. No variant states `invY`, so a preset with `invY=1` matches none.
constexpr ElementDefaults element_defaults[] = {
    {"p:blinds", "dir=horz"},
    {"p:checker", "dir=horz"},
    {"p:comb", "dir=horz"},
    {"p:cover", "dir=l"},
    {"p:cut", "thruBlk=0"},
    {"p:fade", "thruBlk=0"},
    {"p:pull", "dir=l"},
    {"p:push", "dir=l"},
    {"p:randomBar", "dir=horz"},
    {"p:split", "orient=horz dir=out"},
    {"p:strips", "dir=lu"},
    {"p:wheel", "spokes=4"},
    {"p:wipe", "dir=l"},
    {"p:zoom", "dir=out"},
    {"p14:conveyor", "dir=l"},
    {"p14:doors", "dir=horz"},
    {"p14:ferris", "dir=l"},
    {"p14:flip", "dir=r"},
    {"p14:flythrough", "dir=in hasBounce=0"},
    {"p14:gallery", "dir=l"},
    {"p14:glitter", "dir=l pattern=diamond"},
    {"p14:pan", "dir=d"},
    {"p14:prism", "dir=l isContent=0 isInverted=0"},
    {"p14:reveal", "thruBlk=0 dir=l"},
    {"p14:ripple", "dir=center"},
    {"p14:shred", "pattern=strip dir=in"},
    {"p14:switch", "dir=r"},
    {"p14:vortex", "dir=l"},
    {"p14:warp", "dir=in"},
    {"p14:wheelReverse", "spokes=4"},
    {"p14:window", "dir=horz"},
    {"p15:prstTrans", "prst=fallOver invX=0 invY=0"},
    {"p159:morph", "option=byObject"},
};

struct Speed {
  std::string_view name;
  // In milliseconds. It is also the longest duration that still gets this name.
  std::uint32_t duration;
};

// Must stay in ascending order, because transition_speed_name takes the first row that is long
// enough. The first row is also the fallback for an unknown name, and the last one for a longer
// duration.
constexpr Speed speeds[] = {{"fast", 500}, {"med", 750}, {"slow", 1000}};

// Spelled without the `.wav` that transition_sound_name takes off.
constexpr std::string_view builtin_sounds[] = {
    "applause",  "arrow",  "bomb",  "breeze", "camera",  "cash-register", "chime",   "click",  "coin", "drum-roll",
    "explosion", "hammer", "laser", "push",   "suction", "typewriter",    "voltage", "whoosh", "wind"};

// The tables spell attributes as "name=value", separated by blanks.
std::vector<EffectAttribute> split_attribute_list(std::string_view list) {
  // The names and values are views into `list`, so its text must outlive the result.
  std::vector<EffectAttribute> attributes;
  while (!list.empty()) {
    // Without a further blank, `find` gives npos and the pair is all that remains.
    const auto pair = list.substr(0, list.find(' '));
    const auto equals = pair.find('=');
    // Every item needs its "=": without one, npos + 1 wraps to 0 and the whole item would be both
    // name and value.
    attributes.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
    // Takes the pair and the blank after it: "orient=horz dir=in" loses 12 characters and leaves
    // "dir=in". The last pair has no blank after it, so its 6 + 1 is capped at the 6 that are
    // left; remove_prefix must not go beyond the end.
    list.remove_prefix(std::min(list.size(), pair.size() + 1));
  }
  return attributes;
}

// The attributes that are in effect: the defaults in their own order, with stated values put in
// their place. For `p14:prism` with only `isContent=true` this gives `dir=l isContent=1
// isInverted=0`, the same list as for the row of rotate `from-right`. The result refers to the
// text of `attributes`, which must outlive it.
std::vector<EffectAttribute> over_defaults(std::string_view element, std::span<const EffectAttribute> attributes) {
  const auto* defaults = find_row(element_defaults, &ElementDefaults::element, element);
  auto effective = split_attribute_list(defaults ? defaults->attribute_list : "");
  for (auto [name, value] : attributes) {
    // A file may spell a flag either way, while the tables use only 1 and 0. The loop works on
    // copies, so the caller's attributes keep their spelling.
    if (value == "true") value = "1";
    if (value == "false") value = "0";
    const auto known = std::ranges::find(effective, name, &EffectAttribute::name);
    // Overwriting in place keeps the order of the defaults, so that the order in the file has no
    // influence on the comparison.
    if (known != effective.end()) {
      known->value = value;
    } else {
      // No variant has an attribute beyond the defaults, so one such attribute settles the comparison.
      effective.push_back({name, value});
      break;
    }
  }
  return effective;
}

// The earliest row of the table that satisfies the predicate, or null. The table is an array, so
// the iterator found is already a pointer to the row.
template <typename Predicate>
const TransitionVariant* first_variant(Predicate predicate) {
  const auto* found = std::ranges::find_if(variants, predicate);
  return found != std::end(variants) ? found : nullptr;
}

}  // namespace

std::vector<EffectAttribute> TransitionVariant::attributes() const { return split_attribute_list(attribute_list); }

std::span<const TransitionVariant> transition_variants() { return variants; }

// Searches by kind alone, so the order of the rows makes the choice: fade gives `smoothly` with
// 700 ms, not `through-black`.
const TransitionVariant* default_transition_variant(TransitionKind kind) {
  return find_row(variants, &TransitionVariant::kind, kind);
}

// In the table an empty option marks a kind without options, and a missing one is looked up as
// such. Flash is thus found without an option, while fade without one gives null.
const TransitionVariant* find_transition_variant(TransitionKind kind, std::optional<std::string_view> option) {
  // An option that is given but empty would otherwise equal that mark and find a kind without
  // options.
  if (option && option->empty()) return nullptr;
  return first_variant(
      [&](const TransitionVariant& variant) { return variant.kind == kind && variant.option == option.value_or(""); });
}

// Both lists are filled from the same defaults and compared as a whole, so one unknown attribute
// or value is enough for null. `p:split` with only `dir=in` becomes `orient=horz dir=in` and gives
// `horizontal-in`. The wheel rows state `spokes=1` while the default is 4, so a wheel with no
// count, or with any count but 1, equals no row as it stands.
const TransitionVariant* match_transition_variant(std::string_view element,
                                                  std::span<const EffectAttribute> attributes) {
  const auto effective = over_defaults(element, attributes);
  return first_variant([&](const TransitionVariant& variant) {
    // The element is compared first, so the lists are built only for rows that share it.
    return variant.element == element && over_defaults(element, variant.attributes()) == effective;
  });
}

bool is_wheel_transition(std::string_view element) { return element == "p:wheel" || element == "p14:wheelReverse"; }

// An unknown or empty name counts as "fast", 500 ms.
std::uint32_t transition_speed_duration(std::string_view speed) {
  const auto* found = find_row(speeds, &Speed::name, speed);
  return found ? found->duration : speeds[0].duration;
}

// Rounds up to the next named speed: 500 gives "fast", 501 and 700 give "med", and 2000, beyond
// the last row, gives "slow". The duration of a named speed gives that name back, but other
// durations do not survive the way through the name.
std::string_view transition_speed_name(std::uint32_t duration) {
  const auto* found = std::ranges::find_if(speeds, [&](const Speed& speed) { return duration <= speed.duration; });
  return found != std::end(speeds) ? found->name : std::rbegin(speeds)->name;
}

bool is_builtin_transition_sound(std::string_view name) { return contains(builtin_sounds, name); }

// "chime.wav" becomes "chime", and a name without the suffix stays whole.
std::string_view transition_sound_name(std::string_view file_name) {
  return strip_suffix(file_name, ".wav").value_or(file_name);
}

}  // namespace korvelin::pptx
