/*
 * Runs the audio system through whole world frames against a backend that records what it is told,
 * then checks gains, play and stop events, voice counts and the listener's position. The fixture's
 * cases set fields on a source or listener, run a frame, and read the result through a pointer to
 * that backend. Changes cross over during a frame, so an expectation on the backend needs a frame
 * after the change. The last three tests do without a world and call the backends and clips
 * directly.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"

namespace tw {
namespace {

using Kind = RecordingBackend::Kind;

// At 1000 samples a second and one channel, a sample is a millisecond: 0.5 s becomes 500 zero
// samples.
AudioClipPtr silentClip(std::string name, double seconds) {
  const auto frames = static_cast<size_t>(seconds * 1000);
  return std::make_shared<const AudioClip>(std::move(name),
                                           PcmData{1000, 1, std::vector<int16_t>(frames, 0)});
}

class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static state outlives a single test in the same process, so it is reset before the system is
    // added.
    resetAllStatics();
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, which leaves the unique_ptr empty. The pointer does not own the
    // backend and is good only while the system that does is alive.
    rec = backend.get();
    world.addSystem(std::make_unique<AudioSystem>(std::move(backend)));
  }

  // Only assigns the clip. The test sets the other fields and calls play() itself, and the next
  // frame acts on them.
  AudioSource& source(const std::string& name, AudioClipPtr clip) {
    auto& s = world.createObject(name).addComponent<AudioSource>();
    s.clip = std::move(clip);
    return s;
  }
  void frames(int n = 1, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.frame(dt, dt);
  }

  // Declared before the world that is built from it, so it is also destroyed after it.
  Catalog catalog;
  World world{catalog};
  RecordingBackend* rec = nullptr;
};

TEST_F(AudioSystemTest, SettingsReachAPlayingVoiceInTheNextFrame) {
  AudioSource& s = source("Boat", silentClip("Hum", 10));
  s.volume = 0.5f;
  s.loop = true;
  s.play();
  frames();
  const auto* v = rec->voiceLabelled("Boat");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->clip->name(), "Hum");
  EXPECT_FLOAT_EQ(v->gain, 0.5f);
  EXPECT_TRUE(v->looping);
  EXPECT_TRUE(v->playing);

  s.volume = 0.25f;
  s.mute = true;
  EXPECT_FLOAT_EQ(rec->voiceLabelled("Boat")->gain, 0.5f) << "nothing moves before the frame";
  frames();
  EXPECT_FLOAT_EQ(rec->voiceLabelled("Boat")->gain, 0.25f);
  EXPECT_TRUE(rec->voiceLabelled("Boat")->muted);
  EXPECT_EQ(rec->events(Kind::Play, "Boat").size(), 1u) << "a setting change is not a restart";
}

TEST_F(AudioSystemTest, VolumesOutsideTheRangeAreHeardClamped) {
  struct Case {
    float volume, heard;
  };
  // NaN fails every ordered comparison, so a clamp made of plain comparisons can let it through.
  // Here it has to come out as silence.
  for (const Case c : {Case{1.7f, 1.0f}, Case{-0.3f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    AudioSource& s = source("Odd", silentClip("Hum", 10));
    s.volume = c.volume;
    s.play();
    frames();
    EXPECT_FLOAT_EQ(rec->voiceLabelled("Odd")->gain, c.heard) << c.volume;
    // The next case reuses the name "Odd", so this object and its voice must be gone before the
    // backend is asked for that label again. The frame below carries out the destroy.
    world.destroy(s.gameObject());
    frames();
  }
}

TEST_F(AudioSystemTest, PlayAgainRestartsAndAClipThatEndsStopsPlaying) {
  // Longer than one 0.1 s frame, so the restarted sound is still playing when first checked, and
  // shorter than the four frames that follow.
  AudioSource& s = source("Bell", silentClip("Ding", 0.35));
  s.play();
  frames();
  s.play();
  frames();
  EXPECT_EQ(rec->events(Kind::Play, "Bell").size(), 2u);
  EXPECT_TRUE(s.isPlaying());
  frames(4);  // 0.4 s of real time: past the clip's end
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(world.system<AudioSystem>()->voiceCount(), 0u)
      << "a finished sound gives its channel back";
}

TEST_F(AudioSystemTest, DeactivatingOrDestroyingTheObjectSilencesIt) {
  AudioSource& a = source("Barrel", silentClip("Creak", 10));
  AudioSource& b = source("Log", silentClip("Creak", 10));
  a.loop = b.loop = true;
  a.play();
  b.play();
  frames();
  a.gameObject().setActive(false);
  // The reference b is dead once the frame has run, so after that only the recorded events and a
  // are read.
  world.destroy(b.gameObject());
  frames(2);
  EXPECT_FALSE(a.isPlaying());
  // Exactly one stop after two frames: the second frame must not stop the same voice again.
  EXPECT_EQ(rec->events(Kind::Stop, "Barrel").size(), 1u);
  EXPECT_EQ(rec->events(Kind::Stop, "Log").size(), 1u);
  EXPECT_EQ(world.system<AudioSystem>()->voiceCount(), 0u);

  a.play();  // an inactive source cannot start
  frames();
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(AudioSystemTest, AClipMadeInTheBackgroundIsHeardWhenReadyAndNeverStallsTheFrame) {
  // The recipe reads this flag from another thread, hence the atomic. It keeps the clip unfinished
  // until the test sets it.
  std::atomic<bool> release{false};
  auto clip = std::make_shared<const AudioClip>(
      "Tune",
      [&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Samples of both channels are counted together: 20000 / 2 channels / 1000 per second is
        // 10 s.
        return PcmData{1000, 2, std::vector<int16_t>(20000, 0)};
      },
      AudioClip::Making::InBackground);
  AudioSource& s = source("Music", clip);
  s.loop = true;
  s.play();
  // If a frame waited for the clip, the test would hang here, since the recipe cannot end before
  // release is set.
  frames(3);
  EXPECT_TRUE(s.isPlaying()) << "counts as playing while it is made";
  EXPECT_TRUE(rec->events(Kind::Play, "Music").empty());

  release = true;
  // Polls about two seconds at least before giving up, so a clip that never gets ready fails the
  // assert below instead of hanging the test.
  for (int i = 0; i < 2000 && !clip->ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(clip->ready());
  // No second play() is needed: the request made earlier is still standing and starts the voice
  // now.
  frames();
  EXPECT_EQ(rec->events(Kind::Play, "Music").size(), 1u);
}

TEST_F(AudioSystemTest, OneShotsPlayOverTheClipWithoutTakingItAndStopWithTheSource) {
  AudioSource& s = source("Deck", silentClip("Wind", 10));
  s.loop = true;
  s.volume = 0.8f;
  s.play();
  s.playOneShot(silentClip("Knock", 5), 0.5f);
  frames();
  EXPECT_EQ(s.clip->name(), "Wind");
  const auto plays = rec->events(Kind::Play, "Deck");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].clip, "Knock");
  // The one-shot's scale multiplies the source's volume: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(plays[1].gain, 0.4f);
  EXPECT_EQ(world.system<AudioSystem>()->voiceCount(), 2u);

  // The wind loops and the knock has seconds left, so neither could have ended by itself before
  // the count is read.
  s.stop();
  frames();
  EXPECT_EQ(world.system<AudioSystem>()->voiceCount(), 0u);
}

TEST_F(AudioSystemTest, TheListenerFollowsItsObject) {
  GameObject& camera = world.createObject("Camera");
  camera.addComponent<AudioListener>();
  camera.transform().setPosition({1, 2, 3});
  frames();
  EXPECT_EQ(rec->listener().position, glm::vec3(1, 2, 3));
  // A second move shows that the position is followed from frame to frame, not taken once.
  camera.transform().setPosition({0, 0, 50});
  frames();
  EXPECT_EQ(rec->listener().position, glm::vec3(0, 0, 50));
}

TEST_F(AudioSystemTest, SourcesMadeBeforeTheSystemAreFound) {
  // The fixture's world already has an audio system, so this case needs a world that starts
  // without one.
  Catalog c;
  World w(c);
  auto& s = w.createObject("Early").addComponent<AudioSource>();
  s.clip = silentClip("Hum", 10);
  s.play();
  auto backend = std::make_unique<RecordingBackend>();
  RecordingBackend* r = backend.get();
  w.addSystem(std::make_unique<AudioSystem>(std::move(backend)));
  w.frame(0.1f, 0.1f);
  EXPECT_EQ(r->events(Kind::Play, "Early").size(), 1u);
}

TEST(AudioBackendOpen, AMissingDeviceOrMuteLeavesTheGameSilentNotStopped) {
  // Drops lines logged earlier, so that the count below covers this open() alone.
  log::clearCaptured();
  auto missing = AudioBackend::open({false, "Tidewright test: no such device"});
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->name(), "silent");
  EXPECT_EQ(log::takeCaptured().size(), 1u) << "one line says why";

  auto muted = AudioBackend::open({true, ""});
  EXPECT_EQ(muted->name(), "silent");

  // The silent backend still keeps time, so a sound ends as it would with a device.
  AudioBackend& b = *missing;
  const auto v = b.createVoice("x");
  b.setClip(v, silentClip("Short", 0.5));
  b.play(v);
  EXPECT_TRUE(b.isPlaying(v));
  // The backend's clock moves only by what update() is given: 0.6 s passes the end of the 0.5 s
  // clip with no real waiting.
  b.update(0.6f);
  EXPECT_FALSE(b.isPlaying(v));
}

// Closing the game while the music is still being made must not wait for it: the recipe is
// asked to give up. This recipe never ends otherwise, so a clip that waited would hang here.
TEST(AudioClipTest, ACancelledRecipeGivesUpAndLeavesTheClipSilent) {
  const AudioClip::Recipe endless = [] {
    while (!AudioClip::cancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Returned after the cancel and deliberately not empty: if the clip kept it, the frame count
    // checked below would be 2205, not 0.
    return PcmData{44100, 2, std::vector<int16_t>(4410, 7)};
  };
  auto made =
      std::make_shared<const AudioClip>("Endless", endless, AudioClip::Making::InBackground);
  made->prepareAsync();
  made.reset();  // the destructor cancels and returns

  const AudioClip cancelled("Endless", endless, AudioClip::Making::InBackground);
  cancelled.prepareAsync();
  cancelled.cancel();
  // Has to return although the recipe would run forever without the cancel, and leaves the clip
  // ready but empty.
  cancelled.prepare();
  EXPECT_TRUE(cancelled.ready());
  EXPECT_EQ(cancelled.pcm().frames(), 0u) << "a part made before the cancel is never heard";
  EXPECT_FALSE(AudioClip::cancelRequested()) << "the flag belongs to the worker's clip only";
}

TEST(OpenAlBackendTest, PlaysAClipOnTheDeviceWhenThereIsOne) {
  std::string why;
  auto al = OpenAlBackend::open("", why);
  if (!al) GTEST_SKIP() << "no OpenAL device here (" << why << ")";
  auto clip = std::make_shared<const AudioClip>("Tone", [] {
    return PcmData{22050, 1, std::vector<float>(22050, 0.25f)};
  });
  const auto v = al->createVoice("Tone");
  ASSERT_NE(v, 0u);
  al->setClip(v, clip);
  EXPECT_TRUE(clip->samplesReleased()) << "OpenAL holds the samples; the clip need not";
  EXPECT_DOUBLE_EQ(clip->seconds(), 1.0) << "the length outlives the samples";
  const auto again = al->createVoice("Tone");
  al->setClip(again, clip);  // a second voice shares the uploaded buffer
  al->play(again);
  EXPECT_TRUE(al->isPlaying(again));
  // The first voice still uses the same clip, so its play further down also shows that the shared
  // buffer survived this.
  al->destroyVoice(again);
  EXPECT_EQ(clip->pcm().frames(), 22050u) << "another mixer asking gets the samples made again";
  al->setGain(v, 0.5f);
  al->setLooping(v, true);
  al->play(v);
  EXPECT_TRUE(al->isPlaying(v));
  al->stop(v);
  EXPECT_FALSE(al->isPlaying(v));

  // A long clip goes over in pieces, queued in order, and still loops as one.
  auto longClip = std::make_shared<const AudioClip>("Long", [] {
    // 44100 frames * 2 channels * 8 s, which is 705600 samples.
    return PcmData{44100, 2, std::vector<int16_t>(44100 * 2 * 8, 100)};
  });
  al->setClip(v, longClip);
  EXPECT_TRUE(longClip->samplesReleased());
  EXPECT_DOUBLE_EQ(longClip->seconds(), 8.0);
  al->setLooping(v, true);
  al->play(v);
  EXPECT_TRUE(al->isPlaying(v));
  al->setClip(v, clip);  // and gives way to another clip
  al->play(v);
  EXPECT_TRUE(al->isPlaying(v));
  al->destroyVoice(v);
}

}  // namespace
}  // namespace tw
