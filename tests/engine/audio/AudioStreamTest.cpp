#include "engine/audio/AudioStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/StreamProducer.h"
#include "engine/core/StaticRegistry.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

// A loop of `pieces` pieces of `frames` mono frames; every sample is its frame's number in the
// loop, so order and restarts show. Counts the pieces made; `endless` pieces wait for a cancel.
class Ramp final : public StreamedSound {
 public:
  Ramp(size_t pieces, size_t frames, int rate = 22050, bool endless = false)
      : pieces_(pieces), frames_(frames), rate_(rate), endless_(endless) {}

  int sampleRate() const override { return rate_; }
  int channels() const override { return 1; }
  size_t frames() const override { return pieces_ * frames_; }
  std::unique_ptr<AudioStream> open() const override { return std::make_unique<Playing>(*this); }
  size_t made() const { return made_.load(); }

 private:
  class Playing final : public AudioStream {
   public:
    explicit Playing(const Ramp& ramp) : ramp_(ramp) {}
    std::vector<int16_t> next() override {
      while (ramp_.endless_ && !AudioClip::cancelRequested()) std::this_thread::sleep_for(1ms);
      std::vector<int16_t> piece(ramp_.frames_);
      for (size_t i = 0; i < piece.size(); ++i)
        piece[i] = static_cast<int16_t>(piece_ * ramp_.frames_ + i);
      piece_ = (piece_ + 1) % ramp_.pieces_;
      ++ramp_.made_;
      return piece;
    }

   private:
    const Ramp& ramp_;
    size_t piece_ = 0;
  };

  size_t pieces_, frames_;
  int rate_;
  bool endless_;
  mutable std::atomic<size_t> made_{0};
};

std::vector<int16_t> takeWaiting(StreamProducer& producer) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto piece = producer.take()) return *piece;
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "no piece came";
  return {};
}

TEST(StreamProducerTest, GivesPiecesInOrderRoundTheLoopAndAgainFromTheStartOnRestart) {
  auto ramp = std::make_shared<Ramp>(3, 4);
  StreamProducer producer(ramp, 2);
  const std::vector<std::vector<int16_t>> loop = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
  for (int round = 0; round < 2; ++round)
    for (const auto& piece : loop) EXPECT_EQ(takeWaiting(producer), piece);
  std::this_thread::sleep_for(20ms);
  EXPECT_LE(ramp->made(), 6u + 2u + 1u) << "keeps only a few pieces ahead";

  takeWaiting(producer);
  producer.restart();
  EXPECT_EQ(takeWaiting(producer), loop[0]) << "pieces made before the restart are dropped";
  EXPECT_EQ(takeWaiting(producer), loop[1]);
}

// Closing the game must not wait for a piece: the producer's piece is asked to give up. This
// stream never ends a piece otherwise, so a producer that waited would hang here.
TEST(StreamProducerTest, GoingAwayCancelsThePieceBeingMade) {
  auto endless = std::make_shared<Ramp>(2, 4, 22050, true);
  const auto started = std::chrono::steady_clock::now();
  {
    StreamProducer producer(endless, 1);
    std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(producer.take());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

// Closing the game during the music's first pass must not wait for it either: the pass is
// asked to give up, and the clip then has nothing to play.
TEST(StreamedClipTest, ACancelledFirstPassGivesUpAndLeavesTheClipSilent) {
  const AudioClip::StreamRecipe endless = []() -> std::shared_ptr<const StreamedSound> {
    while (!AudioClip::cancelRequested()) std::this_thread::sleep_for(1ms);
    return std::make_shared<Ramp>(2, 4);
  };
  auto made = std::make_shared<const AudioClip>("Endless", endless);
  made->prepareAsync();
  made.reset();  // the destructor cancels and returns

  const AudioClip cancelled("Endless", endless);
  cancelled.prepareAsync();
  cancelled.cancel();
  EXPECT_EQ(cancelled.stream(), nullptr) << "a part made before the cancel is never heard";
  EXPECT_TRUE(cancelled.ready());
  EXPECT_EQ(cancelled.seconds(), 0.0);
}

// The recording backend (what tests and the script driver see) needs no samples of a streamed
// clip: it keeps its clock by the clip's length, as for any clip.
TEST(StreamedClipTest, PlaysAndEndsOnTheRecordingBackendByItsLength) {
  resetAllStatics();
  Catalog catalog;
  World world(catalog);
  auto backend = std::make_unique<RecordingBackend>();
  RecordingBackend* rec = backend.get();
  world.addSystem(std::make_unique<AudioSystem>(std::move(backend)));
  auto ramp = std::make_shared<Ramp>(4, 1000, 1000);  // 4 s
  auto clip = std::make_shared<const AudioClip>(
      "Tune", [ramp]() -> std::shared_ptr<const StreamedSound> { return ramp; });
  EXPECT_TRUE(clip->streamed());
  auto& s = world.createObject("Music").addComponent<AudioSource>();
  s.clip = clip;
  s.play();
  for (int i = 0; i < 200 && rec->events(RecordingBackend::Kind::Play).empty(); ++i) {
    world.frame(0.01f, 0.01f);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(rec->events(RecordingBackend::Kind::Play, "Music").size(), 1u);
  EXPECT_DOUBLE_EQ(clip->seconds(), 4.0);
  EXPECT_EQ(clip->pcm().sampleCount(), 0u) << "a streamed clip never holds its samples";
  for (int i = 0; i < 45; ++i) world.frame(0.1f, 0.1f);
  EXPECT_FALSE(s.isPlaying()) << "it ended after its length";
}

// On a device the stream goes through a few buffers that are refilled as they are played. The
// pieces here last 50 ms, so three buffers run dry in 150 ms without an update.
class OpenAlStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    al = OpenAlBackend::open("", why);
    if (!al) GTEST_SKIP() << "no OpenAL device here (" << why << ")";
    clip = std::make_shared<const AudioClip>(
        "Tune", [r = ramp]() -> std::shared_ptr<const StreamedSound> { return r; });
    voice = al->createVoice("Music");
    ASSERT_NE(voice, 0u);
    al->setClip(voice, clip);
  }
  // Frames of the game for this long, updating the mixer every 10 ms.
  void play(std::chrono::milliseconds length) {
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
      al->update(0.01f);
      std::this_thread::sleep_for(10ms);
    }
  }

  std::shared_ptr<Ramp> ramp = std::make_shared<Ramp>(4, 1103);
  AudioClipPtr clip;
  std::unique_ptr<OpenAlBackend> al;
  AudioBackend::Voice voice = 0;
};

