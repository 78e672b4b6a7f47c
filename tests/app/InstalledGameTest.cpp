// An installed game reads the texts installed with it, not the ones of the tree it was built
// from: copied under a prefix with a text of its own, it shows that text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(InstalledGameTest, ReadsTheTextsInstalledUnderItsPrefix) {
  test::TempDir dir;
  const fs::path bin = dir / "prefix/bin", assets = dir / "prefix/share/tidewright/assets";
  fs::create_directories(bin);
  fs::create_directories(assets / "texts");
  fs::copy_file(TW_EXE_PATH, bin / "tidewright");

  json texts = json::parse(std::ifstream(fs::path(TW_SOURCE_DIR) / "assets/texts/texts.json"));
  texts["menu.novice"]["english"] = "Novice (installed)";
  std::ofstream(assets / "texts/texts.json") << texts.dump();

  const test::RunResult r = test::runGameAt((bin / "tidewright").string(),
                                            {"--data-dir", (dir / "save").string()}, "dump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u) << r.out;
  bool shown = false;
  const json menu = json::parse(r.dumps[0]);
  for (const auto& t : menu["texts"])
    if (t["text"].get<std::string>() == "Novice (installed)") shown = true;
  EXPECT_TRUE(shown) << r.dumps[0];
}

}  // namespace
}  // namespace tw
