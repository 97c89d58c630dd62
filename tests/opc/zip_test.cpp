#include "opc/zip.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "opc/package.h"
#include "tests/harness/samples.h"

namespace korvelin::opc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bytes zip_of(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  ZipWriter zip;
  for (const auto& [name, contents] : entries) zip.add(name, contents);
  return std::move(zip).finish().value();
}

Bytes inflate_with_zlib(const ZipEntry& entry) {
  Bytes input(entry.data.view());
  Bytes output(entry.declared.size + 1, '\0');
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(input.data()),
                  .avail_in = static_cast<uInt>(input.size()),
                  .next_out = reinterpret_cast<Bytef*>(output.data()),
                  .avail_out = static_cast<uInt>(output.size())};
  inflateInit2(&stream, -MAX_WBITS);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  return output.substr(0, stream.total_out);
}

// Overwrites a 32-bit field of the first central header.
Bytes with_central_field(Bytes archive, std::size_t offset, std::uint32_t value) {
  Bytes field;
  append_le(field, value);
  return archive.replace(archive.find("PK\1\2") + offset, field.size(), field);
}

TEST(Zip, WritesContentTypesFirstAndEveryEntryAsDeflate) {
  Package package = Package::create();
  package.put("/A.xml", "");
  package.put("/média/big.png", Bytes(200'000, 'x'));
  package.put("/_rels/.rels", "<r/>");
  const Blob saved = package.save().value();
  std::vector<std::string> names;
  for (const auto entries = read_zip_directory(saved).value(); const ZipEntry& entry : entries) {
    names.push_back(entry.name);
    EXPECT_TRUE(entry.deflated);
    EXPECT_EQ(inflate_with_zlib(entry), package.get("/" + entry.name)->view());
  }
  EXPECT_THAT(names, ElementsAre("[Content_Types].xml", "A.xml", "_rels/.rels", "média/big.png"));
  EXPECT_EQ(Package::open(saved)->save(), saved.view());
  package.put("//A.xml", "");
  EXPECT_FALSE(package.save());
}

TEST(Zip, NamesPartsAfterEntries) {
  const auto package = Package::open(zip_of({{"a.xml", "1"}, {"d/", ""}, {"d\\", ""}, {"d\\b", ""}, {"//a.xml", "2"}}));
  EXPECT_THAT(package->part_names(), ElementsAre("/a.xml", "/d\\b"));
  EXPECT_EQ(package->get("/a.xml")->view(), "2");
  Bytes legacy = zip_of({{"?.xml", ""}});
  legacy[legacy.rfind("?.xml")] = '\x82';
  EXPECT_TRUE(Package::open(legacy)->contains("/é.xml"));
  EXPECT_TRUE(Package::open("a stub before the archive" + zip_of({{"a", "1"}}))->contains("/a"));
}

TEST(Zip, CountsMoreEntriesThanTheEndRecordHolds) {
  ZipWriter zip;
  for (int i = 0; i < 66'000; ++i) zip.add(std::to_string(i), "", ZipWriter::Effort::store);
  EXPECT_EQ(read_zip_directory(std::move(zip).finish().value())->size(), 66'000u);
}

TEST(Zip, RefusesWhatItCannotTrust) {
  constexpr std::size_t flags = 8, crc = 16, size = 24, offset = 42;
  const Bytes good = zip_of({{"a.png", Bytes(1'000'000, 'x')}});
  for (const Bytes& bad : {with_central_field(good, crc, 1), with_central_field(good, size, 10),
                           with_central_field(good, size, 1'000'001), with_central_field(good, size, 400 << 20),
                           with_central_field(good, flags, 8 << 16 | 1), with_central_field(good, flags, 12 << 16),
                           with_central_field(good, offset, 1 << 30), good.substr(0, good.size() - 1), Bytes("PK")}) {
    EXPECT_THAT(Package::open(bad).error().display(), HasSubstr("пакет не читается как zip: "));
  }
  EXPECT_THAT(Package::open(with_central_field(good, size, 513 << 20)).error().message, HasSubstr("512 MiB"));
  EXPECT_THAT(Package::open("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1").error().message, HasSubstr("контейнер CFB"));
}

TEST(Zip, RefusesEntriesThatShareTheirData) {
  constexpr std::size_t compressed_size = 20;
  constexpr std::uint32_t long_entry = 1000;
  ZipWriter zip;
  zip.add("a", "");
  zip.add("b", Bytes(long_entry, 'x'), ZipWriter::Effort::store);
  const Bytes overlapping = with_central_field(std::move(zip).finish().value(), compressed_size, long_entry);
  const auto package = Package::open(overlapping);
  ASSERT_FALSE(package);
  EXPECT_THAT(package.error().message, HasSubstr("overlap"));
}

TEST(Zip, SampleDecksSurviveASave) {
  SKIP_WITHOUT_SAMPLES();
  for (const std::string& name : test::sample_decks()) {
    const auto package = Package::open(test::read_deck(name));
    ASSERT_TRUE(package) << name << ": " << package.error().display();
    EXPECT_THAT(package->differences(Package::open(package->save().value()).value()), testing::IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace korvelin::opc
