// Night levels drawn offscreen next to their day twins: darker, but light enough to play. The
// whole frame's brightness is compared with the day's, and a coin and a rock placed a second
// ahead of the boat must stand out from what lies behind them (each is drawn once with and once
// without the thing, so only its own pixels differ).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "content/run/RunParts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

constexpr glm::ivec2 kSize{270, 480};
// A second ahead at the run's top speed, and a little more.
constexpr float kAhead = 60;

struct Twins {
  const char* day;
  const char* night;
};
constexpr Twins kTwins[] = {
    {"Main GamePlaySeaWhale", "Main GamePlaySeaWhale - Copy"},
    {"Main GamePlaySeaTornado", "Main GamePlaySeaTornado - Copy"},
    {"Main GamePlayRiverZigzag", "Main GamePlayRiverZigzag - Copy"},
    {"Main GamePlayRiverCrocodile", "Main GamePlayRiverCrocodile - Copy"},
    {"Main GamePlayCave", "Main GamePlayCave - Copy"},
    {"Main GamePlayMountains", "Main GamePlayMountains - Copy"},
    {"Main GamePlayRiverLightning", "Main GamePlayRiverLightning - Copy"},
    {"Main GamePlaySeaOctopus", "Main GamePlaySeaOctopus - Copy"},
};

float luma(const Texture& t, size_t pixel) {
  const uint8_t* p = &t.rgba[pixel * 4];
  return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
}

float meanLuma(const Texture& t) {
  double sum = 0;
  const size_t n = static_cast<size_t>(t.width) * t.height;
  for (size_t i = 0; i < n; ++i) sum += luma(t, i);
  return n ? static_cast<float>(sum / n) : 0.0f;
}

struct Standout {
  int pixels = 0;      // pixels the thing changes visibly
  float contrast = 0;  // their mean change in brightness, 0..1
};

// What a thing adds to the frame: the pixels where it changes the brightness by more than a
// faint trace, and by how much on average.
Standout standout(const Texture& with, const Texture& without) {
  Standout s;
  double sum = 0;
  const size_t n = static_cast<size_t>(with.width) * with.height;
  for (size_t i = 0; i < n; ++i) {
    const float d = std::abs(luma(with, i) - luma(without, i));
    if (d < 0.03f) continue;
    ++s.pixels;
    sum += d;
  }
  s.contrast = s.pixels ? static_cast<float>(sum / s.pixels) : 0.0f;
  return s;
}

struct Look {
  float brightness = 0;
  Standout coin, rock;
};

class NightLightTest : public ::testing::Test {
 protected:
  NightLightTest() {
    GameOptions o;
    o.dataDir = dir.path();
    o.headless = true;
    o.offscreenGl = true;
    o.mute = true;
    o.screenSize = kSize;
    game = std::make_unique<Game>(o);
    game->launch();
  }

  Texture draw() {
    game->renderer()->render(game->world(), nullptr);
    return game->renderer()->captureFrame();
  }

  Look look(const std::string& scene) {
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    std::istringstream script("scene " + scene + "\nframes 20\n");
    EXPECT_EQ(driver.run(script), 0) << err.str();
    World& world = game->world();
    GameObject* boat = world.findWithTag("Ship");
    if (!boat) {
      ADD_FAILURE() << scene << " has no boat";
      return {};
    }
    const glm::vec3 at = boat->transform().position();
    GameObject& coin = world.createObject("TestCoin");
    coin.transform().setPosition({at.x, 1.5f, at.z + kAhead});
    content::addModel(coin, "Coin");
    GameObject& rock = world.createObject("TestRock");
    rock.transform().setPosition({at.x + 6, 0, at.z + kAhead});
    content::addModel(rock, "Rock");

    Look l;
    const Texture both = draw();
    l.brightness = meanLuma(both);
    coin.setActive(false);
    const Texture noCoin = draw();
    rock.setActive(false);
    const Texture neither = draw();
    l.coin = standout(both, noCoin);
    l.rock = standout(noCoin, neither);
    return l;
  }

  TempDir dir;
  std::unique_ptr<Game> game;
};

TEST_F(NightLightTest, NightIsDarkerThanDayYetCoinsAndRocksReadASecondAhead) {
  if (!game->renderer()) GTEST_SKIP() << "no GL ES 3.0 context on this machine";
  for (const Twins& t : kTwins) {
    SCOPED_TRACE(t.night);
    const Look day = look(t.day);
    const Look night = look(t.night);
    ASSERT_GT(day.brightness, 0.2f) << "the day itself is too dark to compare with";
    EXPECT_GT(night.brightness, 0.4f * day.brightness) << "day " << day.brightness;
    EXPECT_LT(night.brightness, 0.85f * day.brightness)
        << "day " << day.brightness << ": night must still look like night";
    for (const auto& [name, n, d] :
         {std::tuple{"coin", night.coin, day.coin}, std::tuple{"rock", night.rock, day.rock}}) {
      SCOPED_TRACE(name);
      EXPECT_GT(n.pixels, d.pixels / 2) << "half of it is lost in the dark or the fog";
      EXPECT_GT(n.contrast, 0.08f)
          << "it hardly stands out from the water (by day " << d.contrast << ")";
    }
  }
}

// A torch lights the boat's night lights: real lights that brighten the water and the banks
// around the boat.
TEST_F(NightLightTest, ATorchLightsUpTheWaterAroundTheBoat) {
  if (!game->renderer()) GTEST_SKIP() << "no GL ES 3.0 context on this machine";
  std::ostringstream out, err;
  ScriptDriver driver(*game, out, err);
  std::istringstream start(
      "scene Main GamePlayRiverCrocodile - Copy\nframes 150\n"
      "press InGameStartPanel\nframes 5\n");
  ASSERT_EQ(driver.run(start), 0) << err.str();
  const float dark = meanLuma(draw());
  std::istringstream torch("press Torch\nframes 1\n");
  ASSERT_EQ(driver.run(torch), 0) << err.str();
  EXPECT_GT(meanLuma(draw()), dark * 1.05f);
}

}  // namespace
}  // namespace tw::test
