/*
 * Draws real frames offscreen and checks their pixels, the renderer's counters and the frame rate
 * cap. The fixture relaunches the game with a renderer, drives it through the automation script,
 * then reads back the captured frame or the stats of the frame just drawn. Setting the shared
 * HealthBar::health to 0 wrecks the boat, and the script must run a few frames before it can press
 * LetGo. The frame rate test sits on LoopFlow itself, so it runs even where no GL context can be
 * made.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "LoopFlow.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/damage/HealthBar.h"

namespace tw::test {
namespace {

using nlohmann::json;

// The game drawing its frames offscreen, as for a screenshot.
class RenderFlowTest : public LoopFlow {
 protected:
  // A skip in SetUp keeps the test body from running, which is why the tests use game->renderer()
  // without a null check.
  void SetUp() override {
    relaunch(true);
    if (!game->renderer()) GTEST_SKIP() << "no GL ES 3.0 context on this machine";
  }
  void sail() { run("press NovicePlay\nseconds 3\nseconds 2\npress InGameStartPanel\nseconds 3"); }
  // Pixels of the next frame that nothing drew.
  int bare() {
    // Magenta stands in for whatever is left undrawn. It has to be set before the frame runs and
    // taken off after the capture, or later frames would carry it too. Only an exact 255, 0, 255
    // counts, so a pixel blended with anything else is taken as drawn.
    Renderer& r = *game->renderer();
    r.showUncovered(glm::vec4(1, 0, 1, 1));
    run("frames 1");
    const Texture t = r.captureFrame();
    r.showUncovered(std::nullopt);
    int n = 0;
    for (size_t i = 0; i + 3 < t.rgba.size(); i += 4)
      n += t.rgba[i] == 255 && t.rgba[i + 1] == 0 && t.rgba[i + 2] == 255;
    return n;
  }
  // The event only waits in the queue; the frame run after it is what lets the game handle the
  // key, so callers can check the result at once.
  void key(Key k) {
    static_cast<HeadlessPlatform&>(game->platform())
        .queueEvent(InputEvent{InputEvent::Type::KeyDown, {}, k});
    run("frames 1");
  }
};

TEST_F(RenderFlowTest, NeitherARunFrameNorTheSinkingShowsTheBareClear) {
  EXPECT_EQ(bare(), 0) << "the menu";
  sail();
  EXPECT_EQ(bare(), 0) << "a run frame";
  HealthBar::health = 0;
  run("frames 3\npress LetGo\nseconds 1");
  EXPECT_EQ(bare(), 0) << "halfway down";
  run("seconds 0.8");
  EXPECT_EQ(bare(), 0) << "near the bottom";
}

// Share of the lower half of the frame that is near-white (foam, or a blown-out wall).
double whiteBelow(const Texture& t) {
  int n = 0, all = 0;
  for (int y = t.height / 2; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      // Four bytes a pixel, row by row: in a frame 100 wide, x = 3 and y = 50 start at byte (5000
      // + 3) * 4 = 20012.
      const size_t i = (static_cast<size_t>(y) * t.width + x) * 4;
      n += t.rgba[i] > 215 && t.rgba[i + 1] > 215 && t.rgba[i + 2] > 215;
      ++all;
    }
  return static_cast<double>(n) / all;
}

TEST_F(RenderFlowTest, TheWaveRisingOverTheWreckNeverWallsOffTheView) {
  sail();
  HealthBar::health = 0;
  run("frames 3\npress LetGo");
  for (int step = 0; step < 8; ++step) {
    run("seconds 0.3");
    const Texture t = game->renderer()->captureFrame();
    // With TW_SINK_SHOTS naming a folder, the eight frames are saved there as sink0.png to
    // sink7.png for a look by eye; unset, nothing is written.
    if (const char* dir = std::getenv("TW_SINK_SHOTS"))
      writePng(t, std::string(dir) + "/sink" + std::to_string(step) + ".png");
    EXPECT_LT(whiteBelow(t), 0.15) << "at " << 0.3 * (step + 1) << " s";
  }
}

TEST_F(RenderFlowTest, TheDumpCarriesTheLastFramesDrawCallsAndTriangles) {
  json s = run("frames 2");
  // Compared before another frame or a relaunch, while the counters still belong to the frame just
  // dumped.
  const RenderStats& stats = game->renderer()->stats();
  ASSERT_TRUE(s["render"].is_object());
  EXPECT_EQ(s["render"]["drawCalls"], stats.drawCalls);
  EXPECT_EQ(s["render"]["triangles"], stats.triangles);
  EXPECT_GT(stats.drawCalls, 0);

  relaunch(false);
  EXPECT_TRUE(run("frames 1")["render"].is_null()) << "no renderer, nothing drawn";
}

TEST_F(RenderFlowTest, F3ShowsTheFrameReadoutOverTheUiAndHidesItAgain) {
  run("frames 2");
  // Copied as a number, since the later frames change the stats it is compared with.
  const int plain = game->renderer()->stats().uiBatches;
  EXPECT_FALSE(game->overlay().visible) << "off by default";
  key(Key::F3);
  ASSERT_TRUE(game->overlay().visible);
  EXPECT_GT(game->renderer()->stats().uiBatches, plain);
  EXPECT_NE(game->overlay().text().find(" draws "), std::string::npos);
  key(Key::F3);
  EXPECT_FALSE(game->overlay().visible);
  EXPECT_EQ(game->renderer()->stats().uiBatches, plain);
}

// The level's own rate is the default on phones; the 60-frames choice (stored, or the
// command line's for one launch) holds every scene at 60.
TEST_F(LoopFlow, TheSixtyFramesChoiceOverridesTheLevelsRate) {
  run("press NovicePlay\nseconds 3");
  const int level = game->world().time().targetFrameRate;
  // If the level itself asked for 60, the choice on and off would give the same cap and the checks
  // below would show nothing.
  ASSERT_NE(level, 60) << "a level that asks for less than 60";
  run("prefs set FrameRate60 int 0");
  EXPECT_EQ(game->frameRateCap(), level);
  run("prefs set FrameRate60 int 1");
  EXPECT_EQ(game->frameRateCap(), 60);
  run("prefs set FrameRate60 int -7");
  EXPECT_EQ(game->frameRateCap(), 60) << "any non-zero value is on";
}

}  // namespace
}  // namespace tw::test
