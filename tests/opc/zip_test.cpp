/*
 * Tests the reading and writing of zip archives through ZipWriter, read_zip_directory and Package.
 * Archives come from zip_of, which uses the writer under test, or from foreign_zip, which lays out
 * the bytes by hand, and zlib serves as the independent check on Deflate data. Damage is mostly
 * made by with_central_field at offsets counted from the central header's signature, so the tests'
 * offset constants follow the zip layout of that header.
 */
#include "opc/zip.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "opc/package.h"
#include "support/limits.h"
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
  // Negative window bits select raw Deflate, without the zlib header and checksum, which is how a
  // zip entry holds its data.
  inflateInit2(&stream, -MAX_WBITS);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  return output.substr(0, stream.total_out);
}

// Overwrites a 32-bit field of the first central header.
Bytes with_central_field(Bytes archive, std::size_t offset, std::uint32_t value) {
  // The value always takes four bytes and replaces four, so nothing after it moves. Where the
  // format has two 16-bit fields side by side, one value sets both, the first in its low half.
  Bytes field;
  append_le(field, value);
  return archive.replace(archive.find("PK\1\2") + offset, field.size(), field);
}

Bytes deflate_with_zlib(std::string_view contents, int level) {
  Bytes output(compressBound(static_cast<uLong>(contents.size())), '\0');
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(contents.data())),
                  .avail_in = static_cast<uInt>(contents.size()),
                  .next_out = reinterpret_cast<Bytef*>(output.data()),
                  .avail_out = static_cast<uInt>(output.size())};
  deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  deflateEnd(&stream);
  return output.substr(0, stream.total_out);
}

// An archive as other writers lay it out: each entry Deflate-compressed by zlib, its sizes and CRC in a data descriptor
// behind the data, or in the ZIP64 extra field of its central header.
Bytes foreign_zip(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  constexpr std::uint16_t descriptor_flag = 1 << 3, deflate = 8, zip64_field = 1, zip64_field_size = 16;
  Bytes archive, directory;
  bool zip64 = false;
  for (const auto& [name, contents] : entries) {
    const Bytes data = deflate_with_zlib(contents, zip64 ? 1 : 9);
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(contents.data()), static_cast<uInt>(contents.size())));
    const auto offset = static_cast<std::uint32_t>(archive.size());
    // Writes the run of fields that local and central headers share, from the version needed to
    // the name length. It tells the two apart by how the buffer starts: archive with a local
    // signature, directory with a central one. A nonzero sizes stands in for both real sizes.
    const auto describe = [&](Bytes& out, std::uint32_t sizes) {
      append_le(out, std::uint16_t{20});
      append_le(out, zip64 ? std::uint16_t{0} : descriptor_flag);
      append_le(out, deflate);
      append_le(out, std::uint32_t{0});  // Time and date.
      // Only a local header whose descriptor follows the data gets zero here. The 0 converts to
      // the unsigned type of crc, so four bytes are written either way.
      append_le(out, out.starts_with("PK\3\4") && !zip64 ? 0 : crc);
      for (const std::uint32_t size : {sizes ? sizes : static_cast<std::uint32_t>(data.size()),
                                       sizes ? sizes : static_cast<std::uint32_t>(contents.size())}) {
        append_le(out, out.starts_with("PK\3\4") && !zip64 ? 0 : size);
      }
      append_le(out, static_cast<std::uint16_t>(name.size()));
    };
    archive += "PK\3\4";
    describe(archive, 0);
    append_le(archive, std::uint16_t{0});
    archive.append(name).append(data);
    if (!zip64) {
      archive += "PK\7\10";
      for (const std::uint32_t field :
           {crc, static_cast<std::uint32_t>(data.size()), static_cast<std::uint32_t>(contents.size())}) {
        append_le(archive, field);
      }
    }
    directory += "PK\1\2";
    append_le(directory, std::uint16_t{20});
    // 0xffffffff in both size fields sends the reader to the ZIP64 field for the real values.
    describe(directory, zip64 ? 0xffffffff : 0);
    append_le(directory, static_cast<std::uint16_t>(zip64 ? 4 + zip64_field_size : 0));
    append_le(directory, std::uint16_t{0});  // Comment size.
    append_le(directory, std::uint64_t{0});  // Disk number and attributes.
    append_le(directory, offset);
    directory.append(name);
    if (zip64) {
      append_le(directory, zip64_field);
      append_le(directory, zip64_field_size);
      // The ZIP64 field has the uncompressed size first, the reverse of the header.
      append_le(directory, static_cast<std::uint64_t>(contents.size()));
      append_le(directory, static_cast<std::uint64_t>(data.size()));
    }
    zip64 = !zip64;
  }
  const auto count = static_cast<std::uint16_t>(entries.size());
  // Has to be taken before the directory is appended, while the archive's length is still the
  // directory's offset.
  const auto directory_offset = static_cast<std::uint32_t>(archive.size());
  archive += directory + "PK\5\6";
  for (const std::uint16_t field : {std::uint16_t{0}, std::uint16_t{0}, count, count}) append_le(archive, field);
  append_le(archive, static_cast<std::uint32_t>(directory.size()));
  append_le(archive, directory_offset);
  append_le(archive, std::uint16_t{0});
  return archive;
}

