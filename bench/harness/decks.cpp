/*
 * Builds presentation packages in memory from XML text and keeps them for the rest of the process.
 * Both kinds of deck take their slides from slide_shapes, and the album adds a picture of random
 * pixels to each. Content depends on nothing but the slide number and a generator with its default
 * seed, so separate runs measure the same decks.
 */
#include "harness/decks.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <random>

#include "media/png.h"
#include "tests/harness/deck_builder.h"

namespace korvelin::bench {
namespace {

using test::frame;
using test::shape;
using test::text_body;

constexpr std::size_t album_slide_count = 50;
constexpr std::uint32_t picture_side = 512;

constexpr std::string_view box_geometry = R"(<a:prstGeom prst="roundRect"><a:avLst/></a:prstGeom>)";
constexpr std::string_view box_style =
    R"(<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr></a:lnRef>)"
    R"(<a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
    R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)";

// Both arguments go into the XML unescaped, so they must already be well-formed there.
std::string paragraph(std::string_view text, std::string_view properties = "") {
  return fmt::format(R"(<a:p>{}<a:r><a:rPr lang="en-US" dirty="0"/><a:t>{}</a:t></a:r></a:p>)", properties, text);
}

// No two boxes of a deck have the same size, so that nothing evaluated for one serves another.
std::string slide_shapes(std::size_t number) {
  std::string bullets;
  for (int bullet = 1; bullet <= 5; ++bullet) {
    bullets += paragraph(fmt::format("Point {} of part {} deserves a sentence of about this length", bullet, number));
  }
  std::string shapes =
      shape({2, R"(<p:ph type="title"/>)", "", text_body(paragraph(fmt::format("Part {} of the talk", number)))}) +
      shape({3, R"(<p:ph idx="1"/>)", "", text_body(bullets)});
  for (int box = 0; box < 8; ++box) {
    // Width varies with the box and height with the slide: box 0 of slide 1 is 1200000 by 600037,
    // box 7 of slide 2 is 1263000 by 600074. The step of 1420000 exceeds the greatest width, so
    // neighbours do not overlap.
    const std::string properties =
        frame(400000 + box * 1420000, 5600000, 1200000 + box * 9000, 600000 + static_cast<long>(number) * 37)
            .append(box_geometry);
    const std::string label =
        text_body(paragraph(fmt::format("Step {}.{}", number, box + 1), R"(<a:pPr algn="ctr"/>)"));
    shapes += shape({4 + box, "", properties, std::string(box_style) + label});
  }
  return shapes;
}

// The generator comes by reference so that its state moves on; a copy would give every slide the
// same picture. Random bytes leave deflate nothing to shorten.
Bytes noise_picture(std::mt19937& random) {
  media::Raster raster = media::Raster::allocate(picture_side, picture_side).value();
  std::generate_n(raster.row(0), raster.pixels().size(), [&] { return static_cast<std::uint8_t>(random()); });
  return media::encode_png(raster).value();
}

Bytes make_album() {
  // Id 12 follows the last box, which has 11. Relationship ids are local to a slide, so one string
  // serves all slides, provided that each slide's image is its rId2.
  const std::string picture =
      R"(<p:pic><p:nvPicPr><p:cNvPr id="12" name="Picture"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>)"
      R"(<p:blipFill><a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>)" +
      frame(8000000, 1800000, 3000000, 3000000) + R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic>)";
  std::mt19937 random;
  test::DeckBuilder deck;
  for (std::size_t number = 1; number <= album_slide_count; ++number) {
    const std::string slide = deck.add_slide(slide_shapes(number) + picture);
    deck.add_part(slide, {fmt::format("/ppt/media/image{}.png", number), "image", noise_picture(random), "image/png"});
  }
  return deck.bytes();
}

}  // namespace

const Bytes& talk(std::size_t slide_count) {
  static std::map<std::size_t, Bytes> made;
  // The first request for a size inserts an empty entry, which marks a deck still to be made. Map
  // entries do not move, so references handed out earlier stay valid when other sizes are added.
  Bytes& bytes = made[slide_count];
  if (bytes.empty()) {
    test::DeckBuilder deck;
    for (std::size_t number = 1; number <= slide_count; ++number) deck.add_slide(slide_shapes(number));
    bytes = deck.bytes();
  }
  return bytes;
}

const Bytes& album() {
  static const Bytes bytes = make_album();
  return bytes;
}

}  // namespace korvelin::bench
