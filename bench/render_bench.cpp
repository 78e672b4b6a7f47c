// What one frame costs. Two kinds of scene:
// - a synthetic busy run (200 obstacles, 300 coins, sky, water, fog, the bend, a night light and
//   a HUD-sized UI list) for the renderer's own CPU cost, and
// - the game's real scenes, built by its own content: the menu and the busiest run level under
//   the built-in player, each frame timed whole (simulation, drawing and the software
//   rasteriser finishing its pixels), as a player's machine spends it.
// Run offscreen:
//   SDL_VIDEODRIVER=offscreen ./build/render_bench
//   TW_RENDER_LEVEL="Main GamePlayCave" ... picks another level; TW_RENDER_SURVEY=1 prints the
//   triangles of every level (median and peak); TW_RENDER_PEAK=1 prints what the frame draws,
//   heaviest meshes first, each time a real scene's triangles reach a new peak.
// With Mesa's software GL the render figures include the driver's own vertex processing,
// which a phone's GPU does off the CPU; GALLIUM_NOOP=1 keeps Mesa's GL front end and drops
// the rasterising, leaving what the game itself costs per frame.
// Counters: draw calls, triangles and instances of the frame, and heap allocations per frame
// (zero once the scene is steady). The real scenes also give busyMsMedian (wall time of a
// frame), cpuMsMedian (the CPU time of all the process's threads in a frame) and
// mainCpuMsMedian (the game's own thread: logic, and with a software renderer the vertex work
// and binning it does before the rasteriser's threads take over): on a shared machine the wall
// time swings with the load, the CPU times much less.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <new>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>

#include "app/Game.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/UiDrawList.h"
#include "game/ambience/WaterWave.h"
#include "game/hud/InGameStartPanel.h"
#include "game/session/LevelCatalogue.h"
#include "game/ship/AutoPlayer.h"

namespace {

std::atomic<int64_t> gAllocations{0};

}  // namespace

// Counting replacements of the global allocator. GCC pairs the inlined new with the free
// below and warns, although both ends are ours and match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tw {
namespace {

// A closed flat-shaded prism: enough facets to cost what the game's low-poly models cost.
MeshPtr prism(int sides, float radius, float height, glm::vec4 color, float jitter = 0) {
  auto m = std::make_shared<Mesh>();
  m->name = "prism" + std::to_string(sides);
  auto rim = [&](int i) {
    const float a = glm::two_pi<float>() * i / sides;
    const float r = radius * (1 + jitter * std::sin(i * 2.7f));
    return glm::vec2(std::cos(a) * r, std::sin(a) * r);
  };
  auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    for (const glm::vec3& p : {a, b, c}) {
      m->indices.push_back(static_cast<uint32_t>(m->vertices.size()));
      m->vertices.push_back({p, n, color, {p.x, p.z}});
    }
  };
  for (int i = 0; i < sides; ++i) {
    const glm::vec2 p = rim(i), q = rim(i + 1);
    const glm::vec3 b0(p.x, 0, p.y), b1(q.x, 0, q.y), t0(p.x, height, p.y), t1(q.x, height, q.y);
    tri(b0, t0, t1);
    tri(b0, t1, b1);
    tri(glm::vec3(0, height, 0), t1, t0);
    tri(glm::vec3(0), b0, b1);
  }
  m->computeBounds();
  return m;
}

void uiList(UiDrawList& ui, const TexturePtr& atlas, const TexturePtr& icons) {
  // A HUD: panels, bars and a few dozen glyph quads, in the batches a toolkit would make.
  auto quad = [&](float x, float y, float w, float h, const TexturePtr& t, glm::vec4 clip) {
    const auto base = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({{x, y}, {0, 0}, glm::vec4(1)});
    ui.vertices.push_back({{x + w, y}, {1, 0}, glm::vec4(1)});
    ui.vertices.push_back({{x + w, y + h}, {1, 1}, glm::vec4(1)});
    ui.vertices.push_back({{x, y + h}, {0, 1}, glm::vec4(1)});
    const auto first = static_cast<uint32_t>(ui.indices.size());
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
    ui.batches.push_back({t, clip, first, 6});
  };
  for (int row = 0; row < 6; ++row) {
    quad(20, 20 + row * 60.0f, 200, 50, nullptr, {});
    for (int g = 0; g < 12; ++g) quad(30 + g * 14.0f, 30 + row * 60.0f, 12, 24, atlas, {});
    quad(230, 20 + row * 60.0f, 48, 48, icons, {0, 0, 540, 900});
  }
}

struct BusyRun {
  Catalog catalog;
  World world{catalog};
  std::vector<Transform*> coins;
  UiDrawList ui;

