#include <gmock/gmock.h>

#include <cstring>

#include "harness/samples.h"
#include "harness/vba_builder.h"
#include "opc/package.h"
#include "support/text.h"
#include "vba/project/project.h"

namespace korvelin::vba {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

ProjectResult<VbaProject> read(const test::Streams& streams) {
  return read_vba_project(test::compound_file(streams), "p.bin");
}

std::string error_of(const ProjectResult<VbaProject>& result) { return result ? "read" : result.error().display(); }

const test::ProjectText one_module{{{"Main", "Sub Go()\r\nEnd Sub\r\n"}}};

TEST(ProjectReader, ReadsARealProject) {
  SKIP_WITHOUT_SAMPLES();
  const auto package = opc::Package::open(test::read_deck("field-samples/SimpleMacro.pptm")).value();
  const VbaProject project = read_vba_project(package.get("/ppt/vbaProject.bin")->view(), "p.bin").value();
  ASSERT_EQ(project.modules.size(), 1U);
  EXPECT_THAT(project.modules[0].source, testing::StartsWith("Attribute VB_Name = \"Module1\"\r\nSub TestMacro()"));
  EXPECT_THAT(project.references, ElementsAre("stdole", "Office"));
}

TEST(ProjectReader, SortsModulesAndTakesTheirKindsFromTheProjectStream) {
  std::string long_source;
  for (int i = 0; i < 3000; ++i) long_source += "x = " + std::to_string(i * i) + "\r\n";
  auto streams = test::project_streams({.modules = {{"b", long_source, "Class"},
                                                    {"Form", "\uFEFFa\uFEFFb", "BaseClass"},
                                                    {"Doc", "", "Unknown"},
                                                    {"Модуль", "\xFF", "Module "}},
                                        .references = {"Office", "stdole", "OFFICE"}});
  streams["PROJECT"] += "[Workspace]\r\n Document=\"DOC/&H00000000\" \r\n";
  const VbaProject project = read(streams).value();
  EXPECT_THAT(project.modules,
              ElementsAre(VbaModule{"Doc", "", ModuleKind::document}, VbaModule{"Form", "ab", ModuleKind::form},
                          VbaModule{"b", long_source, ModuleKind::class_module}, VbaModule{"Модуль", ""}));
  EXPECT_THAT(project.references, ElementsAre("Office", "stdole"));
  EXPECT_EQ(project.name, "VBAProject");
}

TEST(ProjectReader, FindsStreamsInAnyCaseAndDecodesByTheCodePage) {
  auto streams = test::project_streams({.modules = {{"Main", "\xCF\xF0\xE8"}}, .code_page = 1251});
  const test::Streams moved = {{"vba/DIR", streams["VBA/dir"]}, {"Other/VBA/MAIN", streams["VBA/Main"]}};
  EXPECT_THAT(read(moved).value().modules, ElementsAre(VbaModule{"Main", "При"}));
}

TEST(ProjectReader, NamesWhatIsWrongWithTheDirStream) {
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"\x03\0\x02\0"s, "", "missing PROJECTCODEPAGE record"},
      {"\x0F\0\x02\0"s, "", "missing PROJECTMODULES record"},
      {"\x13\0\x02"s, "\x14\0\x02"s, "expected PROJECTCOOKIE record after PROJECTMODULES, found 0x0014"},
      {"\x13\0\x02"s, "\x13\0\x03"s, "unexpected PROJECTCOOKIE size 3"},
      {"\x1A\0"s, "\x1B\0"s, "expected record 0x001A, found 0x001B"},
      {"\x31\0\x04"s, "\x31\0\x08"s, "unexpected record size 8 for 0x0031"},
      {"\x48\0\0\0"s, "\x48\0\0\x01"s, "offset 366 is beyond decompressed stream length 162"},
      {"\x21\0"s, "\x23\0"s, "unexpected record 0x0023"},
      {"\x28\0"s, "\x1C\0"s, "unexpected module trailer record 0x001C"},
      {"\x19\0\x04\0"s, "\x19\0\x04\x01"s, "requested bytes [56..316) beyond decompressed stream length 162"},
  };
  for (const auto& [from, to, message] : cases) {
    auto streams = test::project_streams(one_module);
    streams["VBA/dir"] = test::compress_container(replace_all(test::dir_stream(one_module), from, to));
    EXPECT_EQ(error_of(read(streams)), "vba project parse failure in p.bin#/VBA/dir: " + message);
  }
  EXPECT_EQ(error_of(read(test::project_streams({.modules = one_module.modules, .code_page = 20127}))),
            "text decode failure in p.bin#/VBA/dir: unsupported VBA project code page 20127");
}

