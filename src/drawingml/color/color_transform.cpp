/*
 * Applies colour transforms to a hexadecimal colour and writes the result as "#RRGGBB". The text
 * is parsed into three doubles; a loop then looks up each transform by name in one table, converts
 * the channels to the space its row names, runs the row's function and stays in that space until a
 * later row needs another. Rounding to bytes happens once, at the very end, so a chain of
 * transforms does not gather rounding errors. The HSL and scRGB functions share the conversions
 * and that final rounding.
 */
#include "drawingml/color/color_transform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "drawingml/units.h"
#include "support/names.h"

namespace korvelin::drawingml {
namespace {

// Red, green and blue in 0..1, or hue in degrees with saturation and lightness in 0..1.
using Channels = std::array<double, 3>;

enum class Space { srgb, linear, hsl };

double clamp_unit(double value) { return std::clamp(value, 0.0, 1.0); }

double srgb_to_linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double linear_to_srgb(double channel) {
  channel = clamp_unit(channel);
  return channel <= 0.0031308 ? 12.92 * channel : 1.055 * std::pow(channel, 1 / 2.4) - 0.055;
}

Channels each(Channels channels, auto change) {
  for (double& channel : channels) channel = change(channel);
  return channels;
}

// The hue at full saturation and half lightness. In each sixth of the circle one channel is 1, one
// is 0 and the third ramps between them: 90 degrees is sector 1.5 and gives {0.5, 1, 0}.
Channels pure_hue(double hue) {
  const double sector = wrap_degrees(hue) / 60;
  if (sector <= 1) return {1, sector, 0};
  if (sector <= 2) return {2 - sector, 1, 0};
  if (sector <= 3) return {0, 1, sector - 2};
  if (sector <= 4) return {0, 4 - sector, 1};
  if (sector <= 5) return {sector - 4, 0, 1};
  return {1, 0, 6 - sector};
}

Channels hsl_to_srgb(const Channels& hsl) {
  const double saturation = hsl[1];
  const double lightness = hsl[2];
  if (lightness >= 1 || saturation <= 0 || lightness <= 0) return each({lightness, lightness, lightness}, clamp_unit);
  return each(pure_hue(hsl[0]), [&](double pure) {
    // Saturation draws the channel towards 0.5, then lightness scales it towards black or white.
    // Hue 0, saturation 0.5 and lightness 0.25 make red 0.75 * 0.5 = 0.375 and green 0.25 * 0.5 =
    // 0.125.
    const double saturated = (pure - 0.5) * saturation + 0.5;
    return lightness < 0.5 ? saturated * (2 * lightness) : 1 - (1 - saturated) * (2 - 2 * lightness);
  });
}

Channels srgb_to_hsl(const Channels& srgb) {
  const auto [red, green, blue] = srgb;
  const auto [low, high] = std::ranges::minmax(srgb);
  const double chroma = high - low;
  const double lightness = (high + low) / 2;
  // A grey has no hue, and its zero chroma would be a divisor below. It gets hue 0, so a later
  // satOff turns it reddish.
  if (chroma == 0) return {0, 0, lightness};
  const double hue = high == red     ? 360 + 60 * (green - blue) / chroma
                     : high == green ? 120 + 60 * (blue - red) / chroma
                                     : 240 + 60 * (red - green) / chroma;
  // Only channels outside 0..1 get here with some chroma. At exactly 0 or 1 the divisor of the
  // saturation would be zero.
  if (lightness <= 0 || lightness >= 1) return {wrap_degrees(hue), 0, lightness};
  return {wrap_degrees(hue), chroma / (lightness <= 0.5 ? high + low : 2 - high - low), lightness};
}

// Every conversion passes through sRGB, so linear to HSL takes two steps: first the source is
// brought to sRGB, then sRGB to the target.
Channels convert(Channels channels, Space from, Space to) {
  if (from == to) return channels;
  if (from == Space::linear) channels = each(channels, linear_to_srgb);
  if (from == Space::hsl) channels = hsl_to_srgb(channels);
  if (to == Space::linear) return each(channels, srgb_to_linear);
  return to == Space::hsl ? srgb_to_hsl(channels) : channels;
}

// Office takes exact halves downwards, so that white at half luminance is 7F7F7F.
std::string hex_text(const Channels& srgb) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string text = "#";
  for (const double channel : srgb) {
    // Subtracting 0.5 and rounding up sends halves down: 127.5 gives 127, which is 7F. The 1e-9
    // absorbs floating-point noise that would lift an exact half to the next byte.
    const auto byte = static_cast<std::size_t>(std::max(0.0, std::ceil(255 * clamp_unit(channel) - 0.5 - 1e-9)));
    text += digits[byte / 16];
    text += digits[byte % 16];
  }
  return text;
}

// Reads the first six characters after the number signs; what follows them is ignored.
std::optional<Channels> parse_hex(std::string_view text) {
  text = without_number_signs(text);
  if (text.size() < 6) return std::nullopt;
  Channels srgb;
  for (double& channel : srgb) {
    const char* const end = text.data() + 2;
    unsigned byte = 0;
    // `from_chars` accepts no plus, so a leading one is stepped over and "+A" reads as 10.
    // Stopping before the end of the pair makes the whole text invalid.
    if (std::from_chars(text.data() + (text.front() == '+' ? 1 : 0), end, byte, 16).ptr != end) return std::nullopt;
    channel = byte / 255.0;
    text.remove_prefix(2);
  }
  return srgb;
}

using Change = Channels (*)(Channels channels, std::int64_t value);

// The index means whatever the row's space puts there: 1 is saturation in HSL but green in linear
// RGB.
template <std::size_t index>
Channels set(Channels channels, std::int64_t value) {
  channels[index] = clamp_unit(to_fraction(value));
  return channels;
}

template <std::size_t index>
Channels scale(Channels channels, std::int64_t value) {
  // Each step clamps, so the order of transforms matters: lightness 0.8 at 200% and then 50% ends
  // at 0.5, not 0.8.
  channels[index] = clamp_unit(channels[index] * to_fraction(value));
  return channels;
}

template <std::size_t index>
Channels offset(Channels channels, std::int64_t value) {
  channels[index] = clamp_unit(channels[index] + to_fraction(value));
  return channels;
}

Channels with_hue(const Channels& hsl, double hue) { return {wrap_degrees(hue), hsl[1], hsl[2]}; }

Channels invert(Channels linear, std::int64_t) {
  return each(linear, [](double channel) { return 1 - channel; });
}

// Keeps the given share of the distance to white: 40% takes a channel of 0.5 to 1 - 0.5 * 0.4 =
// 0.8.
Channels tint(Channels linear, std::int64_t value) {
  return each(linear, [&](double channel) { return 1 - (1 - channel) * to_fraction(value); });
}

Channels shade(Channels linear, std::int64_t value) {
  return each(linear, [&](double channel) { return channel * to_fraction(value); });
}

// The weights add up to 1, so a grey keeps its value.
Channels gray(Channels srgb, std::int64_t) {
  const double luminance = 0.22 * srgb[0] + 0.72 * srgb[1] + 0.06 * srgb[2];
  return {luminance, luminance, luminance};
}

struct ColorTransform {
  std::string_view name;
  Space space;
  Change change;
};

// A row's space is both what its function expects and what it returns, so it has to agree with the
// channel index used. The alpha transforms have no row.
constexpr ColorTransform transforms[] = {
    {"lumMod", Space::hsl, scale<2>},
    {"lumOff", Space::hsl, offset<2>},
    {"lum", Space::hsl, set<2>},
    {"satMod", Space::hsl, scale<1>},
    {"satOff", Space::hsl, offset<1>},
    {"sat", Space::hsl, set<1>},
    {"hueMod", Space::hsl, [](Channels hsl, std::int64_t value) { return with_hue(hsl, hsl[0] * to_fraction(value)); }},
    {"hueOff", Space::hsl, [](Channels hsl, std::int64_t value) { return with_hue(hsl, hsl[0] + to_degrees(value)); }},
    {"hue", Space::hsl, [](Channels hsl, std::int64_t value) { return with_hue(hsl, to_degrees(value)); }},
    {"comp", Space::hsl, [](Channels hsl, std::int64_t) { return with_hue(hsl, hsl[0] + 180); }},
    {"tint", Space::linear, tint},
    {"shade", Space::linear, shade},
    {"inv", Space::linear, invert},
    {"redMod", Space::linear, scale<0>},
    {"redOff", Space::linear, offset<0>},
    {"red", Space::linear, set<0>},
    {"greenMod", Space::linear, scale<1>},
    {"greenOff", Space::linear, offset<1>},
    {"green", Space::linear, set<1>},
    {"blueMod", Space::linear, scale<2>},
    {"blueOff", Space::linear, offset<2>},
    {"blue", Space::linear, set<2>},
    {"gray", Space::srgb, gray},
    {"gamma", Space::srgb, [](Channels srgb, std::int64_t) { return each(srgb, linear_to_srgb); }},
    {"invGamma", Space::srgb, [](Channels srgb, std::int64_t) { return each(srgb, srgb_to_linear); }},
};

double unit_channel(std::int64_t value) { return clamp_unit(to_fraction(value)); }

}  // namespace