  explicit BusyRun(bool hd) {
    world.build([&] {
      GameObject& cam = world.createObject("Camera");
      cam.setTag("MainCamera");
      cam.transform().setPosition({0, 10, -32});
      cam.transform().lookAt({0, 0, 0});
      cam.addComponent<Camera>().farClipPlane = 600;
      world.createObject("Sky").addComponent<Sky>().timeOfDay = 19.2f;
      world.createObject("Sun").addComponent<Light>();
      GameObject& torch = world.createObject("NightLight");
      torch.transform().setPosition({0, 3, 2});
      Light& l = torch.addComponent<Light>();
      l.type = LightType::Point;
      l.range = 20;
      world.createObject("Water").addComponent<WaterSurface>().waveAmplitude = 10;
      if (hd) world.createObject("HD").addComponent<PostProcessVolume>();
    });
    RenderSettings& rs = RenderSettings::ensure(world);
    rs.fog = true;
    rs.fogDensity = 0.006f;
    rs.bend = {12, 0};

    const MeshPtr kinds[] = {prism(7, 1.6f, 2.2f, {0.45f, 0.42f, 0.4f, 1}, 0.25f),
                             prism(12, 0.5f, 5.0f, {0.5f, 0.32f, 0.18f, 1}),
                             prism(16, 0.8f, 1.6f, {0.6f, 0.35f, 0.15f, 1}),
                             prism(8, 1.4f, 6.0f, {0.2f, 0.5f, 0.25f, 1}),
                             prism(4, 3.0f, 1.0f, {0.55f, 0.4f, 0.25f, 1})};
    const MeshPtr coin = prism(20, 0.6f, 0.15f, {1, 0.82f, 0.2f, 1});
    auto obstacleMat = std::make_shared<Material>(glm::vec4(1), "Obstacle");
    auto coinMat = std::make_shared<Material>(glm::vec4(1), "Coin");
    coinMat->emission = 0.6f;
    for (int i = 0; i < 200; ++i) {
      GameObject& o = world.createObject("Obstacle");
      o.transform().setPosition({(i % 3 - 1) * 6.0f, 0, 10.0f + i * 2.5f});
      o.addComponent<MeshRenderer>(kinds[i % 5], obstacleMat);
    }
    for (int i = 0; i < 300; ++i) {
      GameObject& o = world.createObject("Coin");
      o.transform().setPosition({(i % 3 - 1) * 6.0f, 1.5f, 5.0f + i * 1.6f});
      o.transform().setEulerAngles({90, 0, 0});
      o.addComponent<MeshRenderer>(coin, coinMat);
      coins.push_back(&o.transform());
    }
    auto atlas = std::make_shared<Texture>();
    atlas->width = atlas->height = 64;
    atlas->rgba.assign(64 * 64 * 4, 255);
    auto icons = std::make_shared<Texture>(*atlas);
    uiList(ui, atlas, icons);
  }

  // Coins spin every frame, as in a run: their matrices are rebuilt each frame.
  void spin() {
    for (Transform* t : coins) t->rotate({0, 0, 3});
  }
};

