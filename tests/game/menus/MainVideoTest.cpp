/*
 * Starts the whole game headless in a temporary data directory and follows the launch scene frame
 * by frame into the menu. It checks the order of events: the picture appears, the menu loads with
 * the music playing, and the picture outlives its scene to fade away.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundController.h"
#include "game/menus/MainVideo.h"
#include "support/TempDir.h"

namespace tw {
namespace {

TEST(MainVideoTest, SplashStartsTheMusicLoadsTheMenuAndFadesOverIt) {
  test::TempDir dir;
  GameOptions o;
  o.headless = true;
  o.mute = true;
  o.dataDir = dir.path();
  Game game(o);
  game.world().loadSceneNow("Launch");
  MainVideo* splash = game.world().findObjectOfType<MainVideo>();
  ASSERT_NE(splash, nullptr);
  EXPECT_FALSE(splash->isShow) << "nothing is drawn before the end of the first frame";

  int frames = 0;
  // The limit of 100 frames ends the wait if the menu never loads, and the scene check below then
  // fails.
  while (game.world().activeScene() == "Launch" && frames < 100) {
    game.frame();
    ++frames;
  }
  EXPECT_EQ(game.world().activeScene(), "Menu");
  EXPECT_NEAR(frames, 7, 1) << "the menu loads about 0.1 s after the picture shows";
  ASSERT_TRUE(SoundController::instance);
  ASSERT_NE(SoundController::instance->musicSource.get(), nullptr);
  EXPECT_TRUE(SoundController::instance->musicSource->isPlaying());

  // The picture survived the load and fades out over the menu in about a second.
  splash = game.world().findObjectOfType<MainVideo>();
  ASSERT_NE(splash, nullptr);
  const auto* group = splash->image->getComponent<CanvasGroup>();
  EXPECT_GT(group->alpha, 0.9f);
  for (int i = 0; i < 30; ++i) game.frame();
  EXPECT_LT(group->alpha, 0.6f);
  // After 90 frames in all the splash is gone, so `splash` and `group` must not be used any more;
  // the last check searches again.
  for (int i = 0; i < 60; ++i) game.frame();
  EXPECT_EQ(game.world().findObjectOfType<MainVideo>(), nullptr);
}

}  // namespace
}  // namespace tw
