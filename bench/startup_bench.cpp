// Start-up: from nothing to the first frame of the menu, as a player's launch does it, and the
// same while every sound is being made on the warm-up worker (as a player's launch does; the
// headless game makes its sounds when first played). The second also closes the sound library
// in each round, so it shows that closing does not wait for the music to be made.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "app/Game.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/core/Log.h"

namespace {

void launchRounds(benchmark::State& state, bool warmSounds) {
  tw::log::setConsoleLevel(tw::log::Level::Error);
  const auto dir = std::filesystem::temp_directory_path() / "tidewright-startup-bench";
  std::filesystem::remove_all(dir);
  for (auto _ : state) {
    std::optional<tw::sounds::SoundLibrary> sounds;
    if (warmSounds) sounds.emplace().warmUp();
    tw::GameOptions o;
    o.dataDir = dir;
    o.headless = true;
    tw::Game game(o);
    game.launch();
    game.frame();
    benchmark::DoNotOptimize(game.world().objectCount());
  }
  std::filesystem::remove_all(dir);
}

void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
  launchRounds(state, false);
}
BENCHMARK(BM_LaunchToFirstMenuFrame)->Unit(benchmark::kMillisecond);

void BM_LaunchToFirstMenuFrameWhileSoundsAreMade(benchmark::State& state) {
  launchRounds(state, true);
}
BENCHMARK(BM_LaunchToFirstMenuFrameWhileSoundsAreMade)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
