#include "content/icons/Icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/icons/IconCanvas.h"
#include "content/models/PreviewImage.h"
#include "engine/core/Log.h"

namespace tw {
namespace {

const char* const kRequired[] = {
    "Coin",      "Heart",     "Shield",   "Magnet",  "Multiplier",  "FirstAid",   "Ammo",
    "Arrow",     "Ballista",  "Cannon",   "Thunder", "Dolphin",     "Torch",      "Pause",
    "Play",      "Home",      "Settings", "Info",    "Leaderboard", "Share",      "Video",
    "Trivia",    "Lock",      "Check",    "Close",   "Speedometer", "Needle",     "TurnLeft",
    "TurnRight", "SwipeHand", "Star",     "Panel",   "Button",      "RoundButton"};

uint8_t alphaAt(const Texture& t, int x, int y) {
  return t.rgba[(size_t(y) * t.width + x) * 4 + 3];
}

struct AlphaStats {
  float opaque = 0;  // share of fully covered pixels
  int partial = 0;   // pixels on an anti-aliased edge
};

AlphaStats alphaStats(const Texture& t) {
  AlphaStats s;
  int opaque = 0;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      const uint8_t a = alphaAt(t, x, y);
      if (a == 255) ++opaque;
      if (a > 0 && a < 255) ++s.partial;
    }
  s.opaque = float(opaque) / float(t.width * t.height);
  return s;
}

TEST(Icons, CatalogueHasEveryIconOnce) {
  const std::vector<std::string> names = icons::names();
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const char* name : kRequired) EXPECT_TRUE(unique.count(name)) << name;
}

// Each icon is a solid, anti-aliased shape on a transparent square: the corners stay clear so
// icons sit on any background, and the edges are soft rather than stair-stepped.
TEST(Icons, EveryIconIsAnAntiAliasedShapeWithClearCorners) {
  for (const std::string& name : icons::names()) {
    SCOPED_TRACE(name);
    const TexturePtr t = icons::draw(name);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->width, icons::kIconSize);
    ASSERT_EQ(t->height, icons::kIconSize);
    ASSERT_EQ(t->rgba.size(), size_t(t->width) * t->height * 4);
    EXPECT_EQ(t->name, name);
    const AlphaStats s = alphaStats(*t);
    EXPECT_GT(s.opaque, 0.05f);
    EXPECT_GT(s.partial, 100);
    const int last = t->width - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(alphaAt(*t, x, y), 0) << "corner " << x << "," << y;
    EXPECT_EQ(icons::draw(name)->rgba, t->rgba) << "drawing is not deterministic";
  }
}

// The HUD turns the needle about the texture centre, so it must point straight up from a
// hub on the centre.
TEST(Icons, NeedlePointsUpFromTheCentre) {
  const TexturePtr t = icons::get("Needle");
  const int c = t->width / 2;
  EXPECT_EQ(alphaAt(*t, c, c), 255);
  EXPECT_EQ(alphaAt(*t, c, c / 3), 255);
  EXPECT_EQ(alphaAt(*t, c, c + c / 2), 0);
  EXPECT_EQ(alphaAt(*t, c / 3, c), 0);
}

// Backdrops stretch their middle: the rows and columns between the borders must be alike.
TEST(Icons, BackdropsAreNineSliceFriendly) {
  for (const char* name : {"Panel", "Button"}) {
    const TexturePtr t = icons::get(name);
    const int lo = icons::kNineSliceBorder, hi = t->width - icons::kNineSliceBorder;
    for (int y = lo; y < hi; ++y)
      for (int x = lo; x < hi; ++x)
        for (int k = 0; k < 4; ++k)
          ASSERT_EQ(t->rgba[(size_t(y) * t->width + x) * 4 + k],
                    t->rgba[(size_t(y) * t->width + lo) * 4 + k])
              << name << " row " << y << " varies at x " << x;
  }
}

TEST(Icons, CachesAndFallsBackForUnknownNames) {
  EXPECT_EQ(icons::get("Coin"), icons::get("Coin"));
  EXPECT_FALSE(icons::draw("NoSuchIcon"));
  log::clearCaptured();
  const TexturePtr fallback = icons::get("NoSuchIcon");
  ASSERT_TRUE(fallback);
  EXPECT_GT(alphaStats(*fallback).opaque, 0.3f);
  EXPECT_EQ(icons::get("NoSuchIcon"), fallback);
  const std::vector<std::string> lines = log::takeCaptured();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& l) { return l.find("NoSuchIcon") != std::string::npos; }),
      1);
}

TEST(IconCanvas, CoverageFollowsTheShapeEdge) {
  icons::IconCanvas c(16);
  c.fill(icons::sdf::roundedBox({8, 8}, {4, 4}, 0), glm::vec4(1, 0, 0, 1));
  const TexturePtr t = c.toTexture("Square");
  EXPECT_EQ(alphaAt(*t, 8, 8), 255);  // inside
  EXPECT_EQ(alphaAt(*t, 1, 8), 0);    // outside
  EXPECT_EQ(t->rgba[(8 * 16 + 8) * 4], 255);
  icons::IconCanvas half(16);
  // An edge through the middle of a pixel column covers it half.
  half.fill(icons::sdf::roundedBox({8.5f, 8}, {4, 4}, 0), glm::vec4(1));
  EXPECT_NEAR(alphaAt(*half.toTexture("Half"), 4, 8), 128, 2);
}

// Writes the icon sheet for a person to look at when TW_PREVIEW_DIR is set.
TEST(Icons, PreviewSheet) {
  const std::string dir = preview::previewDir();
  if (dir.empty()) GTEST_SKIP() << "set TW_PREVIEW_DIR to write icons.png";
  std::vector<preview::Image> cells;
  const std::vector<std::string> names = icons::names();
  for (const std::string& name : names) cells.push_back(preview::fromTexture(*icons::get(name)));
  EXPECT_TRUE(preview::writePng(dir + "/icons.png",
                                preview::sheet(cells, names, 8, {0.55f, 0.72f, 0.78f, 1})));
}

}  // namespace
}  // namespace tw
