// The chasing wave stands between the follow camera and the boat, under the camera's feet:
// whatever of it rises above the water there is drawn across the whole foot of the screen. The
// real run scene is built and the wave model's top is placed at each height the wave takes.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WaterSurface.h"
#include "game/damage/HealthBar.h"
#include "game/track/SeaWaves.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

TEST(ChasingWave, WaitsUnderTheWaterWhileTheBoatSailsAndRisesAtTheEnd) {
  TempDir dir;
  GameOptions o;
  o.dataDir = dir.path();
  o.headless = true;
  o.mute = true;
  Game game(o);
  game.launch();
  std::ostringstream out, err;
  ScriptDriver driver(game, out, err);
  std::istringstream script("prefs set tut int 1\nscene Main GamePlay\nframes 30\n");
  ASSERT_EQ(driver.run(script), 0) << err.str();

  World& world = game.world();
  GameObject* boat = world.findWithTag("Ship");
  ASSERT_NE(boat, nullptr);
  const HealthBar* health = boat->getComponent<HealthBar>();
  ASSERT_NE(health, nullptr);
  GameObject* wave = health->chasingWave.get();
  ASSERT_NE(wave, nullptr);
  const MeshRenderer* r = wave->getComponent<MeshRenderer>();
  ASSERT_TRUE(r && r->mesh);
  const WaterSurface* water = world.findObjectOfType<WaterSurface>(true);
  ASSERT_NE(water, nullptr);

  // The top of the wave's spray in the world with the wave at local height y.
  const float rigY = wave->transform().position().y - wave->transform().localPosition().y;
  auto topAt = [&](float y) { return rigY + y + r->mesh->boundsMax.y; };
  // The deepest trough of the roughest water the boat sails: the open sea.
  const float trough = water->level() - SeaWaves::kSeaAmplitude * water->heightPerAmplitude;

  EXPECT_FLOAT_EQ(wave->transform().localPosition().y, health->normalY) << "the run opens up";
  EXPECT_LT(topAt(health->normalY), trough) << "the crest walls off the foot of the screen";
  EXPECT_LT(topAt(health->downY), trough);
  EXPECT_LT(health->downY, health->normalY) << "a down move sinks the wave";
  EXPECT_GT(topAt(health->deathY), water->level() + 2) << "the sinking boat's wave is seen";
}

}  // namespace
}  // namespace tw::test
