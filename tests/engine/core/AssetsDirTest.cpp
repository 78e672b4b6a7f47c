// The game finds its data wherever it is put, and a development build still finds the tree's.
#include "engine/core/AssetsDir.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(AssetsDirTest, BesideTheExecutableThenUnderThePrefixThenTheSourceTree) {
  const struct {
    const char* layout;
    bool beside;
    const char* installed;  // made under prefix/ (null: none)
    const char* fromBin;    // the build's install layout (null: the usual one)
    const char* expected;   // relative to the temp folder; "" for the source tree's
  } cases[] = {
      {"unpacked into one folder", true, nullptr, nullptr, "prefix/bin/assets"},
      {"installed under a prefix", false, "share/tidewright/assets", nullptr,
       "prefix/share/tidewright/assets"},
      {"both: the copy beside it wins", true, "share/tidewright/assets", nullptr,
       "prefix/bin/assets"},
      {"a layout of its own: data under share/games", false, "share/games/tidewright/assets",
       "../share/games/tidewright/assets", "prefix/share/games/tidewright/assets"},
      {"another layout's build still finds the usual one", false, "share/tidewright/assets",
       "../share/games/tidewright/assets", "prefix/share/tidewright/assets"},
      {"neither: a development build", false, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    test::TempDir dir;
    const fs::path bin = dir / "prefix/bin";
    fs::create_directories(bin);
    if (c.beside) fs::create_directories(bin / "assets");
    if (c.installed) fs::create_directories(dir / "prefix" / c.installed);
    const fs::path dev = dir / "source/assets";
    const fs::path expected = *c.expected ? dir / c.expected : dev;
    const fs::path fromBin = c.fromBin ? fs::path(c.fromBin) : installedAssetsFromBin();
    EXPECT_EQ(findAssetsDir(bin, dev, fromBin), expected);
  }
}

TEST(AssetsDirTest, AnUnknownExecutableFolderFallsBackToTheSourceTree) {
  EXPECT_EQ(findAssetsDir({}, "/src/assets"), fs::path("/src/assets"));
}

}  // namespace
}  // namespace tw