TEST_F(OpenAlStreamTest, KeepsPlayingRoundTheLoopAndStartsAgainAfterRunningDry) {
  al->setLooping(voice, true);
  al->play(voice);
  play(500ms);
  EXPECT_TRUE(al->isPlaying(voice));
  // Ten pieces are heard in the time, three wait queued and one ready.
  EXPECT_GE(ramp->made(), 8u) << "played buffers are refilled, round the loop";
  EXPECT_LE(ramp->made(), 20u) << "and only as fast as they are heard";

  std::this_thread::sleep_for(400ms);  // a long frame: the queue runs out
  const size_t beforeDry = ramp->made();
  play(500ms);
  EXPECT_TRUE(al->isPlaying(voice));
  EXPECT_GE(ramp->made(), beforeDry + 7) << "a source that ran dry plays again";
  EXPECT_LE(ramp->made(), beforeDry + 20) << "and is heard, not skipped through";

  al->setGain(voice, 0.3f);
  al->pause(voice);
  EXPECT_FALSE(al->isPlaying(voice));
  play(100ms);
  const size_t paused = ramp->made();
  play(300ms);
  EXPECT_LE(ramp->made(), paused + 1) << "nothing is played while paused";
  al->resume(voice);
  EXPECT_TRUE(al->isPlaying(voice));
  play(300ms);
  EXPECT_GE(ramp->made(), paused + 4);
  al->stop(voice);
  EXPECT_FALSE(al->isPlaying(voice));
  const size_t stopped = ramp->made();
  play(200ms);
  EXPECT_LE(ramp->made(), stopped + 1) << "a stopped stream makes nothing more";
  al->resume(voice);
  EXPECT_FALSE(al->isPlaying(voice)) << "a stopped stream is started only by play";
}

TEST_F(OpenAlStreamTest, WithoutLoopingItEndsAfterOneLoopAndPlayStartsItAgain) {
  al->setLooping(voice, false);
  for (int round = 0; round < 2; ++round) {
    al->play(voice);
    EXPECT_TRUE(al->isPlaying(voice)) << "its first pieces are on their way";
    play(600ms);  // the loop lasts 200 ms
    EXPECT_FALSE(al->isPlaying(voice)) << "round " << round;
  }
  EXPECT_LE(ramp->made(), 2 * (4u + 1u + 1u)) << "one loop each, and a piece or two ahead";
}

TEST_F(OpenAlStreamTest, AVoiceGivesWayToAnotherClipAndGoesAwayWithoutWaiting) {
  al->setLooping(voice, true);
  al->play(voice);
  play(100ms);
  auto tone = std::make_shared<const AudioClip>("Tone", [] {
    return PcmData{22050, 1, std::vector<int16_t>(22050, 100)};
  });
  al->setClip(voice, tone);
  al->play(voice);
  EXPECT_TRUE(al->isPlaying(voice));
  const size_t made = ramp->made();
  play(200ms);
  EXPECT_EQ(ramp->made(), made) << "the stream's producer went with its clip";

  auto endless = std::make_shared<Ramp>(2, 1103, 22050, true);
  auto stuck = std::make_shared<const AudioClip>(
      "Stuck", [endless]() -> std::shared_ptr<const StreamedSound> { return endless; });
  al->setClip(voice, stuck);
  al->play(voice);
  play(50ms);
  const auto started = std::chrono::steady_clock::now();
  al->destroyVoice(voice);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

}  // namespace
}  // namespace tw