TEST(Zip, ReadsForeignLayoutsAndCopiesTheirCompressedBytes) {
  const std::string slide = "<p:sld>" + std::string(5000, ' ') + "</p:sld>";
  // The entries stand in the order in which a save writes them, so the directories before and
  // after can be compared by index.
  const Bytes archive = foreign_zip({{"[Content_Types].xml", "<Types/>"},
                                     {"ppt/media/image1.png", Bytes(3000, 'x')},
                                     {"ppt/slides/slide1.xml", slide}});
  const auto package = Package::open(archive);
  ASSERT_TRUE(package) << package.error().display();
  EXPECT_EQ(package->get("/ppt/slides/slide1.xml")->view(), slide);
  EXPECT_EQ(package->get("/ppt/media/image1.png")->view(), Bytes(3000, 'x'));
  const auto before = read_zip_directory(archive).value();
  const auto after = read_zip_directory(package->save().value()).value();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].name, before[i].name);
    EXPECT_EQ(after[i].data.view(), before[i].data.view()) << after[i].name;
  }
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
  // By byte value '[' comes after 'A', so [Content_Types].xml is not first through sorting. The
  // other names are in byte order, not in that of the put calls.
  EXPECT_THAT(names, ElementsAre("[Content_Types].xml", "A.xml", "_rels/.rels", "média/big.png"));
  // Made on Unix, dated 1980-01-01 00:00, a regular file readable by all.
  constexpr std::size_t made_by = 4, time = 12, date = 14, mode = 40;
  std::size_t headers = 0;
  for (std::size_t at = saved.view().find("PK\1\2"); at != Bytes::npos; at = saved.view().find("PK\1\2", at + 1)) {
    EXPECT_EQ(read_le<std::uint16_t>(saved.view(), at + made_by), 3 << 8 | 20);
    EXPECT_EQ(read_le<std::uint16_t>(saved.view(), at + time), 0);
    // A DOS date has the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980
    // above, so 0x0021 is 1 << 5 | 1.
    EXPECT_EQ(read_le<std::uint16_t>(saved.view(), at + date), 0x0021);
    // Offset 40 is the upper half of the external attributes, where Unix writers put the file
    // mode.
    EXPECT_EQ(read_le<std::uint16_t>(saved.view(), at + mode), 0100644);
    ++headers;
  }
  EXPECT_EQ(headers, names.size());
  EXPECT_EQ(Package::open(saved)->save(), saved.view());
  package.put("//A.xml", "");
  // Reading drops surplus leading slashes, so this part would come back as /A.xml, which the
  // package already holds.
  EXPECT_FALSE(package.save());
}

TEST(Zip, NamesPartsAfterEntries) {
  // Names that end in a slash or backslash give no part, while a backslash inside a name stays.
  // Both a.xml and //a.xml name one part, and the later entry wins.
  const auto package = Package::open(zip_of({{"a.xml", "1"}, {"d/", ""}, {"d\\", ""}, {"d\\b", ""}, {"//a.xml", "2"}}));
  EXPECT_THAT(package->part_names(), ElementsAre("/a.xml", "/d\\b"));
  EXPECT_EQ(package->get("/a.xml")->view(), "2");
  Bytes legacy = zip_of({{"?.xml", ""}});
  // rfind hits the name in the central directory; the local header's copy keeps its question mark.
  // Byte 0x82 is é in code page 437, the old zip encoding.
  legacy[legacy.rfind("?.xml")] = '\x82';
  EXPECT_TRUE(Package::open(legacy)->contains("/é.xml"));
  // The text is 25 bytes long, so each offset recorded in the archive is 25 too small for the
  // whole input.
  EXPECT_TRUE(Package::open("a stub before the archive" + zip_of({{"a", "1"}}))->contains("/a"));
  EXPECT_THAT(Package::open(Package().save().value())->part_names(), testing::IsEmpty());
}

