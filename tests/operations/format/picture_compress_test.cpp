/*
 * Tests that picture_compress cuts stored pictures down to the pixels that their frames need at a
 * given resolution. The fixture puts one PNG of 240 by 120 pixels on the slide; tests add further
 * uses of the same bytes, compress, and read the pixel size back through the element's mediaId.
 * The answer's parts and its was and now byte counts show what was replaced.
 */
#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

class PictureCompress : public SlideFixture {
 protected:
  Value compress(std::string_view params) { return host.ok("picture_compress", parsed(params)); }

  Value pixels_of(const Value& id) {
    const auto size = host.ok("media_size", pick(element(id), {"mediaId"}))["size"];
    return Array{size["pixelWidth"], size["pixelHeight"]};
  }

  // Must stay declared before picture, whose initializer reads it: members are initialized in the
  // order of declaration.
  const std::string photo = png_data(240, 120);
  const Value picture = add_picture(photo);
};

TEST_F(PictureCompress, KeepsThePixelsThatTheLargestFrameNeeds) {
  const auto wide = add_picture(photo);
  // 1828800 EMU are two inches, so 192 pixels at 96 ppi, and the ratio of 2 to 1 gives 96 rows.
  // The height of 1 EMU asks for next to nothing.
  run("element_update", wide, R"({"transform":{"width":1828800,"height":1}})");
  const auto before = slide();
  const auto answer = compress(R"({"ppi":96})");
  // Two elements show the same bytes, which are one part, so the part's was and now equal the
  // totals.
  ASSERT_EQ(answer["parts"].items().size(), 1U);
  EXPECT_EQ(answer["parts"][0], merged(pick(answer, {"was", "now"}), Object{{"mediaId", "/ppt/media/image1.png"}}));
  EXPECT_LT(answer["now"].as_u64(), answer["was"].as_u64());
  EXPECT_EQ(pixels_of(picture), "[192,96]"_json);
  EXPECT_EQ(element(wide)["mediaId"], "/ppt/media/image2.png");

  // A second run keeps the revision, so the single undo below takes back the first run.
  const auto again = compress(R"({"ppi":96})");
  EXPECT_EQ(pick(again, {"rev", "now"}), pick(answer, {"rev", "now"}));
  host.ok("history_undo");
  EXPECT_EQ(slide(), before);
}

TEST_F(PictureCompress, DiscardsACropOnlyWhenTheNewPixelsCanStandInForIt) {
  constexpr auto discard = R"({"ppi":96,"discardCropped":true})";
  // The negative top shows an area beyond the picture, for which there are no pixels, so the whole
  // crop stays.
  run("picture_crop", picture, R"({"crop":{"left":0.5,"top":-0.5,"right":0,"bottom":0}})");
  compress(discard);
  EXPECT_EQ(pixels_of(picture), "[192,96]"_json);
  EXPECT_EQ(element(picture)["crop"]["top"], -0.5);

  // The picture is now 192 by 96, and half of each side is cropped away, which leaves 96 by 48.
  run("picture_crop", picture, R"({"crop":{"left":0.5,"top":0,"right":0,"bottom":0.5}})");
  compress(discard);
  EXPECT_EQ(pixels_of(picture), "[96,48]"_json);
  EXPECT_FALSE(element(picture).find("crop"));
}

TEST_F(PictureCompress, LeavesAloneWhatAnythingElseShows) {
  // The second picture shares the first one's bytes but is not among the chosen elements, so the
  // part stays. A background that shows it holds it back even when the whole deck is compressed.
  add_picture(photo);
  EXPECT_EQ(compress(R"({"ppi":96,"slideId":"slide2","elementIds":["slide2-4"]})")["parts"], Value(Array()));
  host.ok("slide_background_picture", Object{{"slideIds", Array{slide_id}}, {"name", "p"}, {"data", photo}});
  EXPECT_EQ(pick(compress(R"({"ppi":96})"), {"parts", "was", "now"}), R"({"parts":[],"was":0,"now":0})"_json);
}

TEST_F(PictureCompress, TakesTheBytesOfAnUnknownPictureFromTheRequest) {
  const auto unknown = add(R"({"kind":"picture","mediaId":"elsewhere"})");
  const Object chosen{{"ppi", 96}, {"elementIds", Array{unknown}}};
  // Without bytes for the mediaId the picture is passed over, not refused.
  EXPECT_EQ(run("picture_compress", chosen)["parts"], Value(Array()));
  run("picture_compress", merged(chosen, Object{{"media", Array{Object{{"mediaId", "elsewhere"}, {"data", photo}}}}}));
  EXPECT_EQ(pixels_of(unknown), "[192,96]"_json);
}

TEST_F(PictureCompress, FindsThePicturesOfAnOpenedPackageAlsoInsideABatch) {
  const auto original = host.save();
  host.open(original);
  const auto batch = host.ok("history_batch", R"({"steps":[{"op":"picture_compress","params":{"ppi":96}}]})"_json);
  // Undone so that the direct request starts from the same pictures as the batch and must answer
  // with the same parts.
  host.ok("history_undo");
  const auto answer = compress(R"({"ppi":96,"media":"replaced by the package's"})");
  EXPECT_LT(answer["now"].as_u64(), answer["was"].as_u64());
  EXPECT_EQ(batch["answers"][0]["parts"], answer["parts"]);
  EXPECT_LT(host.save().size(), original.size());
}

TEST_F(PictureCompress, NamesItsFaults) {
  // Unlike a transparency, ppi is refused when written as 96.0. The missing "gone" is passed over,
  // and the title is the element reported.
  expect_refusals(
      "picture_compress",
      {
          {nullptr, R"({"ppi":96.0})", "invalid-params: ppi must be one of 96, 150, 220"},
          {nullptr, R"({"ppi":96,"elementIds":["gone","slide2-2"]})",
           "picture-not-applicable: slide2-2 is not a picture"},
          {nullptr, R"({"ppi":96,"slideId":null,"elementIds":[]})",
           "invalid-params: elementIds needs a slideId, and both must be a string and a list of strings"},
          {nullptr, R"({"ppi":96,"media":[{}]})", "invalid-params: media must be a list of { mediaId, data }"},
      });
}

}  // namespace
}  // namespace korvelin::test
