// The memory that compiling takes, counted by the allocations that this test program makes.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "vba/ir/compile.h"

// ThreadSanitizer's runtime defines the global allocation functions itself, so under it the test cannot count.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KORVELIN_OWN_ALLOCATOR 0
#endif
#endif
#ifndef KORVELIN_OWN_ALLOCATOR
#define KORVELIN_OWN_ALLOCATOR 1
#endif

namespace {

// Both counters are set to zero before any code runs, so allocations made ahead of `main` are
// counted as well. They are plain integers, so a count holds as long as a single thread allocates.
std::size_t live_bytes = 0;
std::size_t peak_bytes = 0;

#if KORVELIN_OWN_ALLOCATOR
void* counted(std::size_t size) {
  // `malloc` may return null for size 0, but `operator new` must give a real block.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  // Counts the block's usable size, not the requested one, because that is what can be asked again
  // when it is freed; the two sides then cancel out.
  live_bytes += malloc_usable_size(block);
  peak_bytes = std::max(peak_bytes, live_bytes);
  return block;
}

void uncounted(void* block) {
  if (!block) return;
  // The size has to be read while the block is still allocated.
  live_bytes -= malloc_usable_size(block);
  std::free(block);
}
#endif

}  // namespace

#if KORVELIN_OWN_ALLOCATOR
// The forms are replaced together, so that a block counted on allocation is also counted when it
// is released.
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* block) noexcept { uncounted(block); }
void operator delete[](void* block) noexcept { uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { uncounted(block); }
#endif

namespace korvelin::vba {
namespace {

std::string megabyte_of(std::string_view lines) {
  std::string source = "Sub Main()\n";
  while (source.size() < 1'000'000) source += lines;
  return source + "End Sub\n";
}

// The most that the compile of the sources had allocated at once.
std::size_t peak_of_compiling(const std::vector<ModuleSource>& sources, std::vector<CompiledModule>& modules) {
  // The sources, and the modules left from an earlier compile, exist by now and are part of the
  // baseline. Those modules are released only by the assignment, after the new compile has
  // finished.
  const std::size_t before = live_bytes;
  peak_bytes = live_bytes;
  modules = compile_project(sources);
  return peak_bytes - before;
}

TEST(CompileMemory, AMegabyteOfSourceCompilesWithinTheAllowanceAndMoreIsRefused) {
  // Without the counting allocator both counters stay 0 and each comparison with the allowance
  // would pass without proving anything.
  if (!KORVELIN_OWN_ALLOCATOR) GTEST_SKIP() << "the sanitizer's allocator cannot be counted";
  const std::string ordinary = megabyte_of(
      "    ' Add up the widths\n"
      "    totalWidth = totalWidth + ActivePresentation.Slides(slideIndex).Shapes(shapeIndex).Width\n"
      "    If totalWidth > maximumWidth Then\n"
      "        MsgBox \"The shapes are wider than the slide: \" & CStr(totalWidth)\n"
      "    End If\n");
  const std::string dense = megabyte_of("  a: b: c: d: e: f: g: h\n");
  std::vector<CompiledModule> modules;

  EXPECT_LE(peak_of_compiling({{"Ordinary", ordinary}}, modules), compile_allowance);
  ASSERT_EQ(modules.size(), 1U);
  EXPECT_FALSE(modules[0].ir.refused);
  EXPECT_EQ(modules[0].ir.procedures.size(), 1U);

  // The second project repeats a source that has just compiled alone, which shows that the
  // allowance covers the project as a whole. The refusal is looked for in the last module.
  for (const auto& sources : {std::vector<ModuleSource>{{"Dense", dense}},
                              std::vector<ModuleSource>{{"Ordinary", ordinary}, {"Again", ordinary}}}) {
    // Refused sources must keep to the allowance too, so compiling has to stop before it goes
    // beyond it.
    EXPECT_LE(peak_of_compiling(sources, modules), compile_allowance);
    EXPECT_TRUE(modules.back().ir.refused) << modules.back().name;
    EXPECT_TRUE(modules.back().ir.procedures.empty());
    // An assertion that ends the test, as the next line reads the first diagnostic.
    ASSERT_EQ(modules.back().ir.diagnostics.size(), 1U);
    EXPECT_TRUE(modules.back().ir.diagnostics[0].message.starts_with("the project is too large to compile"));
  }
}

}  // namespace
}  // namespace korvelin::vba
