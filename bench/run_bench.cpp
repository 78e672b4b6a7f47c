// The run's steady state: what one frame of "Main GamePlay" costs under the built-in player
// (logic only: no window, no drawing), and whether live objects and memory stay flat as a
// soak run goes on. TW_BENCH_SHORT=1 keeps the soak to its 10-minute form.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "content/run/RunScene.h"
#include "engine/core/Log.h"
#include "game/damage/HealthBar.h"
#include "game/ship/AutoPlayer.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

class Run {
 public:
  Run() {
    tw::log::setConsoleLevel(tw::log::Level::Error);
    options_.dataDir = std::filesystem::temp_directory_path() / "tidewright-run-bench";
    options_.headless = true;
    game_ = std::make_unique<tw::Game>(options_);
    tw::AutoPlayer::active = true;
    game_->launch();
    start();
  }
  ~Run() {
    game_.reset();
    std::filesystem::remove_all(options_.dataDir);
  }
  void frame() {
    game_->frame();
    // A soak run goes on past a wreck, as a player who retries does.
    if (const tw::HealthBar* h = tw::HealthBar::instance.get(); h && h->sunk()) {
      ++restarts;
      start();
    }
    // The capture buffer is the driver's to drain; nobody reads it here.
    if (game_->world().time().frameCount % kFramesPerMinute == 0) tw::log::clearCaptured();
  }
  size_t objects() const { return game_->world().objectCount(); }
  int restarts = 0;

 private:
  void start() { game_->world().loadSceneNow(tw::content::kRunScene); }
  tw::GameOptions options_;
  std::unique_ptr<tw::Game> game_;
};

void BM_RunFrame(benchmark::State& state) {
  Run run;
  for (int i = 0; i < 30 * 60; ++i) run.frame();  // past the start, the track fully laid
  for (auto _ : state) run.frame();
  state.counters["objects"] = static_cast<double>(run.objects());
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

// Plays the given number of minutes and reports objects and memory at 1, 10, 30 and 60.
void BM_SoakRun(benchmark::State& state) {
  const int minutes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Run run;
    for (int m = 1; m <= minutes; ++m) {
      for (int f = 0; f < kFramesPerMinute; ++f) run.frame();
      if (m == 1 || m == 10 || m == 30 || m == 60) {
        const std::string at = std::to_string(m) + "min";
        state.counters["objects_" + at] = static_cast<double>(run.objects());
        state.counters["rssMB_" + at] = residentMegabytes();
      }
    }
    state.counters["restarts"] = run.restarts;
  }
}

void registerSoak() {
  const bool shortForm = std::getenv("TW_BENCH_SHORT") != nullptr;
  auto* b = benchmark::RegisterBenchmark("BM_SoakRun", BM_SoakRun);
  b->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);
  if (!shortForm) b->Arg(30)->Arg(60);
}

}  // namespace

int main(int argc, char** argv) {
  registerSoak();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