std::string_view without_number_signs(std::string_view color) {
  while (color.starts_with('#')) color.remove_prefix(1);
  return color;
}

ColorResult apply_color_modifiers(std::string_view hex, std::span<const ColorOp> modifiers) {
  std::optional<Channels> channels = parse_hex(hex);
  if (!channels) return fail(LossCode(LossKind::color_family, "rgb"));
  Space space = Space::srgb;
  for (const auto& [name, value] : modifiers) {
    // A zero offset is passed over before the lookup, so it causes no conversion and cannot fail,
    // whatever comes before "Off" in its name.
    if (value == 0 && name.ends_with("Off")) continue;
    const auto transform = std::ranges::find(transforms, name, &ColorTransform::name);
    if (transform == std::end(transforms)) return fail(LossCode(LossKind::color_family, name));
    channels = transform->change(convert(*channels, space, transform->space), value);
    // Staying in the space keeps hue and saturation between HSL steps, even if a lumMod has
    // brought the lightness to 0 and a lumOff raises it again.
    space = transform->space;
    // Tint and shade do not clamp: a tint of 150% takes a channel of 0 to -0.5.
    if (space == Space::linear) channels = each(*channels, clamp_unit);
  }
  return hex_text(convert(*channels, space, Space::srgb));
}

bool is_color_transform(std::string_view name) {
  return find_row(transforms, &ColorTransform::name, name) ||
         contains(name_table("alpha", "alphaMod", "alphaOff"), name);
}

std::string hsl_color_hex(std::int64_t hue, std::int64_t saturation, std::int64_t lightness) {
  return hex_text(hsl_to_srgb({to_degrees(hue), unit_channel(saturation), unit_channel(lightness)}));
}

// The inputs are linear light, hence the gamma step: 50000 is 0.5, which becomes about 0.735 and
// so BC.
std::string scrgb_color_hex(std::int64_t red, std::int64_t green, std::int64_t blue) {
  return hex_text(each({unit_channel(red), unit_channel(green), unit_channel(blue)}, linear_to_srgb));
}

}  // namespace korvelin::drawingml
