// What a long run costs: 10 minutes of game time under the built-in player, one process, no
// window. Reports the frame cost over the whole stretch (restarts and scene loads included),
// the live objects, the heap and the peak resident memory of the process.
// TW_BENCH_SHORT=1 plays "Main GamePlay" only; otherwise every run scene, one after another.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "testkit/Soak.h"

namespace {

constexpr double kMinutes = 10;

void BM_TenMinuteRun(benchmark::State& state, const std::string& scene) {
  tw::log::setConsoleLevel(tw::log::Level::Error);
  const auto dir = std::filesystem::temp_directory_path() / "tidewright-soak-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    tw::SoakOptions o;
    o.scene = scene;
    o.seconds = kMinutes * 60;
    o.dataDir = dir;
    const tw::SoakReport r = tw::runSoak(o);
    if (!r.failure.empty()) {
      state.SkipWithError(r.failure.c_str());
      break;
    }
    size_t objects = 0, heap = 0;
    for (const tw::SoakSample& s : r.samples) {
      objects = std::max(objects, s.objects);
      heap = std::max(heap, s.memory.heapBytes);
    }
    state.counters["us_per_frame"] = r.wallSeconds * 1e6 / static_cast<double>(r.frames);
    state.counters["objects_max"] = static_cast<double>(objects);
    state.counters["heap_MB"] = static_cast<double>(heap) / 1048576.0;
    state.counters["peak_RSS_MB"] =
        static_cast<double>(tw::memoryNow().peakResidentBytes) / 1048576.0;
    state.counters["restarts"] = r.restarts;
    state.counters["live_share"] = r.liveSeconds / (kMinutes * 60);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortForm = std::getenv("TW_BENCH_SHORT") != nullptr;
  for (const std::string& scene : tw::soakScenes()) {
    benchmark::RegisterBenchmark(("BM_TenMinuteRun/" + scene).c_str(), BM_TenMinuteRun, scene)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    if (shortForm) break;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
