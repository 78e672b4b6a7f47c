// The run's steady state: what one frame of "Main GamePlay" costs under the built-in player
// (logic only: no window, no drawing). Long stretches and their memory are soak_bench's and
// scripts/soak.sh's.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Game.h"
#include "content/run/RunScene.h"
#include "engine/core/Log.h"
#include "game/damage/HealthBar.h"
#include "game/ship/AutoPlayer.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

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
    // The run goes on past a wreck, as a player who retries does.
    if (const tw::HealthBar* h = tw::HealthBar::instance.get(); h && h->sunk()) start();
    // The capture buffer is the driver's to drain; nobody reads it here.
    if (game_->world().time().frameCount % kFramesPerMinute == 0) tw::log::clearCaptured();
  }
  size_t objects() const { return game_->world().objectCount(); }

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

}  // namespace

BENCHMARK_MAIN();
