// The interpreter against Python on a plain loop, and the idioms whose time must follow the size of their input.
#include <fmt/format.h>

#include <cstdio>
#include <limits>
#include <string_view>
#include <utility>

#include "harness/claims.h"
#include "vba/interpreter/run.h"
#include "vba/ir/compile.h"

namespace korvelin::vba {
namespace {

// The record benchmark declares a Table and by_reference calls Swap. Its parameters name neither
// ByVal nor ByRef, which in VBA means by reference, so the exchange happens in the caller's own
// array.
constexpr std::string_view declarations = R"(
Type Table
  Cells() As Long
End Type
Sub Swap(items, i, j)
  held = items(i): items(i) = items(j): items(j) = held
End Sub)";

// The body sees the benchmark's argument as n.
void macro(benchmark::State& state, std::string_view body) {
  // The argument becomes an assignment ahead of the body: Arg(5000) yields "n = 5000". Text and
  // program are made before the timed loop, which leaves compiling out of the measurement.
  const auto text = fmt::format("{}\nSub Main()\nn = {}\n{}\nEnd Sub", declarations, state.range(0), body);
  const ModuleSource source{"Module1", text};
  const Program program(compile_project({&source, 1}), {});
  const RunSettings settings{.instruction_budget = std::numeric_limits<std::uint64_t>::max()};
  for (auto _ : state) {
    const auto result = run_macro(program, {"Module1", "Main"}, settings, nullptr);
    // A run that stopped early would otherwise pass for a fast one.
    if (!std::holds_alternative<Completed>(result.outcome)) return state.SkipWithError("the macro did not complete");
  }
}

// Debian's Python times itself, inside a function, where its variables are fastest, and names itself once.
void python_loop(benchmark::State& state) {
  // range(1, 30001) makes 30000 rounds, as many as Arg(30000) gives the macro. The three printed
  // fields come in the order that fscanf reads them below.
  constexpr const char* command = R"sh(/usr/bin/python3 -c "
import platform, sys, time, timeit
def loop():
    s = 0
    for i in range(1, 30001): s = (s + i * 3) % 1000
print(min(timeit.repeat(loop, timer=time.process_time, number=1, repeat=20)), sys.executable, platform.python_version())")sh";
  static bool named = false;
  for (auto _ : state) {
    double seconds = 0;
    char path[256] = {};
    char version[64] = {};
    FILE* output = popen(command, "r");
    // popen starts a shell, so it can succeed though Python is absent; only three fields read show
    // that the loop was timed. The widths 255 and 63 leave room for the closing null.
    const bool timed = output && std::fscanf(output, "%lf %255s %63s", &seconds, path, version) == 3;
    if (output) pclose(output);
    if (!timed) return state.SkipWithError("/usr/bin/python3 did not run");
    if (!std::exchange(named, true)) fmt::print(stderr, "The loop is measured against {} {}.\n", path, version);
    // Counts through UseManualTime at the registration, and leaves out the start of the process
    // and the slower repeats.
    state.SetIterationTime(seconds);
  }
}

constexpr std::string_view arithmetic_loop = "s = 0: For i = 1 To n: s = (s + i * 3) Mod 1000: Next";

BENCHMARK(python_loop)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(macro, loop, arithmetic_loop)->Arg(30000);
BENCHMARK_CAPTURE(macro, loop_long, fmt::format("Dim s As Long, i As Long: {}", arithmetic_loop))->Arg(30000);
CLAIM_RATIO("VBA: an arithmetic loop against python3", "macro/loop/30000", "python_loop", 3);
CLAIM_RATIO("VBA: the loop with Long variables against Variants", "macro/loop_long/30000", "macro/loop/30000", 1);

// 20000 is 4 times 5000: work in proportion to n takes about 4 times as long, quadratic work about
// 16 times, and the 5 lies between. The text must be a string literal, since it is joined to its
// neighbours.
#define CLAIM_LINEAR(name, text, body)                         \
  BENCHMARK_CAPTURE(macro, name, body)->Arg(5000)->Arg(20000); \
  CLAIM_RATIO("VBA: " text ", 4 times as many", "macro/" #name "/20000", "macro/" #name "/5000", 5)

CLAIM_LINEAR(append, "appends to a string", R"(s = "": For i = 1 To n: s = s & "ab" & ",": Next)");
CLAIM_LINEAR(characters, "characters read with Mid and Len",
             "s = Space(n * 4): For i = 1 To n: c = Mid(s, Len(s) - i, 1): Next");
CLAIM_LINEAR(overwrite, "characters written with Mid",
             R"(s = Space(n * 4): For i = 1 To n: Mid(s, i * 4) = "x": Next)");
CLAIM_LINEAR(split, "pieces through Replace and Split", R"(a = Split(Replace(Space(n), " ", "ab,"), ","))");
// s has no b, so p is nowhere in it, yet n letters match at each start. Comparing letter by letter
// would take about n * n steps: 25 million for 5000, 400 million for 20000.
CLAIM_LINEAR(long_search, "a long text sought by InStr, Replace and Like",
             R"(s = String(n * 2, "a"): p = String(n, "a") & "b"
x = InStr(s, p) + InStr(1, s, p, vbTextCompare) + InStrRev(s, p): y = Replace(s, p, ""): z = s Like "*" & p & "*")");
CLAIM_LINEAR(fill, "elements of an array asked for its UBound", "ReDim a(n): For i = 0 To n: a(i) = UBound(a): Next");
CLAIM_LINEAR(grow, "elements added by ReDim Preserve", "For i = 0 To n: ReDim Preserve a(i): a(i) = i: Next");
// Preserve lets only the last dimension change, so the growing index stands second.
CLAIM_LINEAR(grow_table, "columns added by ReDim Preserve",
             "For i = 0 To n: ReDim Preserve a(2, i): a(1, i) = i: Next");
CLAIM_LINEAR(record, "elements of a record's array, through With",
             "Dim t As Table: ReDim t.Cells(n): For i = 0 To n: With t: .Cells(i) = i: End With: Next");
CLAIM_LINEAR(by_reference, "elements swapped in a ByRef array", "ReDim a(n): For i = 1 To n: Swap a, i, 0: Next");
CLAIM_LINEAR(dictionary, "Dictionary keys added and read",
             R"(Set d = New Dictionary: For i = 1 To n: d.Add "k" & i, i: x = d("k" & i): Next)");
CLAIM_LINEAR(collection, "Collection keys added and read",
             R"(Set c = New Collection: For i = 1 To n: c.Add i, "k" & i: x = c("k" & i): Next)");
CLAIM_LINEAR(array_keys, "Dictionary keys that are arrays",
             "Set d = New Dictionary: For i = 1 To n: d.Add Array(i, i), i: Next");
CLAIM_LINEAR(visit, "Collection items visited by For Each",
             "Set c = New Collection: For i = 1 To n: c.Add i: Next: For Each v In c: x = v: Next");

}  // namespace
}  // namespace korvelin::vba