TEST(Zip, CountsMoreEntriesThanTheEndRecordHolds) {
  ZipWriter zip;
  // The end record counts entries in 16 bits, at most 65,535. Cut to that width, 66,000 would read
  // as 464.
  for (int i = 0; i < 66'000; ++i) zip.add(std::to_string(i), "", ZipWriter::Effort::store);
  EXPECT_EQ(read_zip_directory(std::move(zip).finish().value())->size(), 66'000u);
}

TEST(Zip, RefusesWhatItCannotTrust) {
  constexpr std::size_t flags = 8, crc = 16, size = 24, offset = 42;
  const Bytes good = zip_of({{"a.png", Bytes(1'000'000, 'x')}});
  // The wrong sizes are too small, one byte too large, and 400 MiB, which is far off but still
  // below the 512 MiB limit. The flags offset spans flags and method: 8 << 16 | 1 marks a Deflate
  // entry as encrypted, and 12 << 16 names method 12 without flags.
  for (const Bytes& bad : {with_central_field(good, crc, 1), with_central_field(good, size, 10),
                           with_central_field(good, size, 1'000'001), with_central_field(good, size, 400 << 20),
                           with_central_field(good, flags, 8 << 16 | 1), with_central_field(good, flags, 12 << 16),
                           with_central_field(good, offset, 1 << 30), good.substr(0, good.size() - 1), Bytes("PK")}) {
    EXPECT_THAT(Package::open(bad).error().display(), HasSubstr("пакет не читается как zip: "));
  }
  EXPECT_THAT(Package::open(with_central_field(good, size, 513 << 20)).error().message, HasSubstr("512 MiB"));
  EXPECT_THAT(Package::open("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1").error().message, HasSubstr("контейнер CFB"));
}

TEST(Zip, WritesNothingThatItWouldNotOpen) {
  // Copies keep their entry as it was read, so 513 of a mebibyte of blanks cost a few hundred kilobytes.
  ZipWriter zip;
  zip.add("a.bin", Bytes(limits::mebibyte, ' '));
  Package package = Package::open(std::move(zip).finish().value()).value();
  const Package original = package;
  // With a.bin itself the 511 copies make 512 entries of one mebibyte, exactly the limit, which a
  // save must still accept. The next copy goes over it.
  for (int copy = 1; copy < 512; ++copy)
    ASSERT_TRUE(package.put_copy(fmt::format("/{}.bin", copy), original, "/a.bin"));
  ASSERT_TRUE(package.save());
  ASSERT_TRUE(package.put_copy("/512.bin", original, "/a.bin"));
  EXPECT_THAT(package.save().error().message, HasSubstr("512 MiB"));
}

TEST(Zip, InflatesWhatAnEntryHoldsRatherThanWhatItDeclares) {
  constexpr std::size_t size = 24;
  const Bytes big(20 << 20, ' ');
  EXPECT_EQ(Package::open(zip_of({{"big.xml", big}}))->get("/big.xml")->view(), big);
  ZipWriter zip;
  zip.add("a.bin", Bytes(600'000, 'x'), ZipWriter::Effort::store);
  // Only the uncompressed size is changed. 500 MiB stays under the limit, so the error has to come
  // from the 600,000 bytes that are really there.
  const Bytes lying = with_central_field(std::move(zip).finish().value(), size, 500 << 20);
  EXPECT_THAT(Package::open(lying).error().message, HasSubstr("the size of a.bin is wrong"));
}

TEST(Zip, RefusesEntriesThatShareTheirData) {
  constexpr std::size_t compressed_size = 20;
  constexpr std::uint32_t long_entry = 1000;
  ZipWriter zip;
  zip.add("a", "");
  zip.add("b", Bytes(long_entry, 'x'), ZipWriter::Effort::store);
  // The data of a now reaches 1000 bytes on, into entry b, whose 1000 stored bytes keep that range
  // inside the archive. The overlap is thus what is wrong, not a range past the end.
  const Bytes overlapping = with_central_field(std::move(zip).finish().value(), compressed_size, long_entry);
  const auto package = Package::open(overlapping);
  ASSERT_FALSE(package);
  EXPECT_THAT(package.error().message, HasSubstr("overlap"));
}

TEST(Zip, ReadsTheBeginningOfAnEntryAloneAndChecksWhatItCan) {
  const Bytes binary = deflate_with_zlib(Bytes(5000, 'x'), 9);
  const auto package = Package::open(zip_of({{"a.xml", "<a/>"}, {"b.bin", binary}})).value();
  const std::uint64_t before = zip_entry_bytes_read();
  EXPECT_EQ(package.get_prefix("/b.bin", 10)->view(), binary.substr(0, 10));
  EXPECT_EQ(zip_entry_bytes_read() - before, 10U);
  EXPECT_EQ(package.get_prefix("/b.bin", 1 << 20)->view(), binary);
  EXPECT_EQ(package.get_prefix("/a.xml", 2)->view(), "<a");
  EXPECT_EQ(package.get_prefix("/c.bin", 2).error().kind, OpcError::Kind::missing_part);

  ZipWriter zip;
  // Declares 10 bytes for a stream that holds 3. A prefix of 3 is served without noticing, while a
  // prefix of 5 runs into the early end.
  zip.add_deflated("short.bin", deflate_with_zlib("abc", 9), {10, 0});
  const ZipEntry short_entry = read_zip_directory(std::move(zip).finish().value()).value()[0];
  EXPECT_EQ(read_zip_entry_prefix(short_entry, 3)->view(), "abc");
  EXPECT_THAT(read_zip_entry_prefix(short_entry, 5).error().message, HasSubstr("the size of short.bin is wrong"));
  const ZipEntry stored{"s.bin", Blob("abcdef"), false, fingerprint_of("abcdef")};
  EXPECT_EQ(read_zip_entry_prefix(stored, 4)->view(), "abcd");
  EXPECT_THAT(read_zip_entry_prefix({"s.bin", Blob("ab"), false, {6, 0}}, 4).error().message,
              HasSubstr("the size of s.bin is wrong"));
  ZipEntry corrupt = short_entry;
  // The first bits, all ones, name block type 3, which Deflate reserves, so decoding fails before
  // there is any output.
  corrupt.data = Blob("\xff\xff");
  EXPECT_THAT(read_zip_entry_prefix(corrupt, 1).error().message,
              HasSubstr("the Deflate stream of short.bin is corrupt"));
}

TEST(Zip, KeepsLargeCopiedEntriesWhereTheyLie) {
  Bytes noise(300'000, '\0');
  std::uint32_t state = 1;
  // A fixed seed gives the same noise in each run. The low bits of such a generator repeat
  // quickly, so the top byte is taken.
  for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  const Blob source = zip_of({{"a.xml", "<a/>"}, {"big.png", noise}, {"small.png", "png"}});
  Package package = Package::open(source).value();
  package.put("/a.xml", "<b/>");
  const ZipPieces pieces = package.save_in_pieces().value();
  const Bytes joined = pieces.join();
  EXPECT_EQ(joined, package.save().value());
  EXPECT_EQ(pieces.size(), joined.size());

  const auto from_pieces = read_zip_directory(pieces).value();
  const auto from_joined = read_zip_directory(Blob(joined)).value();
  ASSERT_EQ(from_pieces.size(), 3U);
  for (std::size_t i = 0; i < from_pieces.size(); ++i) {
    EXPECT_EQ(from_pieces[i].name, from_joined[i].name);
    EXPECT_EQ(from_pieces[i].data.view(), from_joined[i].data.view());
    EXPECT_EQ(from_pieces[i].declared, from_joined[i].declared);
  }
  const ByteView big = from_pieces[1].data.view();
  const ByteView held = source.view();
  // The view of big.png has to point into the source's own buffer, uncopied, while that of
  // small.png has to lie outside it.
  EXPECT_TRUE(big.data() >= held.data() && big.data() + big.size() <= held.data() + held.size());
  EXPECT_FALSE(from_pieces[2].data.view().data() >= held.data() &&
               from_pieces[2].data.view().data() < held.data() + held.size());

  // What a writer never splits counts as damage when it is split.
  const auto split_at = [&](std::size_t at) {
    ZipPieces split;
    split.append(Blob(joined.substr(0, at)));
    split.append(Blob(joined.substr(at)));
    return read_zip_directory(split);
  };
  // The search starts at 1 to pass the first entry's signature, so the cut falls between two
  // entries, which is allowed. Ten bytes further it falls inside the 30-byte fixed part of a local
  // header.
  EXPECT_TRUE(split_at(joined.find("PK\3\4", 1)));
  EXPECT_THAT(split_at(joined.find("PK\3\4", 1) + 10).error().display(), HasSubstr("a local file header is damaged"));
  EXPECT_THAT(split_at(joined.find("PK\1\2") + 10).error().display(), HasSubstr("the central directory is damaged"));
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
