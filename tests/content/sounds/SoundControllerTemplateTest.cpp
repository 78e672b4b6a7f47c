/*
 * Attaches a SoundController to an object in a bare world and checks its sound table against fixed
 * lists of names and the clips of the library it was given. Nothing is played; the test reads only
 * the fields and child objects that attaching leaves behind.
 */
#include "content/sounds/SoundControllerTemplate.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"

namespace tw::sounds {
namespace {

TEST(SoundControllerTemplate, EveryNameTheGamePlaysHasAClipAndOnlyTheBedsLoop) {
  // Runs before the world is built, so static state from earlier tests cannot reach it.
  resetAllStatics();
  Catalog catalog;
  World world(catalog);
  SoundLibrary library;
  SoundController& c = attachSoundController(world.createObject("SoundController"), library);

  const std::set<std::string> effects = {
      "Button",   "Correct Answer", "Wrong Answer", "Sea",       "River", "Thunder",
      "Rain",     "CrocAttack",     "Splash",       "RockFall",  "Hit",   "Sink",
      "Corvalen", "SpPower",        "Coin",         "MoreCoins", "Spin"};
  const std::set<std::string> beds = {"Sea", "River", "Rain", "Spin"};
  std::set<std::string> seen;
  for (const SoundLink& l : c.sounds) {
    seen.insert(l.name);
    EXPECT_EQ(l.sound, library.clip(l.name)) << l.name;
    EXPECT_GT(l.volume, 0.0f) << l.name;
    EXPECT_LE(l.volume, 1.0f) << l.name;
    // Fails both ways: a bed that does not loop, or another effect that does.
    EXPECT_EQ(l.loops, beds.contains(l.name)) << l.name;
  }
  EXPECT_EQ(seen, effects);
  // Stops the test here on a wrong count, since the next lines read element 0.
  ASSERT_EQ(c.musics.size(), 1u);
  EXPECT_EQ(c.musics[0].name, "Background");
  EXPECT_EQ(c.musics[0].sound, library.clip("Background"));

  for (const char* child : {"Button", "Collectable", "SpecialSounds", "Music"})
    EXPECT_NE(c.transform().find(child), nullptr) << child;
  EXPECT_TRUE(c.musicSource->loop);
  EXPECT_TRUE(c.soundSource->loop);
  // Checked last, so the clip lookups above must not make the library ready either.
  EXPECT_FALSE(library.ready()) << "attaching the controller makes no sound yet";
}

}  // namespace
}  // namespace tw::sounds