void reportFrame(benchmark::State& state, const RenderStats& s, int64_t allocations) {
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["triangles"] = static_cast<double>(s.triangles);
  state.counters["instances"] = s.instances;
  state.counters["allocsPerFrame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Collecting, culling and batching alone: no GL needed.
void BM_PlanFrame(benchmark::State& state) {
  BusyRun run(false);
  FramePlan plan;
  uint64_t stamp = 0;
  plan.build(run.world, {540, 960}, ++stamp);
  const int64_t before = gAllocations.load();
  for (auto _ : state) {
    run.spin();
    plan.build(run.world, {540, 960}, ++stamp);
    benchmark::DoNotOptimize(plan.instances.data());
  }
  state.counters["instances"] = static_cast<double>(plan.instances.size());
  state.counters["batches"] = static_cast<double>(plan.opaque.size() + plan.transparent.size());
  state.counters["allocsPerFrame"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlanFrame)->Unit(benchmark::kMicrosecond);

// Building and submitting the whole frame: the game's CPU cost per frame. The GPU's own work
// (here a software rasteriser) is left out of the timed part.
void renderFrames(benchmark::State& state, bool hd) {
  HeadlessOptions o;
  o.offscreenGl = true;
  auto platform = Platform::createHeadless(o);
  std::unique_ptr<Renderer> renderer = platform->hasGl() ? Renderer::create(*platform) : nullptr;
  if (!renderer) {
    state.SkipWithError("no GL ES 3.0 context (set SDL_VIDEODRIVER=offscreen)");
    return;
  }
  BusyRun run(hd);
  for (int warm = 0; warm < 3; ++warm) {
    renderer->render(run.world, &run.ui);
    platform->swapBuffers();
  }
  int64_t allocations = 0;
  for (auto _ : state) {
    run.spin();
    const int64_t before = gAllocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    renderer->render(run.world, &run.ui);
    const auto t1 = std::chrono::steady_clock::now();
    allocations += gAllocations.load() - before;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    platform->swapBuffers();
    // The software rasteriser works after the swap; let it finish here, untimed, so the next
    // frame's submission is not charged for this frame's pixels.
    glFinish();
  }
  reportFrame(state, renderer->stats(), allocations);
}

void BM_RenderFrame(benchmark::State& state) {
  renderFrames(state, false);
}
void BM_RenderFrameHighDetail(benchmark::State& state) {
  renderFrames(state, true);
}
BENCHMARK(BM_RenderFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderFrameHighDetail)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The real scenes: the game itself, headless with an offscreen GL context.
class RealScene {
 public:
  explicit RealScene(std::string_view scene) {
    log::setConsoleLevel(log::Level::Error);
    options_.dataDir = std::filesystem::temp_directory_path() / "tidewright-render-bench";
    std::filesystem::remove_all(options_.dataDir);
    options_.headless = true;
    options_.offscreenGl = true;
    options_.mute = true;
    game_ = std::make_unique<Game>(options_);
    AutoPlayer::active = true;
    if (!game_->renderer()) return;
    game_->launch();
    if (scene != content::kMenuScene) game_->world().loadSceneNow(std::string(scene));
    // Past the start panel (tapped as a player does) and into the thick of the track.
    const int warm = scene == content::kMenuScene ? 60 : 20 * 60;
    for (int i = 0; i < warm; ++i) {
      frame();
      if (i == 3 * 60)
        if (auto* panel = game_->world().findObjectOfType<InGameStartPanel>())
          panel->onStartPanelClick();
    }
  }
  ~RealScene() {
    game_.reset();
    AutoPlayer::active = false;
    std::filesystem::remove_all(options_.dataDir);
  }
  bool ok() const { return game_ && game_->renderer(); }
  // The noise-driven sheets of water beside the splashes heave, or lie still.
  void setWaves(bool on) {
    for (WaterWave* w : game_->world().findObjectsOfType<WaterWave>(true)) w->setEnabled(on);
  }

  // Seconds of one whole frame, the rasteriser's work included.
  double frame() {
    const double c0 = cpuSeconds();
    const double m0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const auto t0 = std::chrono::steady_clock::now();
    game_->frame();
    mainCpu_.push_back(cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - m0);
    glFinish();
    const auto t1 = std::chrono::steady_clock::now();
    cpu_.push_back(cpuSeconds() - c0);
    log::clearCaptured();
    const RenderStats& s = game_->renderer()->stats();
    if (std::getenv("TW_RENDER_PEAK") && static_cast<double>(s.triangles) > peakTriangles()) {
      std::cout << "new peak " << s.triangles << " at frame " << triangles_.size() << "\n";
      printHeaviest(14);
    }
    triangles_.push_back(static_cast<double>(s.triangles));
    uploads_ += s.meshUploads + s.textureUploads;
    drawCalls_.push_back(s.drawCalls);
    return std::chrono::duration<double>(t1 - t0).count();
  }
  void setHighDetail(bool on) {
    World& w = game_->world();
    if (on && !hd_) {
      w.build([&] { hd_ = &w.createObject("HighDetail").addComponent<PostProcessVolume>(); });
    } else if (!on && hd_) {
      hd_->gameObject().setActive(false);
      w.destroy(hd_->gameObject());
      hd_ = nullptr;
    }
  }
  void report(benchmark::State& state) {
    state.counters["triangles"] = median(triangles_);
    state.counters["trianglesPeak"] = *std::max_element(triangles_.begin(), triangles_.end());
    state.counters["drawCalls"] = median(drawCalls_);
    state.counters["uploadsPerFrame"] =
        static_cast<double>(uploads_) / std::max<size_t>(triangles_.size(), 1);
  }
  double medianTriangles() const { return median(triangles_); }
  double peakTriangles() const {
    return triangles_.empty() ? 0 : *std::max_element(triangles_.begin(), triangles_.end());
  }
  // What the frame draws, heaviest meshes first.
  void printHeaviest(int count) {
    FramePlan plan;
    plan.build(game_->world(), {540, 960}, 1);
    std::map<std::string, std::pair<int, int64_t>> byMesh;
    for (const auto* list : {&plan.opaque, &plan.transparent})
      for (const DrawBatch& b : *list) {
        auto& e = byMesh[(*b.mesh)->name +
                         (b.mesh->get() == nullptr
                              ? ""
                              : " " + std::to_string((*b.mesh)->indices.size() / 3)) +
                         ((*b.mesh)->closed ? " closed" : " open")];
        e.first += static_cast<int>(b.instanceCount);
        e.second += static_cast<int64_t>(b.instanceCount) * (*b.mesh)->indices.size() / 3;
      }
    std::vector<std::pair<int64_t, std::string>> order;
    for (const auto& [name, e] : byMesh)
      order.emplace_back(e.second, name + " x" + std::to_string(e.first));
    std::sort(order.rbegin(), order.rend());
    for (int i = 0; i < count && i < static_cast<int>(order.size()); ++i)
      std::cout << "  " << order[i].first << "  " << order[i].second << "\n";
  }
  static double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  }
  // The CPU the whole process spent on the frame, the rasteriser's threads included: what a
  // shared machine's load inflates far less than the wall-clock time.
  static double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  double medianCpu() const { return median(cpu_); }
  double medianMainCpu() const { return median(mainCpu_); }
  void clearCounts() {
    cpu_.clear();
    mainCpu_.clear();
    uploads_ = 0;
    triangles_.clear();
    drawCalls_.clear();
  }

 private:
  GameOptions options_;
  std::unique_ptr<Game> game_;
  PostProcessVolume* hd_ = nullptr;
  std::vector<double> triangles_, drawCalls_, cpu_, mainCpu_;
  int64_t uploads_ = 0;
};

// The level that draws the most (TW_RENDER_SURVEY=1 shows each): the mountain walls and rocks.
std::string busiestLevel() {
  if (const char* env = std::getenv("TW_RENDER_LEVEL")) return env;
  return "Main GamePlayMountains";
}

void realFrames(benchmark::State& state, std::string_view scene, bool hd) {
  RealScene s(scene);
  if (!s.ok()) {
    state.SkipWithError("no GL ES 3.0 context (set SDL_VIDEODRIVER=offscreen)");
    return;
  }
  std::vector<double> normal;
  if (hd) {
    // The same stretch of track without the post pass first, for the ratio.
    for (int i = 0; i < 120; ++i) normal.push_back(s.frame());
    s.setHighDetail(true);
    for (int i = 0; i < 3; ++i) s.frame();
  }
  s.clearCounts();
  std::vector<double> times;
  for (auto _ : state) {
    const double t = s.frame();
    times.push_back(t);
    state.SetIterationTime(t);
  }
  s.report(state);
  const double med = RealScene::median(times);
  state.counters["busyMsMedian"] = med * 1e3;
  state.counters["cpuMsMedian"] = s.medianCpu() * 1e3;
  state.counters["mainCpuMsMedian"] = s.medianMainCpu() * 1e3;
  if (hd) state.counters["hdRatio"] = med / RealScene::median(normal);
}

void BM_MenuScene(benchmark::State& state) {
  realFrames(state, content::kMenuScene, false);
}
void BM_BusiestRunScene(benchmark::State& state) {
  realFrames(state, busiestLevel(), false);
}
void BM_BusiestRunSceneHighDetail(benchmark::State& state) {
  realFrames(state, busiestLevel(), true);
}
// The water sheets beside the splashes heaving on every other frame and lying still on the
// others, so both halves sail the same stretch: `waveRatio` is the frame's cost with the waves
// over its cost without (1.00 when they do not show).
void BM_BusiestRunSceneWaves(benchmark::State& state) {
  RealScene s(busiestLevel());
  if (!s.ok()) {
    state.SkipWithError("no GL ES 3.0 context (set SDL_VIDEODRIVER=offscreen)");
    return;
  }
  s.clearCounts();
  std::vector<double> heaving, still;
  bool waves = true;
  for (auto _ : state) {
    s.setWaves(waves);
    const double t = s.frame();
    (waves ? heaving : still).push_back(t);
    state.SetIterationTime(t);
    waves = !waves;
  }
  s.report(state);
  state.counters["wavesMsMedian"] = RealScene::median(heaving) * 1e3;
  state.counters["stillMsMedian"] = RealScene::median(still) * 1e3;
  state.counters["waveRatio"] = RealScene::median(heaving) / RealScene::median(still);
}
BENCHMARK(BM_BusiestRunSceneWaves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// A few hundred frames each: long enough for the track to turn over, short enough to run often.
BENCHMARK(BM_MenuScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_BusiestRunScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_BusiestRunSceneHighDetail)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// Every level's triangles, to tell which one is the busiest.
void surveyLevels() {
  for (const Level& level : LevelCatalogue::levels()) {
    if (const char* only = std::getenv("TW_RENDER_LEVEL"); only && level.scene != only) continue;
    RealScene s(level.scene);
    if (!s.ok()) return;
    s.clearCounts();
    std::vector<double> times;
    for (int i = 0; i < 300; ++i) times.push_back(s.frame());
    std::cout << level.scene << ": " << s.medianTriangles() << " triangles, peak "
              << s.peakTriangles() << ", busy " << RealScene::median(times) * 1e3 << " ms\n";
    if (std::string(std::getenv("TW_RENDER_SURVEY")) == "2") s.printHeaviest(12);
  }
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (std::getenv("TW_RENDER_SURVEY")) tw::surveyLevels();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
