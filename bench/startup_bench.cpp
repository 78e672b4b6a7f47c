// Start-up: from nothing to the first frame of the menu, as a player's launch does it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Game.h"
#include "engine/core/Log.h"

namespace {

void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
  tw::log::setConsoleLevel(tw::log::Level::Error);
  const auto dir = std::filesystem::temp_directory_path() / "tidewright-startup-bench";
  std::filesystem::remove_all(dir);
  for (auto _ : state) {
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
BENCHMARK(BM_LaunchToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
