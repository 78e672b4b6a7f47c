// Inputs the fuzzers once crashed on, kept in fuzz/regressions/<target>/ and replayed here in
// the normal suite, so a fixed crash stays fixed without a fuzzing build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

std::vector<std::filesystem::path> inputsOf(const std::string& target) {
  std::vector<std::filesystem::path> out;
  const auto dir = std::filesystem::path(TW_SOURCE_DIR) / "fuzz" / "regressions" / target;
  if (std::filesystem::is_directory(dir))
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Through the real binary: the script either runs or stops with a script error, never a crash.
TEST(RobustFuzzRegression, DriverScriptsRunOrFailCleanly) {
  const auto inputs = inputsOf("script_driver_fuzz");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    test::TempDir dir;
    const test::RunResult r = test::runGame({"--data-dir", dir.path().string()}, bytesOf(input));
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 2) << "exit " << r.exitCode << ": " << r.err;
    for (const std::string& d : r.dumps) EXPECT_NE(d.find("\"scene\""), std::string::npos);
  }
}

}  // namespace
}  // namespace tw
