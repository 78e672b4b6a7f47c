/*
 * Loads the catalogue's levels and the bonus level in turn and checks that each shows its own
 * title, light, fog and track places, then that the endless run keeps its own title. The stored
 * levelNo links the two tests: the first sets it to match the level being loaded, the second
 * leaves it at 1 to show that it does not leak into the endless banner. Scene names supply the
 * expected places and the time of day.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoopFlow.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "game/hud/HudUI.h"
#include "game/session/LevelCatalogue.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SpawnController.h"

namespace tw::test {
namespace {

using ScreensLevelsTest = LoopFlow;
using nlohmann::json;

// What each level's name promises: the places its track runs through.
Environment placesOf(std::string_view scene) {
  // The first match wins, and a name with none of these words counts as sea: "Main GamePlayCave"
  // gives cave and forest, "Main GamePlaySeaWhale" gives sea.
  if (scene.find("Cave") != std::string_view::npos) return Environment::Cave | Environment::Forest;
  if (scene.find("Mountains") != std::string_view::npos)
    return Environment::Mountains | Environment::Forest;
  if (scene.find("River") != std::string_view::npos) return Environment::Forest;
  return Environment::Sea;
}

TEST_F(ScreensLevelsTest, EveryLevelIsTheRunInItsOwnLightWithItsTitle) {
  World& world = game->world();
  std::vector<Level> levels(LevelCatalogue::levels().begin(), LevelCatalogue::levels().end());
  // The bonus level is added by hand to a copy of the catalogue's list, so it goes through the
  // same checks as the rest.
  levels.push_back({LevelCatalogue::kBonusLevel, scenes::bonus,
                    LevelCatalogue::titleFor(LevelCatalogue::kBonusLevel)});
  for (const Level& level : levels) {
    const std::string scene(level.scene);
    SCOPED_TRACE(scene);
    // Stored before the scene loads, so the banner is built with this level's number already in
    // place.
    game->prefs().setInt("levelNo", level.number);
    ASSERT_TRUE(world.loadSceneNow(scene));
    run("frames 2");
    ASSERT_TRUE(HudUI::instance);
    const json s = run("frames 1");
    EXPECT_EQ(textOf(s, "Title"), level.title);
    const Sky* sky = world.findObjectOfType<Sky>();
    ASSERT_NE(sky, nullptr);
    // The night levels are told by their name's ending alone.
    const bool night = scene.ends_with(" - Copy");
    EXPECT_EQ(Sky::paletteAt(sky->timeOfDay).night > 0.5f, night);
    EXPECT_TRUE(RenderSettings::ensure(world).fog);
    const EnvironmentGenerator* gen = world.findObjectOfType<EnvironmentGenerator>(true);
    ASSERT_NE(gen, nullptr);
    for (const auto& s : gen->spawners)
      EXPECT_TRUE(sharesFlag(s->environment, placesOf(scene))) << environmentName(s->environment);
    EXPECT_NE(world.find("LevelHazards"), nullptr) << "the place its own hazards will go";
  }
}

// The endless run is no level: it never sails under the banner of the level played last.
TEST_F(ScreensLevelsTest, TheEndlessRunSailsUnderItsOwnTitle) {
  for (const char* play : {"NovicePlay (1)", "ExpertPlay"}) {
    SCOPED_TRACE(play);
    // Each button needs the menu again, and the first pass has left the game in a run.
    relaunch();
    game->prefs().setInt("levelNo", 1);
    const json s = run(std::string("press ") + play + "\nseconds 3");
    ASSERT_EQ(s["scene"], "Main GamePlay");
    EXPECT_EQ(textOf(s, "Title"), LevelCatalogue::kEndlessTitle);
    EXPECT_EQ(s["prefs"]["levelNo"], 1) << "the cycle stays where it was";
  }
}

}  // namespace
}  // namespace tw::test
