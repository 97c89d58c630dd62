// The entry of every test program. A program whose tests all skipped ends with the status that tests/CMakeLists.txt
// tells ctest to count as skipped, so that a suite without its sample decks does not pass for one that ran.
#include <gmock/gmock.h>

namespace {

constexpr int all_skipped = 77;

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
  const bool skipped = tests.test_to_run_count() > 0 && tests.skipped_test_count() == tests.test_to_run_count();
  return (failed == 0 && skipped) ? all_skipped : failed;
}
