/*
 * Plays sounds through the controller's static calls and checks what arrives at a recording audio
 * backend. The fixture builds a world with one audio system, a controller with a small table of
 * sounds and music, and one outside source called Rock. A typical test makes its calls, runs a
 * frame, and then reads either the source components or the backend's log of plays and voices. The
 * log is cumulative, so a test that counts plays either clears it first or expects a running
 * total. The player's volumes and the controller's instance are static, which is why they are
 * reset before the world is built.
 */
#include "game/audio/SoundController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/StaticRegistry.h"
#include "engine/render/Camera.h"
#include "game/session/Global.h"

namespace tw {
namespace {

using Kind = RecordingBackend::Kind;

class SoundControllerTest : public ::testing::Test {
 protected:
  // The reset comes first: a volume or instance left by an earlier test would otherwise change
  // what this controller plays. The tests rely on both player volumes being 1 afterwards, so that
  // a sound is first heard at its link volume.
  void SetUp() override {
    resetAllStatics();
    catalog.addScene("Menu", [](World&) {});
    auto backend = std::make_unique<RecordingBackend>();
    // The raw pointer has to be taken before the move on the next line, which leaves backend
    // empty. The audio system owns the recorder from then on, so rec is good for as long as the
    // world is.
    rec = backend.get();
    world.addSystem(std::make_unique<AudioSystem>(std::move(backend)));

    SoundController::Setup setup;
    // The looping flag decides where a sound without a source of its own goes: River, Sea and Spin
    // share the controller's main source, while Hit or Splash goes to the one-shot pool.
    setup.sounds = {link("Button", 0.5f),    link("Coin", 0.8f),        link("Splash", 0.6f),
                    link("Hit", 1.0f),       link("River", 0.4f, true), link("Sea", 0.45f, true),
                    link("Spin", 0.7f, true)};
    setup.musics = {link("Background", 0.6f, true)};
    world.build([&] {
      controller = &SoundController::attachTo(world.createObject("SoundController"), setup);
      rock = &world.createObject("Rock").addComponent<AudioSource>();
    });
  }

  SoundLink link(const std::string& name, float volume, bool loops = false) {
    clips[name] = std::make_shared<const AudioClip>(
        name, PcmData{1000, 1, std::vector<int16_t>(30000, 0)});  // 30 s: nothing ends mid-test
    return SoundLink{name, clips[name], volume, loops};
  }
  // Nothing is checked on the way, so the name must be that of an existing child of the controller
  // that carries an AudioSource, such as Music or Collectable.
  AudioSource& child(const std::string& name) {
    return *controller->transform().find(name)->gameObject().getComponent<AudioSource>();
  }
  // The source on the controller's own object, which the backend labels SoundController. Looping
  // effects take turns on it, so starting one replaces another.
  AudioSource& main() { return *controller->soundSource; }
  void frame() { world.frame(0.02f, 0.02f); }

