#include "pptx/vocabulary/transitions.h"

#include <algorithm>

#include "support/names.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

constexpr TransitionVariant variants[] = {
    {"none", "", 0, "", ""},
    {"morph", "objects", 2000, "p159:morph", "option=byObject"},
    {"morph", "words", 2000, "p159:morph", "option=byWord"},
    {"morph", "characters", 2000, "p159:morph", "option=byChar"},
    {"fade", "smoothly", 700, "p:fade", ""},
    {"fade", "through-black", 1000, "p:fade", "thruBlk=1"},
    {"push", "from-bottom", 1000, "p:push", "dir=u"},
    {"push", "from-left", 1000, "p:push", "dir=r"},
    {"push", "from-right", 1000, "p:push", "dir=l"},
    {"push", "from-top", 1000, "p:push", "dir=d"},
    {"wipe", "from-right", 1000, "p:wipe", "dir=l"},
    {"wipe", "from-top", 1000, "p:wipe", "dir=d"},
    {"wipe", "from-left", 1000, "p:wipe", "dir=r"},
    {"wipe", "from-bottom", 1000, "p:wipe", "dir=u"},
    {"wipe", "from-top-right", 1000, "p:strips", "dir=ld"},
    {"wipe", "from-bottom-right", 1000, "p:strips", "dir=lu"},
    {"wipe", "from-top-left", 1000, "p:strips", "dir=rd"},
    {"wipe", "from-bottom-left", 1000, "p:strips", "dir=ru"},
    {"split", "vertical-out", 1500, "p:split", "orient=vert dir=out"},
    {"split", "horizontal-in", 1500, "p:split", "orient=horz dir=in"},
    {"split", "horizontal-out", 1500, "p:split", "orient=horz dir=out"},
    {"split", "vertical-in", 1500, "p:split", "orient=vert dir=in"},
    {"reveal", "smoothly-from-right", 3400, "p14:reveal", "dir=l"},
    {"reveal", "smoothly-from-left", 3400, "p14:reveal", "dir=r"},
    {"reveal", "through-black-from-right", 3400, "p14:reveal", "thruBlk=1 dir=l"},
    {"reveal", "through-black-from-left", 3400, "p14:reveal", "thruBlk=1 dir=r"},
    {"cut", "none", 100, "p:cut", ""},
    {"cut", "through-black", 500, "p:cut", "thruBlk=1"},
    {"random-bars", "vertical", 1000, "p:randomBar", "dir=vert"},
    {"random-bars", "horizontal", 1000, "p:randomBar", "dir=horz"},
    {"shape", "circle", 800, "p:circle", ""},
    {"shape", "diamond", 800, "p:diamond", ""},
    {"shape", "plus", 1000, "p:plus", ""},
    {"shape", "in", 1200, "p:zoom", "dir=in"},
    {"shape", "out", 1200, "p:zoom", "dir=out"},
    {"uncover", "from-right", 750, "p:pull", "dir=l"},
    {"uncover", "from-top", 750, "p:pull", "dir=d"},
    {"uncover", "from-left", 750, "p:pull", "dir=r"},
    {"uncover", "from-bottom", 750, "p:pull", "dir=u"},
    {"uncover", "from-top-right", 1000, "p:pull", "dir=ld"},
    {"uncover", "from-bottom-right", 1000, "p:pull", "dir=lu"},
    {"uncover", "from-top-left", 1000, "p:pull", "dir=rd"},
    {"uncover", "from-bottom-left", 1000, "p:pull", "dir=ru"},
    {"cover", "from-right", 1000, "p:cover", "dir=l"},
    {"cover", "from-top", 1000, "p:cover", "dir=d"},
    {"cover", "from-left", 1000, "p:cover", "dir=r"},
    {"cover", "from-bottom", 1000, "p:cover", "dir=u"},
    {"cover", "from-top-right", 1000, "p:cover", "dir=ld"},
    {"cover", "from-bottom-right", 1000, "p:cover", "dir=lu"},
    {"cover", "from-top-left", 1000, "p:cover", "dir=rd"},
    {"cover", "from-bottom-left", 1000, "p:cover", "dir=ru"},
    {"flash", "", 1000, "p14:flash", ""},
    {"fall-over", "left", 2000, "p15:prstTrans", "prst=fallOver"},
    {"fall-over", "right", 2000, "p15:prstTrans", "prst=fallOver invX=1"},
    {"drape", "left", 2000, "p15:prstTrans", "prst=drape"},
    {"drape", "right", 2000, "p15:prstTrans", "prst=drape invX=1"},
    {"curtains", "", 6000, "p15:prstTrans", "prst=curtains"},
    {"wind", "right", 2000, "p15:prstTrans", "prst=wind"},
    {"wind", "left", 2000, "p15:prstTrans", "prst=wind invX=1"},
    {"prestige", "", 2000, "p15:prstTrans", "prst=prestige"},
    {"fracture", "", 2000, "p15:prstTrans", "prst=fracture"},
    {"crush", "", 2000, "p15:prstTrans", "prst=crush"},
    {"peel-off", "left", 1250, "p15:prstTrans", "prst=peelOff"},
    {"peel-off", "right", 1250, "p15:prstTrans", "prst=peelOff invX=1"},
    {"page-curl", "double-left", 1250, "p15:prstTrans", "prst=pageCurlDouble"},
    {"page-curl", "double-right", 1250, "p15:prstTrans", "prst=pageCurlDouble invX=1"},
    {"page-curl", "single-left", 1250, "p15:prstTrans", "prst=pageCurlSingle"},
    {"page-curl", "single-right", 1250, "p15:prstTrans", "prst=pageCurlSingle invX=1"},
    {"airplane", "right", 1250, "p15:prstTrans", "prst=airplane"},
    {"airplane", "left", 1250, "p15:prstTrans", "prst=airplane invX=1"},
    {"origami", "right", 3250, "p15:prstTrans", "prst=origami"},
    {"origami", "left", 3250, "p15:prstTrans", "prst=origami invX=1"},
    {"dissolve", "", 1200, "p:dissolve", ""},
    {"checkerboard", "from-left", 2500, "p:checker", "dir=horz"},
    {"checkerboard", "from-top", 2500, "p:checker", "dir=vert"},
    {"blinds", "vertical", 1600, "p:blinds", "dir=vert"},
    {"blinds", "horizontal", 1400, "p:blinds", "dir=horz"},
    {"clock", "clockwise", 1000, "p:wheel", "spokes=1"},
    {"clock", "counterclockwise", 1000, "p14:wheelReverse", "spokes=1"},
    {"clock", "wedge", 1000, "p:wedge", ""},
    {"ripple", "center", 1400, "p14:ripple", "dir=center"},
    {"ripple", "from-bottom-left", 1500, "p14:ripple", "dir=ld"},
    {"ripple", "from-bottom-right", 1500, "p14:ripple", "dir=rd"},
    {"ripple", "from-top-right", 1500, "p14:ripple", "dir=ru"},
    {"ripple", "from-top-left", 1500, "p14:ripple", "dir=lu"},
    {"honeycomb", "", 4400, "p14:honeycomb", ""},
    {"glitter", "hexagons-from-left", 3900, "p14:glitter", "dir=l pattern=hexagon"},
    {"glitter", "hexagons-from-top", 3900, "p14:glitter", "dir=u pattern=hexagon"},
    {"glitter", "hexagons-from-right", 3900, "p14:glitter", "dir=r pattern=hexagon"},
    {"glitter", "hexagons-from-bottom", 3900, "p14:glitter", "dir=d pattern=hexagon"},
    {"glitter", "diamonds-from-left", 3900, "p14:glitter", "dir=l pattern=diamond"},
    {"glitter", "diamonds-from-top", 3900, "p14:glitter", "dir=u pattern=diamond"},
    {"glitter", "diamonds-from-right", 3900, "p14:glitter", "dir=r pattern=diamond"},
    {"glitter", "diamonds-from-bottom", 3900, "p14:glitter", "dir=d pattern=diamond"},
    {"vortex", "from-left", 4000, "p14:vortex", "dir=l"},
    {"vortex", "from-top", 4000, "p14:vortex", "dir=u"},
    {"vortex", "from-right", 4000, "p14:vortex", "dir=r"},
    {"vortex", "from-bottom", 4000, "p14:vortex", "dir=d"},
    {"shred", "strips-in", 3000, "p14:shred", "pattern=strip dir=in"},
    {"shred", "strips-out", 3000, "p14:shred", "pattern=strip dir=out"},
    {"shred", "particles-in", 3000, "p14:shred", "pattern=rectangle dir=in"},
    {"shred", "particles-out", 3000, "p14:shred", "pattern=rectangle dir=out"},
    {"switch", "right", 1250, "p14:switch", "dir=r"},
    {"switch", "left", 1250, "p14:switch", "dir=l"},
    {"flip", "right", 1250, "p14:flip", "dir=r"},
    {"flip", "left", 1250, "p14:flip", "dir=l"},
    {"gallery", "from-right", 1600, "p14:gallery", "dir=l"},
    {"gallery", "from-left", 1600, "p14:gallery", "dir=r"},
    {"cube", "from-right", 1200, "p14:prism", "dir=l"},
    {"cube", "from-bottom", 1200, "p14:prism", "dir=u"},
    {"cube", "from-left", 1200, "p14:prism", "dir=r"},
    {"cube", "from-top", 1200, "p14:prism", "dir=d"},
    {"doors", "vertical", 1400, "p14:doors", "dir=vert"},
    {"doors", "horizontal", 1400, "p14:doors", "dir=horz"},
    {"box", "from-right", 1600, "p14:prism", "dir=l isInverted=1"},
    {"box", "from-bottom", 1600, "p14:prism", "dir=u isInverted=1"},
    {"box", "from-left", 1600, "p14:prism", "dir=r isInverted=1"},
    {"box", "from-top", 1600, "p14:prism", "dir=d isInverted=1"},
    {"comb", "horizontal", 1000, "p:comb", "dir=horz"},
    {"comb", "vertical", 1000, "p:comb", "dir=vert"},
    {"zoom", "in", 900, "p14:warp", "dir=in"},
    {"zoom", "out", 900, "p14:warp", "dir=out"},
    {"zoom", "zoom-and-rotate", 1500, "p:newsflash", ""},
    {"random", "", 1500, "p:random", ""},
    {"pan", "from-bottom", 1300, "p14:pan", "dir=u"},
    {"pan", "from-left", 1300, "p14:pan", "dir=r"},
    {"pan", "from-right", 1300, "p14:pan", "dir=l"},
    {"pan", "from-top", 1300, "p14:pan", "dir=d"},
    {"ferris-wheel", "from-right", 2000, "p14:ferris", "dir=l"},
    {"ferris-wheel", "from-left", 2000, "p14:ferris", "dir=r"},
    {"conveyor", "from-right", 1600, "p14:conveyor", "dir=l"},
    {"conveyor", "from-left", 1600, "p14:conveyor", "dir=r"},
    {"rotate", "from-right", 2000, "p14:prism", "dir=l isContent=1"},
    {"rotate", "from-bottom", 2000, "p14:prism", "dir=u isContent=1"},
    {"rotate", "from-left", 1600, "p14:prism", "dir=r isContent=1"},
    {"rotate", "from-top", 1600, "p14:prism", "dir=d isContent=1"},
    {"window", "vertical", 1500, "p14:window", "dir=vert"},
    {"window", "horizontal", 1500, "p14:window", "dir=horz"},
    {"orbit", "from-right", 1600, "p14:prism", "dir=l isContent=1 isInverted=1"},
    {"orbit", "from-bottom", 1600, "p14:prism", "dir=u isContent=1 isInverted=1"},
    {"orbit", "from-left", 1600, "p14:prism", "dir=r isContent=1 isInverted=1"},
    {"orbit", "from-top", 1600, "p14:prism", "dir=d isContent=1 isInverted=1"},
    {"fly-through", "in", 800, "p14:flythrough", "dir=in"},
    {"fly-through", "out", 800, "p14:flythrough", "dir=out"},
    {"fly-through", "in-with-bounce", 900, "p14:flythrough", "dir=in hasBounce=1"},
    {"fly-through", "out-with-bounce", 900, "p14:flythrough", "dir=out hasBounce=1"},
};

