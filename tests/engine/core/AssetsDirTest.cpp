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
    bool beside, underPrefix;
    const char* expected;  // relative to the temp folder; "" for the source tree's
  } cases[] = {
      {"unpacked into one folder", true, false, "prefix/bin/assets"},
      {"installed under a prefix", false, true, "prefix/share/tidewright/assets"},
      {"both: the copy beside it wins", true, true, "prefix/bin/assets"},
      {"neither: a development build", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    test::TempDir dir;
    const fs::path bin = dir / "prefix/bin";
    fs::create_directories(bin);
    if (c.beside) fs::create_directories(bin / "assets");
    if (c.underPrefix) fs::create_directories(dir / "prefix/share/tidewright/assets");
    const fs::path dev = dir / "source/assets";
    const fs::path expected = *c.expected ? dir / c.expected : dev;
    EXPECT_EQ(findAssetsDir(bin, dev), expected);
  }
}

TEST(AssetsDirTest, AnUnknownExecutableFolderFallsBackToTheSourceTree) {
  EXPECT_EQ(findAssetsDir({}, "/src/assets"), fs::path("/src/assets"));
}

}  // namespace
}  // namespace tw
