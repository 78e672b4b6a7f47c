// The command line as a player or a script author uses it, in-process.
#include "app/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tw {
namespace {

int runWith(std::vector<std::string> args) {
  args.insert(args.begin(), "tidewright");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return runApplication(static_cast<int>(argv.size()), argv.data());
}

bool isPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[8] = {};
  in.read(magic, sizeof magic);
  return in && std::string(magic + 1, 3) == "PNG";
}

// A screenshot after a fixed number of frames, and one of the screen a script ended on; a
// script that fails writes none.
TEST(ApplicationTest, ScreenshotsAfterFramesOrAfterTheScript) {
  test::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const std::filesystem::path script = dir.path() / "menu.txt";
  std::ofstream(script) << "frames 5\n";
  const std::filesystem::path bad = dir.path() / "bad.txt";
  std::ofstream(bad) << "sail away\n";
  const auto shot = [&](const char* name) { return (dir.path() / name).string(); };

  const int framesCode = runWith({"--headless", "--mute", "--data-dir", data, "--frames", "3",
                                  "--size", "90x160", "--screenshot", shot("frames.png")});
  if (framesCode == 1 && !std::filesystem::exists(shot("frames.png")))
    GTEST_SKIP() << "no GL ES 3.0 context on this machine";
  EXPECT_EQ(framesCode, 0);
  EXPECT_TRUE(isPng(shot("frames.png")));

  EXPECT_EQ(runWith({"--headless", "--mute", "--data-dir", data, "--size", "90x160", "--script",
                     script.string(), "--screenshot", shot("script.png")}),
            0);
  EXPECT_TRUE(isPng(shot("script.png")));

  EXPECT_EQ(runWith({"--headless", "--mute", "--data-dir", data, "--script", bad.string(),
                     "--screenshot", shot("bad.png")}),
            2);
  EXPECT_FALSE(std::filesystem::exists(shot("bad.png")));
}

}  // namespace
}  // namespace tw
