#include "testkit/Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/session/LevelCatalogue.h"
#include "testkit/StateHash.h"

#if defined(__SANITIZE_ADDRESS__)
#define TW_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_HEAP_FROM_ASAN 1
#endif
#endif
#ifdef TW_HEAP_FROM_ASAN
// From the sanitizer runtime (its header does not ship with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tw {
namespace {

using json = nlohmann::ordered_json;

// 2025-01-01 10:00 local, in ticks of 100 ns since year 1: a fixed day for every soak.
constexpr int64_t kClockStart = 638712360000000000;

// Lines of /proc/self/status are "Name:   value kB".
size_t statusKilobytes(const char* field) {
  std::ifstream in("/proc/self/status");
  const size_t len = std::strlen(field);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, len, field) == 0 && line.size() > len && line[len] == ':')
      return static_cast<size_t>(std::strtoull(line.c_str() + len + 1, nullptr, 10)) * 1024;
  return 0;
}

// The run is live when the dump says so and time runs at full speed (not paused, not
// crawling under the start panel).
bool runIsLive(const json& dump) {
  const auto& play = dump["isPlay"];
  return play.is_boolean() && play.get<bool>() && dump["timeScale"].get<double>() > 0.5;
}

double megabytes(size_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The long loops (music, ambience, rain) are made once, on worker threads, when first heard.
// On a slow machine that can land after the warm-up and read as growth: they are made before
// the clock starts, so the soak measures play and not that one-time cache.
void makeLongSounds() {
  std::vector<AudioClipPtr> clips;
  for (const sounds::SoundRecipe& r : sounds::SoundLibrary::recipes())
    if (r.making == AudioClip::Making::InBackground)
      if (AudioClipPtr c = sounds::SoundLibrary::shared().clip(r.name)) {
        c->prepareAsync();
        clips.push_back(std::move(c));
      }
  for (const AudioClipPtr& c : clips) c->prepare();
}

}  // namespace

MemoryFigures memoryNow() {
  MemoryFigures m;
#ifdef TW_HEAP_FROM_ASAN
  m.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 mi = mallinfo2();
  m.heapBytes = mi.uordblks + mi.hblkhd;
#endif
  m.residentBytes = statusKilobytes("VmRSS");
  m.peakResidentBytes = statusKilobytes("VmHWM");
  return m;
}

GameOptions headlessOptions(const std::filesystem::path& dataDir, uint64_t seed, float dt) {
  GameOptions o;
  o.seed = seed;
  o.dataDir = dataDir;
  o.headless = true;
  o.mute = true;
  o.clockStart = kClockStart;
  o.fixedDt = dt;
  return o;
}

int runCommands(Game& game, std::string_view script, std::string* out, std::string* err) {
  std::istringstream in{std::string(script)};
  std::ostringstream o, e;
  ScriptDriver driver(game, o, e);
  const int code = driver.run(in);
  if (out) *out = o.str();
  if (err) *err = e.str();
  return code;
}

std::vector<std::string> soakScenes() {
  std::vector<std::string> out{std::string(scenes::mainGamePlay), std::string(scenes::bonus)};
  for (const Level& l : LevelCatalogue::levels()) out.emplace_back(l.scene);
  return out;
}