  // The catalog is declared before the world that is constructed from it, so it is also destroyed
  // after it.
  Catalog catalog;
  World world{catalog};
  RecordingBackend* rec = nullptr;
  SoundController* controller = nullptr;
  AudioSource* rock = nullptr;
  std::map<std::string, AudioClipPtr> clips;
};

TEST_F(SoundControllerTest, EachCallPlaysOnItsOwnSourceAtThePlayersVolumeTimesTheSounds) {
  Global::soundValue = 0.5f;
  struct Case {
    std::function<void()> call;
    std::string source;
    float volume;
  };
  // Volumes are the player's 0.5 times the link's: Coin gives 0.5 * 0.8 = 0.4 and River 0.5 * 0.4
  // = 0.2. A source passed by the caller is used as it is, hence the label Rock.
  const Case cases[] = {
      {[] { SoundController::ButtonClick(); }, "Button", 0.25f},
      {[] { SoundController::PlayCollectable("Coin"); }, "Collectable", 0.4f},
      {[] { SoundController::PlaySpecialSound("Coin"); }, "SpecialSounds", 0.4f},
      {[this] { SoundController::PlaySound("Splash", rock); }, "Rock", 0.3f},
      {[] { SoundController::PlaySound("Hit"); }, "OneShot", 0.5f},
      {[] { SoundController::PlaySound("River"); }, "SoundController", 0.2f},
  };
  for (const Case& c : cases) {
    // Sounds from earlier cases are still running, so the log is cleared to leave just the play
    // this case causes.
    rec->clear();
    c.call();
    frame();
    const auto plays = rec->events(Kind::Play);
    // An assertion that ends the test, because plays[0] below must not be read from an empty list.
    ASSERT_EQ(plays.size(), 1u) << c.source;
    EXPECT_EQ(plays[0].label, c.source);
    EXPECT_FLOAT_EQ(plays[0].gain, c.volume) << c.source;
  }
}

// The controller remembers the sources it has played on and works out their volumes again in its
// own frame. The result comes from the link's volume and not from the current one, so repeated
// changes do not add up: Splash goes from 0.6 to 0.6 * 0.5 = 0.3.
TEST_F(SoundControllerTest, AVolumeChangeReachesPlayingSourcesInTheNextFrameByTheirLinkVolume) {
  SoundController::PlaySound("Splash", rock);
  SoundController::PlayCollectable("Coin");
  SoundController::PlayGameMusic();
  frame();

  Global::soundValue = 0.5f;
  EXPECT_FLOAT_EQ(rock->volume, 0.6f) << "not before the controller's frame";
  frame();
  EXPECT_FLOAT_EQ(rock->volume, 0.3f);
  EXPECT_FLOAT_EQ(child("Collectable").volume, 0.4f);
  EXPECT_FLOAT_EQ(rec->voiceLabelled("Collectable")->gain, 0.4f) << "heard by the mixer too";
  EXPECT_FLOAT_EQ(child("Music").volume, 0.6f) << "the music follows its own slider";

  // Music is 0.6 * 0.25 = 0.15 now, and the rock stays at 0.3 because the effects slider has not
  // moved.
  Global::musicValue = 0.25f;
  frame();
  EXPECT_FLOAT_EQ(child("Music").volume, 0.15f);
  EXPECT_FLOAT_EQ(rock->volume, 0.3f);

  // A remembered source now playing a clip the table does not know keeps its own volume.
  rock->clip = std::make_shared<const AudioClip>("Creak", PcmData{});
  rock->volume = 0.9f;
  // The slider must really move here, or an untouched rock would prove nothing. The same frame
  // takes Collectable from 0.4 back to 0.8.
  Global::soundValue = 1.0f;
  frame();
  EXPECT_FLOAT_EQ(rock->volume, 0.9f);
  EXPECT_FLOAT_EQ(child("Collectable").volume, 0.8f);
}

// A stored volume is limited to 0..1 before it is multiplied, so 3 is heard as 1 and -1 as
// silence. NaN compares false with both limits and therefore needs its own answer, which is full
// volume.
TEST_F(SoundControllerTest, StoredVolumesOutOfRangeAreHeardAtTheNearestSafeOne) {
  struct Case {
    float stored, heard;
  };
  for (const Case c : {Case{3.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 1.0f}}) {
    Global::soundValue = c.stored;
    SoundController::PlayCollectable("Coin");
    frame();
    EXPECT_FLOAT_EQ(child("Collectable").volume, 0.8f * c.heard) << c.stored;
  }
}

// Stopping the game sounds mutes their sources and does not end them, so the voices can still be
// looked up afterwards. Clicks and music are left out because the pause screen needs them.
TEST_F(SoundControllerTest, StoppingGameSoundsMutesTheRunButNotClicksOrMusic) {
  SoundController::PlaySound("Splash", rock);
  SoundController::PlayCollectable("Coin");
  SoundController::PlaySound("River");
  SoundController::ButtonClick();
  SoundController::PlayGameMusic();
  frame();

  SoundController::StopGameSounds();
  frame();
  EXPECT_TRUE(rec->voiceLabelled("Rock")->muted);
  EXPECT_TRUE(rec->voiceLabelled("Collectable")->muted);
  EXPECT_TRUE(rec->voiceLabelled("SoundController")->muted);
  EXPECT_FALSE(rec->voiceLabelled("Button")->muted);
  EXPECT_FALSE(rec->voiceLabelled("Music")->muted);
  SoundController::ButtonClick();  // a click on the pause screen is still heard
  frame();
  EXPECT_FALSE(rec->voiceLabelled("Button")->muted);

  SoundController::PlayGameSounds();
  frame();
  EXPECT_FALSE(rec->voiceLabelled("Rock")->muted);
  EXPECT_FALSE(rec->voiceLabelled("Collectable")->muted);
}

// A call while the music plays is ignored, so callers may repeat it freely. The number of Play
// events shows this, since a restart would add one.
TEST_F(SoundControllerTest, PlayingTheGameMusicWhileItPlaysDoesNotRestartIt) {
  SoundController::PlayGameMusic();
  frame();
  SoundController::PlayGameMusic();
  frame();
  SoundController::PlayGameMusic();
  frame();
  EXPECT_EQ(rec->events(Kind::Play, "Music").size(), 1u);
  EXPECT_TRUE(rec->voiceLabelled("Music")->looping);

  // Once the source has been stopped the next call does start it. The log was not cleared, so the
  // total is 2.
  SoundController::StopSource("Music");
  frame();
  EXPECT_FALSE(child("Music").isPlaying());
  SoundController::PlayGameMusic();
  frame();
  EXPECT_EQ(rec->events(Kind::Play, "Music").size(), 2u);
}

TEST_F(SoundControllerTest, OneShotsWithNoSourceLeaveTheSceneryPlayingOnTheMainSource) {
  SoundController::PlaySound("River");
  frame();
  // The size is read from the controller so that the test follows a change of the pool. At least
  // two sources are needed for the later check that the others were left alone.
  const size_t pool = controller->oneShotSources.size();
  ASSERT_GE(pool, 2u);
  // More hits than the pool holds, all still ringing: the oldest gives way, the bed never does.
  for (size_t i = 0; i < pool + 1; ++i) {
    // Even turns play Splash and odd ones Hit. With a pool of 4 there are five sounds, and the
    // fifth, turn 4, is a Splash that has to reuse source 0.
    SoundController::PlaySound(i % 2 ? "Hit" : "Splash");
    frame();
  }
  EXPECT_EQ(rec->events(Kind::Play, "SoundController").size(), 1u) << "the bed was restarted";
  const auto* bed = rec->voiceLabelled("SoundController");
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ(bed->clip->name(), "River");
  EXPECT_TRUE(bed->looping && bed->playing);
  const auto shots = rec->events(Kind::Play, "OneShot");
  // One play for each request, so a full pool replaces a sound and does not drop the new one.
  ASSERT_EQ(shots.size(), pool + 1);
  EXPECT_FALSE(shots.back().looping) << "a one-shot must not repeat";
  EXPECT_EQ(controller->oneShotSources[0]->clip->name(), pool % 2 ? "Hit" : "Splash")
      << "the first pool source, started longest ago, took the last sound";
  for (size_t i = 1; i < pool; ++i) EXPECT_TRUE(controller->oneShotSources[i]->isPlaying());

  SoundController::StopGameSounds();  // the pool is muted with the run like any effect source
  frame();
  for (const auto& s : controller->oneShotSources) EXPECT_TRUE(s->mute);

  SoundController::PlaySound("Sea");  // a new bed still replaces the old one
  frame();
  EXPECT_EQ(rec->voiceLabelled("SoundController")->clip->name(), "Sea");
  EXPECT_TRUE(rec->voiceLabelled("SoundController")->looping);
}

// The spin shares the main source with the scenery and pushes River off it. Stopping the spin
// leaves that source silent: River does not come back until it is asked for again.
TEST_F(SoundControllerTest, TheSpinLoopsOnTheMainSourceUntilStopped) {
  SoundController::PlaySound("River");
  SoundController::PlaySpinSound();
  frame();
  EXPECT_EQ(rec->voiceLabelled("SoundController")->clip->name(), "Spin");
  EXPECT_TRUE(rec->voiceLabelled("SoundController")->looping);

  SoundController::stopSpinSound();
  frame();
  EXPECT_FALSE(main().isPlaying());
  SoundController::PlaySound("River");
  frame();
  EXPECT_TRUE(rec->voiceLabelled("SoundController")->looping) << "the scenery loops again";
}

// Names are matched with their case, so coin is not Coin, and effects and music are looked up in
// separate tables.
TEST_F(SoundControllerTest, UnknownNamesPlayNothing) {
  SoundController::PlaySound("Cannon", rock);
  SoundController::PlaySound("coin");
  SoundController::PlayCollectable("Background");  // a music name is not an effect
  SoundController::PlayMusic("Coin");
  frame();
  EXPECT_TRUE(rec->events(Kind::Play).empty());
  // The name is looked up before the source is remembered, so a failed call takes no slot for the
  // rock.
  EXPECT_TRUE(controller->soundList.empty());
}

TEST_F(SoundControllerTest, WithoutAControllerEveryCallDoesNothing) {
  world.destroy(controller->gameObject());
  // The frame lets the destruction take effect. After it the static instance tests as empty, which
  // is the state the calls below have to cope with.
  frame();
  ASSERT_FALSE(SoundController::instance);
  SoundController::PlaySound("Coin", rock);
  SoundController::PlayMusic("Background");
  SoundController::ButtonClick();
  SoundController::PlayCollectable("Coin");
  SoundController::PlaySpecialSound("Coin");
  SoundController::StopSource("Music");
  SoundController::PlayGameMusic();
  SoundController::StopGameSounds();
  SoundController::PlayGameSounds();
  SoundController::PlaySpinSound();
  SoundController::stopSpinSound();
  frame();
  EXPECT_TRUE(rec->events(Kind::Play).empty());
}

TEST_F(SoundControllerTest, RememberedSourcesTakeTheSlotsOfDestroyedOnes) {
  std::vector<AudioSource*> barrels;
  for (int i = 0; i < 3; ++i) {
    barrels.push_back(&world.createObject("Barrel").addComponent<AudioSource>());
    SoundController::PlaySound("Splash", barrels.back());
  }
  // Playing again on a remembered source must not add it a second time, so the count stays at 3.
  SoundController::PlaySound("Splash", barrels[0]);
  ASSERT_EQ(controller->soundList.size(), 3u);
  world.destroy(barrels[1]->gameObject());
  frame();
  SoundController::PlaySound("Splash", rock);
  EXPECT_EQ(controller->soundList.size(), 3u);
  // Slot 1 belonged to the destroyed barrel. Reusing it keeps the list from growing with each
  // obstacle that comes and goes during a run.
  EXPECT_EQ(controller->soundList[1].get(), rock);
}

TEST_F(SoundControllerTest, ItStaysAtTheCameraAndOutlivesSceneLoads) {
  GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<Camera>();
  camera.transform().setPosition({0, 5, -10});
  frame();
  EXPECT_EQ(controller->transform().position(), glm::vec3(0, 5, -10));

  SoundController::PlayGameMusic();
  frame();
  // The Menu scene builds nothing, so a controller and music found after the load can only be
  // those from before it.
  world.loadSceneNow("Menu");
  frame();
  ASSERT_TRUE(SoundController::instance);
  EXPECT_TRUE(child("Music").isPlaying());
  EXPECT_EQ(rec->events(Kind::Play, "Music").size(), 1u) << "the music carries on through the load";
}

}  // namespace
}  // namespace tw
