#include "content/sounds/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ios>
#include <map>
#include <set>
#include <thread>

#include "content/sounds/Notation.h"
#include "content/sounds/SoundRecipes.h"
#include "engine/audio/StreamProducer.h"
#include "engine/core/Log.h"

namespace tw::sounds {
namespace {

struct Expected {
  double minSeconds, maxSeconds;
};
// How long each sound may plausibly be; the music must run a minute at least.
const std::map<std::string_view, Expected> kLengths = {
    {"Button", {0.03, 0.3}},
    {"Correct Answer", {0.5, 2.5}},
    {"Wrong Answer", {0.3, 1.5}},
    {"Spin", {0.3, 3}},
    {"River", {3, 20}},
    {"Sea", {3, 20}},
    {"Coin", {0.2, 1.0}},
    {"MoreCoins", {0.5, 2.5}},
    {"SpPower", {0.8, 3}},
    {"Corvalen", {1, 4}},
    {"Hit", {0.2, 1.2}},
    {"RockFall", {0.5, 2.5}},
    {"Splash", {0.5, 2.5}},
    {"Sink", {1, 4}},
    {"CrocAttack", {0.3, 1.5}},
    {"Thunder", {2, 8}},
    {"Rain", {3, 20}},
    {"Background", {60, 180}},
};

const std::vector<int16_t>& samplesOf(const PcmData& pcm) {
  return std::get<std::vector<int16_t>>(pcm.samples);
}

uint64_t hashOf(const PcmData& pcm) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (int16_t s : samplesOf(pcm)) h = (h ^ static_cast<uint16_t>(s)) * 1099511628211ull;
  return h ^ (static_cast<uint64_t>(pcm.channels) << 56);
}

// One loop of a streamed clip as the mixer gets it: from the producer's worker, piece by piece.
PcmData wholeLoopOf(const AudioClip& clip) {
  const std::shared_ptr<const StreamedSound> sound = clip.stream();
  PcmData pcm{sound->sampleRate(), sound->channels(), std::vector<int16_t>{}};
  auto& out = std::get<std::vector<int16_t>>(pcm.samples);
  StreamProducer producer(sound, 1);
  const size_t want = sound->frames() * static_cast<size_t>(sound->channels());
  while (out.size() < want) {
    if (auto piece = producer.take())
      out.insert(out.end(), piece->begin(), piece->end());
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pcm;
}

// What a mixer plays of a clip: its samples, or one loop of its stream.
PcmData heardOf(const AudioClip& clip) {
  return clip.streamed() ? wholeLoopOf(clip) : clip.pcm();
}

double rmsDb(const PcmData& pcm, size_t firstFrame, size_t frames) {
  const auto& s = samplesOf(pcm);
  const size_t ch = static_cast<size_t>(pcm.channels);
  const size_t from = firstFrame * ch, to = std::min(s.size(), (firstFrame + frames) * ch);
  double sq = 0;
  for (size_t i = from; i < to; ++i) sq += (s[i] / 32768.0) * (s[i] / 32768.0);
  return 10 * std::log10(std::max(sq / std::max<double>(1, static_cast<double>(to - from)), 1e-12));
}

// The jump from the last frame back to the first, against the steps inside the clip: a seam
// stands out as a step few samples of the clip itself take.
void expectSeamless(const PcmData& pcm, std::string_view name) {
  const auto& s = samplesOf(pcm);
  const size_t ch = static_cast<size_t>(pcm.channels), frames = pcm.frames();
  for (size_t c = 0; c < ch; ++c) {
    std::vector<int> steps;
    for (size_t i = 1; i < frames; ++i)
      steps.push_back(std::abs(s[i * ch + c] - s[(i - 1) * ch + c]));
    const auto nth = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), nth, steps.end());
    const int usual = *nth;
    const int seam = std::abs(s[c] - s[(frames - 1) * ch + c]);
    EXPECT_LE(seam, usual) << name << " channel " << c;
  }
}

