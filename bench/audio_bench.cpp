// Sound benchmarks: the cost of making each clip, the start-up cost (how long the main thread
// spends, and how long until the first screen's sounds are ready), the cost of the streamed
// music (its pass at start-up, and making it as it plays), and the per-frame cost of handing
// many sources to the mixer.
//
// Two extra modes, for listening checks:
//   audio_bench --render-wav=DIR   writes every clip to DIR/<name>.wav and prints its length,
//                                  peak, loudness and loop seam
//   audio_bench --wave-check       plays a few sounds through the real OpenAL path for two
//                                  seconds; run it with OpenAL Soft's wave driver (see
//                                  OpenAlBackend.h) to get the mix in a file
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "content/sounds/SoundLibrary.h"
#include "content/sounds/SoundRecipes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;
using tw::sounds::SoundLibrary;
using tw::sounds::SoundRecipe;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void BM_Synthesise(benchmark::State& state, const SoundRecipe* recipe) {
  double seconds = 0;
  for (auto _ : state) {
    tw::PcmData pcm = recipe->make();
    seconds = pcm.seconds();
    benchmark::DoNotOptimize(pcm);
  }
  state.counters["clip_s"] = seconds;
}

// The streamed music's one pass at start-up, on the library's worker: its level and its start.
void BM_MusicStreamFirstPass(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tw::sounds::shantyStream());
}
BENCHMARK(BM_MusicStreamFirstPass)->Unit(benchmark::kMillisecond);

// Making the music as it plays, as the producer's worker does: a loop of pieces per iteration.
// cpu_s_per_music_s is the share of one core it keeps busy while the music plays.
void BM_MusicStreamPlaying(benchmark::State& state) {
  const std::shared_ptr<const tw::StreamedSound> sound = tw::sounds::shantyStream();
  const double loopSeconds = static_cast<double>(sound->frames()) / sound->sampleRate();
  size_t largest = 0;
  for (auto _ : state) {
    const std::unique_ptr<tw::AudioStream> stream = sound->open();
    for (size_t made = 0; made < sound->frames();) {
      const std::vector<int16_t> piece = stream->next();
      largest = std::max(largest, piece.size());
      made += piece.size() / static_cast<size_t>(sound->channels());
    }
  }
  state.counters["cpu_s_per_music_s"] =
      benchmark::Counter(loopSeconds * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["largest_piece_kb"] = static_cast<double>(largest * sizeof(int16_t)) / 1024;
}
BENCHMARK(BM_MusicStreamPlaying)->Unit(benchmark::kMillisecond);

// From an empty library to "the first screen can play every sound it needs", and how much of
// that the main thread spends (the rest runs on the worker while the first frames draw).
void BM_StartUp(benchmark::State& state) {
  double mainMs = 0, readyMs = 0;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    SoundLibrary library;
    library.warmUp();
    mainMs = msSince(t0);
    while (!library.ready(SoundLibrary::firstScreenSounds()))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    readyMs = msSince(t0);
  }
  state.counters["main_thread_ms"] = mainMs;
  state.counters["first_screen_ready_ms"] = readyMs;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One frame of the audio system with many playing sources whose volumes move every frame.
void BM_AudioFrame(benchmark::State& state) {
  tw::Catalog catalog;
  tw::World world(catalog);
  auto& system =
      world.addSystem(std::make_unique<tw::AudioSystem>(std::make_unique<tw::SilentBackend>()));
  auto clip = std::make_shared<const tw::AudioClip>(
      "tone", tw::PcmData{44100, 1, std::vector<int16_t>(44100, 0)});
  std::vector<tw::AudioSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto& s = world.createObject("source").addComponent<tw::AudioSource>();
    s.clip = clip;
    s.loop = true;
    s.play();
    sources.push_back(&s);
  }
  float v = 0;
  for (auto _ : state) {
    v = v > 0.9f ? 0.0f : v + 0.01f;
    for (tw::AudioSource* s : sources) s->volume = v;
    system.afterLateUpdate(world);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioFrame)->Arg(16)->Arg(256);

// --- listening checks -------------------------------------------------------------------------

struct Stats {
  double seconds, peakDb, rmsDb, dc, seamJump, largestStep;
  size_t clipped;
};

double toDb(double v) {
  return v > 0 ? 20 * std::log10(v) : -999;
}

Stats measure(const tw::PcmData& pcm) {
  const auto& s = std::get<std::vector<int16_t>>(pcm.samples);
  const size_t ch = static_cast<size_t>(pcm.channels);
  double peak = 0, sum = 0, sq = 0, step = 0;
  size_t clipped = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double v = s[i] / 32768.0;
    peak = std::max(peak, std::abs(v));
    sum += v;
    sq += v * v;
    clipped += s[i] == 32767 || s[i] == -32768;
    if (i >= ch) step = std::max(step, std::abs(v - s[i - ch] / 32768.0));
  }
  double seam = 0;
  if (s.size() >= 2 * ch)
    for (size_t c = 0; c < ch; ++c)
      seam = std::max(seam, std::abs(s[c] - s[s.size() - ch + c]) / 32768.0);
  const double n = std::max<double>(1, static_cast<double>(s.size()));
  return {pcm.seconds(), toDb(peak), toDb(std::sqrt(sq / n)), sum / n, seam, step, clipped};
}

int renderWavs(const std::string& dir) {
  std::printf("%-15s %7s %4s %8s %8s %9s %6s %8s\n", "sound", "secs", "ch", "peak dB", "rms dB",
              "dc", "clip", "seam");
  int failures = 0;
  for (const SoundRecipe& r : SoundLibrary::recipes()) {
    const tw::PcmData pcm = r.make();
    std::string file = dir + "/" + std::string(r.name) + ".wav";
    for (char& c : file)
      if (c == ' ') c = '_';
    failures += !tw::writeWav(pcm, file);
    const Stats st = measure(pcm);
    std::printf("%-15s %7.2f %4d %8.1f %8.1f %9.5f %6zu %8s\n", std::string(r.name).c_str(),
                st.seconds, pcm.channels, st.peakDb, st.rmsDb, st.dc, st.clipped,
                r.loops ? std::to_string(st.seamJump).substr(0, 6).c_str() : "-");
  }
  return failures == 0 ? 0 : 1;
}

int waveCheck() {
  tw::Catalog catalog;
  tw::World world(catalog);
  tw::AudioSystem& audio = tw::AudioSystem::install(world);
  std::printf("backend: %s\n", std::string(audio.backend().name()).c_str());
  SoundLibrary library;
  auto& a = world.createObject("a").addComponent<tw::AudioSource>();
  auto& b = world.createObject("b").addComponent<tw::AudioSource>();
  a.clip = library.clip("Coin");
  a.play();
  const Clock::time_point start = Clock::now();
  bool splashed = false;
  while (msSince(start) < 2000) {
    if (!splashed && msSince(start) > 500) {
      b.clip = library.clip("Splash");
      b.volume = 0.5f;
      b.play();
      splashed = true;
    }
    world.frame(1 / 60.0f, 1 / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--render-wav=", 13) == 0) return renderWavs(argv[i] + 13);
    if (std::strcmp(argv[i], "--wave-check") == 0) return waveCheck();
  }
  for (const SoundRecipe& r : SoundLibrary::recipes())
    benchmark::RegisterBenchmark(("BM_Synthesise/" + std::string(r.name)).c_str(), BM_Synthesise,
                                 &r)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