TEST(ProjectReader, OneBadModuleStreamFailsTheWholeProject) {
  auto streams = test::project_streams(one_module);
  streams["VBA/Main"].resize(6);
  EXPECT_EQ(error_of(read(streams)),
            "vba project parse failure in p.bin#/VBA/Main@6: compressed container is missing 0x01 signature byte");
  streams["VBA/Main"].resize(2);
  EXPECT_EQ(error_of(read(streams)),
            "vba project parse failure in p.bin#/VBA/Main: module source offset 6 exceeds stream length 2");
  streams.erase("VBA/Main");
  EXPECT_EQ(error_of(read(streams)), "io failure at p.bin: no such stream: \"/VBA/Main\"");
}

TEST(ProjectReader, TheLimitOnDecompressionIsForAllModulesTogether) {
  // Each six-byte chunk is a letter and 4,098 copies of it.
  Bytes forty_megabytes = "p-code\x01";
  for (int i = 0; i < 10'000; ++i) forty_megabytes += "\x03\xB0\x02x\xFF\x0F";
  auto streams = test::project_streams({.modules = {{"A", ""}, {"B", ""}}});
  streams["VBA/A"] = streams["VBA/B"] = forty_megabytes;
  EXPECT_EQ(error_of(read(streams)),
            "vba project parse failure in p.bin#/VBA/B@6: the project decompresses to more than 67108864 bytes");
}

TEST(ProjectReader, FollowsAnAllocationTableThatOutgrowsTheHeader) {
  auto streams = test::project_streams(one_module);
  streams["Filler"] = Bytes(8 << 20, 'x');
  EXPECT_THAT(read(streams).value().modules, ElementsAre(VbaModule{"Main", one_module.modules[0].source}));
}

void put_number(Bytes& file, std::size_t offset, std::uint32_t number) {
  std::memcpy(file.data() + offset, &number, sizeof number);
}

TEST(ProjectReader, SurvivesACompoundFileThatLies) {
  auto streams = test::project_streams(one_module);
  streams["Form/f"] = Bytes(5000, 'f');
  streams["Form/o"] = "o";
  const Bytes sound = test::compound_file(streams);
  const std::size_t table = sound.size() - 512;
  const std::size_t directory = 512 * (1 + *read_le<std::uint32_t>(sound, 48));
  const struct {
    std::size_t offset;
    std::uint32_t number;
    std::string_view message;
  } cases[] = {
      {0, 0, "p.bin: not a compound file"},
      {30, 31, "p.bin: unsupported sector shift 31"},
      {44, 0x7FFF'FFFF, "p.bin: the allocation table is larger than the file"},
      {48, 9999, "p.bin: sector 9999 lies beyond the end of the file"},
      {directory + 76, 0, "p.bin: the directory runs in a circle"},
      {directory + 76, 500, "p.bin: directory entry 500 does not exist"},
      {table + 8, 1, "/Form/f: a sector chain runs in a circle"},
      {table + 8, 0xFFFF'FFFE, "/Form/f: a sector chain ends before its stream does"},
  };
  EXPECT_EQ(error_of(read_vba_project(sound, "p.bin")), "read");
  for (const auto& [offset, number, message] : cases) {
    Bytes file = sound;
    put_number(file, offset, number);
    EXPECT_EQ(error_of(read_vba_project(file, "p.bin")), concat({"io failure at ", message}));
  }
  for (std::size_t size = 0; size < sound.size(); size += 97) {
    EXPECT_THAT(error_of(read_vba_project(sound.substr(0, size), "p.bin")), HasSubstr("io failure"));
  }
}

}  // namespace
}  // namespace korvelin::vba