SoakReport runSoak(const SoakOptions& o) {
  log::setConsoleLevel(log::Level::Warn);
  SoakReport r;
  r.scene = o.scene;
  const auto wallStart = std::chrono::steady_clock::now();
  Game game(headlessOptions(o.dataDir, o.seed, o.dt));
  game.launch();
  makeLongSounds();
  World& world = game.world();
  if (!world.hasScene(o.scene)) {
    r.failure = "no scene named '" + o.scene + "' in this build";
    return r;
  }
  std::string err;
  if (runCommands(game, "autoplay on\n", nullptr, &err) != 0) {
    r.failure = "the built-in player cannot be switched on: " + err;
    return r;
  }
  world.loadSceneNow(o.scene);

  const double start = world.time().unscaledTime;
  const int framesPerSecond = std::max(1, static_cast<int>(std::lround(1.0 / o.dt)));
  double nextSample = o.sampleSeconds, offSince = 0;
  for (;;) {
    const double elapsed = world.time().unscaledTime - start;
    if (elapsed + 1e-9 >= o.seconds) break;
    game.frame();
    ++r.frames;
    if (world.quitRequested()) {
      r.failure = "the game quit by itself after " + std::to_string(elapsed) + " s";
      break;
    }
    if (r.frames % framesPerSecond != 0) continue;

    // Once a second: is the run still going? The dump also drains the log, which nobody
    // else reads here.
    const json d = dumpState(game);
    const double now = world.time().unscaledTime - start;
    if (world.activeScene() == o.scene && runIsLive(d)) {
      r.liveSeconds += static_cast<double>(framesPerSecond) * o.dt;
      offSince = now;
    } else if (world.activeScene() != o.scene || now - offSince >= o.restartAfterSeconds) {
      ++r.restarts;
      world.loadSceneNow(o.scene);
      offSince = now;
    }
    if (now + 1e-9 >= nextSample) {
      r.samples.push_back({now, world.objectCount(), memoryNow(), stateHash(game)});
      nextSample += o.sampleSeconds;
    }
  }
  r.finalHash = stateHash(game);
  r.samples.push_back(
      {world.time().unscaledTime - start, world.objectCount(), memoryNow(), r.finalHash});
  r.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return r;
}

std::vector<std::string> SoakReport::problems(double warmupSeconds) const {
  std::vector<std::string> out;
  if (!failure.empty()) {
    out.push_back(failure);
    return out;
  }
  const double played = samples.empty() ? 0 : samples.back().seconds;
  if (liveSeconds < 0.5 * played)
    out.push_back("the run was live for only " + std::to_string(static_cast<int>(liveSeconds)) +
                  " of " + std::to_string(static_cast<int>(played)) + " s");

  // Flat after the warm-up: the later half of the samples peaks no higher than the earlier
  // half, give or take the churn of a track that is laid and cleared as the boat goes.
  std::vector<const SoakSample*> after;
  for (const SoakSample& s : samples)
    if (s.seconds + 1e-9 >= warmupSeconds) after.push_back(&s);
  if (after.size() < 4) return out;
  const size_t half = after.size() / 2;
  size_t objectsEarly = 0, objectsLate = 0, heapEarly = 0, heapLate = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    size_t& objects = i < half ? objectsEarly : objectsLate;
    size_t& heap = i < half ? heapEarly : heapLate;
    objects = std::max(objects, after[i]->objects);
    heap = std::max(heap, after[i]->memory.heapBytes);
  }
  if (static_cast<double>(objectsLate) > static_cast<double>(objectsEarly) * 1.15 + 25)
    out.push_back("live objects grow: peak " + std::to_string(objectsEarly) +
                  " early after the warm-up, " + std::to_string(objectsLate) + " later");
  const double heapLimit = static_cast<double>(heapEarly) * 1.10 + 4.0 * 1024 * 1024;
  if (static_cast<double>(heapLate) > heapLimit) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "heap grows: peak %.1f MB early after the warm-up, %.1f MB later",
                  megabytes(heapEarly), megabytes(heapLate));
    out.emplace_back(line);
  }
  return out;
}

std::string SoakReport::summary() const {
  size_t objectsMin = SIZE_MAX, objectsMax = 0, heapMax = 0, peak = 0;
  for (const SoakSample& s : samples) {
    objectsMin = std::min(objectsMin, s.objects);
    objectsMax = std::max(objectsMax, s.objects);
    heapMax = std::max(heapMax, s.memory.heapBytes);
    peak = std::max(peak, s.memory.peakResidentBytes);
  }
  if (samples.empty()) objectsMin = 0;
  const double played = samples.empty() ? 0 : samples.back().seconds;
  char line[400];
  std::snprintf(line, sizeof line,
                "soak '%s': %.0f s of game time in %.1f s (%lld frames, %.1f us/frame), live "
                "%.0f s, %d restarts, objects %zu..%zu, heap peak %.1f MB, peak RSS %.1f MB, "
                "hash %016llx",
                scene.c_str(), played, wallSeconds, static_cast<long long>(frames),
                frames ? wallSeconds * 1e6 / static_cast<double>(frames) : 0.0, liveSeconds,
                restarts, objectsMin, objectsMax, megabytes(heapMax), megabytes(peak),
                static_cast<unsigned long long>(finalHash));
  return line;
}

}  // namespace tw