struct ElementDefaults {
  std::string_view element;
  std::string_view attribute_list;
};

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
  std::uint32_t duration;
};

constexpr Speed speeds[] = {{"fast", 500}, {"med", 750}, {"slow", 1000}};

constexpr std::string_view builtin_sounds[] = {
    "applause",  "arrow",  "bomb",  "breeze", "camera",  "cash-register", "chime",   "click",  "coin", "drum-roll",
    "explosion", "hammer", "laser", "push",   "suction", "typewriter",    "voltage", "whoosh", "wind"};

// The tables spell attributes as "name=value", separated by blanks.
std::vector<EffectAttribute> split_attribute_list(std::string_view list) {
  std::vector<EffectAttribute> attributes;
  while (!list.empty()) {
    const auto pair = list.substr(0, list.find(' '));
    const auto equals = pair.find('=');
    attributes.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
    list.remove_prefix(std::min(list.size(), pair.size() + 1));
  }
  return attributes;
}

std::vector<EffectAttribute> over_defaults(std::string_view element, std::span<const EffectAttribute> attributes) {
  const auto* defaults = find_row(element_defaults, &ElementDefaults::element, element);
  auto effective = split_attribute_list(defaults ? defaults->attribute_list : "");
  for (auto [name, value] : attributes) {
    if (value == "true") value = "1";
    if (value == "false") value = "0";
    const auto known = std::ranges::find(effective, name, &EffectAttribute::name);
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

template <typename Predicate>
const TransitionVariant* first_variant(Predicate predicate) {
  const auto* found = std::ranges::find_if(variants, predicate);
  return found != std::end(variants) ? found : nullptr;
}

}  // namespace

std::vector<EffectAttribute> TransitionVariant::attributes() const { return split_attribute_list(attribute_list); }

std::span<const TransitionVariant> transition_variants() { return variants; }

const TransitionVariant* default_transition_variant(std::string_view kind) {
  return find_row(variants, &TransitionVariant::kind, kind);
}

const TransitionVariant* find_transition_variant(std::string_view kind, std::optional<std::string_view> option) {
  if (option && option->empty()) return nullptr;
  return first_variant(
      [&](const TransitionVariant& variant) { return variant.kind == kind && variant.option == option.value_or(""); });
}

const TransitionVariant* match_transition_variant(std::string_view element,
                                                  std::span<const EffectAttribute> attributes) {
  const auto effective = over_defaults(element, attributes);
  return first_variant([&](const TransitionVariant& variant) {
    return variant.element == element && over_defaults(element, variant.attributes()) == effective;
  });
}

bool is_wheel_transition(std::string_view element) { return element == "p:wheel" || element == "p14:wheelReverse"; }

std::uint32_t transition_speed_duration(std::string_view speed) {
  const auto* found = find_row(speeds, &Speed::name, speed);
  return found ? found->duration : speeds[0].duration;
}

std::string_view transition_speed_name(std::uint32_t duration) {
  const auto* found = std::ranges::find_if(speeds, [&](const Speed& speed) { return duration <= speed.duration; });
  return found != std::end(speeds) ? found->name : std::rbegin(speeds)->name;
}

bool is_builtin_transition_sound(std::string_view name) { return contains(builtin_sounds, name); }

std::string_view transition_sound_name(std::string_view file_name) {
  return strip_suffix(file_name, ".wav").value_or(file_name);
}

}  // namespace korvelin::pptx