// Each sound is made twice: here, and by the library's warm-up on its worker thread. The two
// must match sample for sample.
TEST(SoundRecipes, EveryNamedSoundIsAudibleUnclippedDistinctAndTheSameEachTime) {
  log::clearCaptured();
  SoundLibrary library;
  library.warmUp();
  std::map<std::string_view, uint64_t> made;
  std::set<uint64_t> hashes;
  for (const SoundRecipe& r : SoundLibrary::recipes()) {
    SCOPED_TRACE(std::string(r.name));
    const PcmData pcm = r.make();
    ASSERT_FALSE(pcm.isFloat());
    ASSERT_TRUE(pcm.channels == 1 || pcm.channels == 2);
    made[r.name] = hashOf(pcm);
    EXPECT_TRUE(hashes.insert(hashOf(pcm)).second) << "same samples as another sound";

    ASSERT_TRUE(kLengths.contains(r.name)) << "no expected length for a new sound";
    const Expected e = kLengths.at(r.name);
    EXPECT_GE(pcm.seconds(), e.minSeconds);
    EXPECT_LE(pcm.seconds(), e.maxSeconds);

    const auto& s = samplesOf(pcm);
    const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
    EXPECT_GT(*lo, -32768 * 0.95) << "clipped";
    EXPECT_LT(*hi, 32767 * 0.95) << "clipped";
    EXPECT_GT(rmsDb(pcm, 0, pcm.frames()), -35.0) << "too quiet to hear";

    if (r.loops) {
      expectSeamless(pcm, r.name);
    } else {
      const size_t tail = static_cast<size_t>(pcm.sampleRate / 200);
      EXPECT_LT(rmsDb(pcm, pcm.frames() - tail, tail), -40.0) << "ends on a click";
    }
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (!library.ready() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(library.ready()) << "the warm-up did not make every sound";
  for (const auto& [name, hash] : made)
    EXPECT_EQ(hashOf(heardOf(*library.clip(name))), hash)
        << name << " came out different on the worker";
  EXPECT_TRUE(log::takeCaptured().empty()) << "a recipe or its tune reported a problem";
}

// The music is made a window at a time (so that it never exists whole in floats); how long the
// windows are is a memory trade and must never be heard. If the tune or its players are meant
// to change, set kMusicHash to the hash this test prints.
TEST(SoundRecipes, TheMusicKeepsItsSamplesWhateverPiecesItIsMadeIn) {
  constexpr uint64_t kMusicHash = 0x3076d5851211a8b3ull;
  const PcmData music = shantyLoop();
  EXPECT_EQ(music.channels, 2);
  EXPECT_EQ(music.frames(), 2751840u);
  const uint64_t hash = hashOf(music);
  EXPECT_EQ(hash, kMusicHash) << "the music came out different: 0x" << std::hex << hash;
}

// The music plays as a stream where there are workers: its pieces, one loop after another, are
// the whole loop's samples, each loop ending where a piece does, and playings never share state.
TEST(SoundRecipes, TheStreamedMusicIsTheWholeLoopPieceForPiece) {
  const PcmData whole = shantyLoop();
  const std::shared_ptr<const StreamedSound> sound = shantyStream();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->sampleRate(), whole.sampleRate);
  EXPECT_EQ(sound->channels(), whole.channels);
  ASSERT_EQ(sound->frames(), whole.frames());

  const auto& expected = samplesOf(whole);
  const std::unique_ptr<AudioStream> stream = sound->open();
  const std::unique_ptr<AudioStream> other = sound->open();
  for (int loop = 0; loop < 2; ++loop) {
    SCOPED_TRACE(loop == 0 ? "first loop" : "round again");
    std::vector<int16_t> heard;
    size_t pieces = 0;
    while (heard.size() < expected.size()) {
      const std::vector<int16_t> piece = stream->next();
      ASSERT_FALSE(piece.empty());
      ASSERT_EQ(piece.size() % 2, 0u) << "whole frames";
      if (loop == 0 && pieces < 3) {
        EXPECT_EQ(other->next(), piece) << "piece " << pieces;
      }
      heard.insert(heard.end(), piece.begin(), piece.end());
      ++pieces;
    }
    ASSERT_EQ(heard.size(), expected.size()) << "a loop ends where a piece does";
    const auto [got, want] = std::mismatch(heard.begin(), heard.end(), expected.begin());
    EXPECT_TRUE(got == heard.end()) << "first different sample: " << (got - heard.begin());
    EXPECT_GT(pieces, 10u) << "made in pieces, not whole";
  }
}

TEST(SoundLibrary, NamesEverySoundOnceAndNothingElse) {
  SoundLibrary library;
  std::set<std::string_view> names;
  for (const SoundRecipe& r : SoundLibrary::recipes()) {
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    EXPECT_NE(library.clip(r.name), nullptr);
  }
  log::clearCaptured();
  EXPECT_EQ(library.clip("Cannon"), nullptr);
  EXPECT_EQ(library.clip("coin"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(log::takeCaptured().size(), 2u);
  EXPECT_FALSE(library.ready()) << "nothing is made before it is needed";
}

TEST(Notation, ReadsNotesChordsAndReportsTyposAsRests) {
  const auto notes = parseBar("A4:2 D5 F#5:2 Bb3 r:3");
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].midi, 69);
  EXPECT_EQ(notes[0].eighths, 2);
  EXPECT_EQ(notes[1].midi, 74);
  EXPECT_EQ(notes[2].midi, 78);
  EXPECT_EQ(notes[3].midi, 58);
  EXPECT_EQ(notes[4].midi, -1);
  EXPECT_EQ(eighthsIn(notes), 9);

  const auto chords = parseChords("Em A7");
  ASSERT_EQ(chords.size(), 2u);
  EXPECT_EQ(chords[0].tones(), (std::vector<int>{4, 7, 11}));
  EXPECT_EQ(chords[1].tones(), (std::vector<int>{9, 1, 4, 7}));

  log::clearCaptured();
  for (std::string_view typo : {"H4", "A4:0", "A4:x", "A", "A44"}) {
    const auto read = parseBar(typo);
    ASSERT_EQ(read.size(), 1u) << typo;
    EXPECT_EQ(read[0].midi, -1) << typo;
  }
  EXPECT_TRUE(parseChords("Xm").empty());
  EXPECT_EQ(log::takeCaptured().size(), 6u);
}

}  // namespace
}  // namespace tw::sounds
