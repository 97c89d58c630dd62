/*
 * Checks how media_get, media_size and picture_compress treat pictures that are still in the
 * opened package. The packages are built in memory, either part by part or by saving a deck from
 * another host, and then opened in a new Host. Besides the answers, the last test watches how many
 * bytes are read from the archive, since reading too much would not show in any result.
 */
#include <gmock/gmock.h>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/sample_media.h"
#include "opc/zip.h"
#include "support/base64.h"
#include "support/limits.h"

namespace korvelin {
namespace {

using test::Host;

json::Object media(std::string_view id) { return {{"mediaId", id}}; }

// Parts of the opened file that the document never took into its store are served from the file.
TEST(PackageMedia, PicturesOfTheOpenedFileAreServedFromIt) {
  test::DeckBuilder builder;
  // The slide has no shapes. The parts added below hang on it by relationships alone, and are
  // asked for by their part names.
  const std::string slide = builder.add_slide("");
  const std::string photo = test::png_data(3, 2);
  builder.add_part(slide, {"/ppt/media/image1.png", "image", base64_decode(photo).value(), "image/png"});
  // The declared type says PNG while the bytes do not. The type is enough for the part to count as
  // an image, so asking for its size gives null and not a refusal.
  builder.add_part(slide, {"/ppt/media/image2.png", "image", Bytes("no picture"), "image/png"});
  builder.add_part(slide, {"/ppt/media/media1.bin", "oleObject", Bytes("ole"),
                           "application/vnd.openxmlformats-officedocument.oleObject"});
  Host host = Host::with_package(builder.bytes());
  // Fetching media only reads, so both answers must carry the revision the document already had.
  const json::Value rev = host.deck()["rev"];

  const json::Value got = host.ok("media_get", media("/ppt/media/image1.png"));
  EXPECT_EQ(got["contentType"], "image/png");
  EXPECT_EQ(got["data"], photo);
  EXPECT_EQ(got["rev"], rev);
  const json::Value size = host.ok("media_size", media("/ppt/media/image1.png"));
  EXPECT_EQ(size["size"]["pixelWidth"], 3);
  EXPECT_EQ(size["size"]["pixelHeight"], 2);
  EXPECT_EQ(size["rev"], rev);
  EXPECT_TRUE(host.ok("media_size", media("/ppt/media/image2.png"))["size"].is_null());

  // Both operations find the part in the same way and so must refuse with the same words: once for
  // a part that does not exist, once for one whose type is no image.
  for (const std::string_view operation : {"media_get", "media_size"}) {
    EXPECT_EQ(host.refusal(operation, media("/ppt/media/none.png")),
              "media-not-found: the package has no part /ppt/media/none.png");
    EXPECT_EQ(host.refusal(operation, media("/ppt/media/media1.bin")),
              "media-not-found: /ppt/media/media1.bin is not an image: "
              "application/vnd.openxmlformats-officedocument.oleObject");
  }
  // Without a file there is nothing to fall back on, and the document's refusal stands.
  EXPECT_THAT(Host::with_new_deck().refusal("media_get", media("/ppt/media/image1.png")),
              testing::Not(testing::HasSubstr("package has no part")));
}

TEST(PackageMedia, OnlyTheSizeOfAPartBeyondTheLimitIsAnswered) {
  test::DeckBuilder builder;
  const std::string slide = builder.add_slide("");
  // One byte over the limit: 64 * 1048576 + 1 = 67108865, the number that the refusal quotes.
  Bytes sound(64 * limits::mebibyte + 1, '\0');
  builder.add_part(slide, {"/ppt/media/media1.wav", "audio", std::move(sound), "audio/wav"});
  Host host = Host::with_package(builder.bytes());
  EXPECT_EQ(host.refusal("media_get", media("/ppt/media/media1.wav")),
            "media-too-large: /ppt/media/media1.wav: 67108865 bytes, the session gives at most 67108864");
  // This answer does not carry the bytes, so the limit does not apply to it. The size is null
  // because sound has no pixels.
  EXPECT_TRUE(host.ok("media_size", media("/ppt/media/media1.wav"))["size"].is_null());
}

// Whether a picture of the opened file could shrink shows in its first bytes; the rest is read only when it could.
TEST(PackageMedia, PictureCompressReadsTheWholeOfOnlyAPictureThatCouldShrink) {
  Host editor = Host::with_new_deck();
  // Lengths are in EMU, 914400 to the inch, so the box is 3 by 1.5 inches. The picture of 240 by
  // 120 pixels is shown at 240 / 3 = 80 pixels per inch, already below the 96 asked for later.
  const json::Object three_inches{{"x", 0}, {"y", 0}, {"width", 2743200}, {"height", 1371600}, {"rotation", 0.0}};
  const json::Value picture = editor.ok(
      "picture_insert",
      json::Object{
          {"slideId", "slide2"}, {"name", "p"}, {"data", test::png_data(240, 120)}, {"box", three_inches}})["element"];
  const std::size_t size = base64_decode(test::png_data(240, 120))->size();
  // Saving and opening again turns the inserted picture into a part of an opened file, which is
  // the case under test.
  Host host = Host::with_package(editor.save());

  // The counter keeps running, so only the difference between two readings says what one request
  // has read.
  std::uint64_t before = opc::zip_entry_bytes_read();
  const json::Value kept = host.ok("picture_compress", json::Object{{"ppi", 96}});
  // A PNG gives its width and height in bytes 16 to 23, so the first 24 bytes are enough to see
  // that there is nothing to gain.
  EXPECT_LE(opc::zip_entry_bytes_read() - before, 24U);
  EXPECT_EQ(kept["parts"], (json::Array{json::Object{{"mediaId", picture["mediaId"]}, {"was", size}, {"now", size}}}));

  // At 1 by 0.5 inches the same pixels make 240 per inch, well above 96. Now the picture can
  // shrink, and all of its bytes have to be read.
  host.ok("element_update", json::Object{{"slideId", "slide2"},
                                         {"elementId", picture["id"]},
                                         {"transform", json::Object{{"width", 914400}, {"height", 457200}}}});
  before = opc::zip_entry_bytes_read();
  const json::Value shrunk = host.ok("picture_compress", json::Object{{"ppi", 96}});
  EXPECT_GE(opc::zip_entry_bytes_read() - before, size);
  EXPECT_EQ(shrunk["was"], size);
  EXPECT_LT(shrunk["now"].as_u64(), size);
}

}  // namespace
}  // namespace korvelin
