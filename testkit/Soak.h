#pragma once
// Long unattended play: one scene under the built-in player for a stretch of game time at a
// fixed step, restarted whenever a run ends, with live objects, heap and the state hash sampled
// as it goes. The soak tests, the soak benchmark and scripts/soak.sh all run through here.
//
// The soak speaks to the game only through what every headless client sees (the driver's
// commands and the dump), so it keeps working as the run's classes change under it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "testkit/StateHash.h"

namespace tw {

// Figures of this process. heapBytes is what the allocator has handed out and not taken back
// (under AddressSanitizer, its own allocator's count), so it is flat when nothing leaks even
// while freed pages stay resident.
struct MemoryFigures {
  size_t heapBytes = 0;
  size_t residentBytes = 0;
  size_t peakResidentBytes = 0;
};
MemoryFigures memoryNow();

// Options for an unattended headless game on its own data folder, with the device clock
// pinned so that no run depends on the day it is played.
GameOptions headlessOptions(const std::filesystem::path& dataDir, uint64_t seed,
                            float dt = 1.0f / 60.0f);

// Runs driver commands, one per line. Returns the driver's exit code; its standard output and
// its error lines go to out and err when given.
int runCommands(Game& game, std::string_view script, std::string* out = nullptr,
                std::string* err = nullptr);

struct SoakOptions {
  std::string scene;
  uint64_t seed = 1;
  float dt = 1.0f / 60.0f;
  double seconds = 600;        // unscaled game time to play
  double warmupSeconds = 120;  // samples before this are not held to the flatness rule
  double sampleSeconds = 30;   // objects, heap and hash every this many seconds
  // A run that stays off (wrecked, on a screen the player never leaves) this long is
  // started again, as a player who retries would.
  double restartAfterSeconds = 20;
  std::filesystem::path dataDir;  // required: the soak's own saved game
};

struct SoakSample {
  double seconds = 0;
  size_t objects = 0;
  MemoryFigures memory;
  uint64_t hash = 0;
};

struct SoakReport {
  std::string scene;
  std::vector<SoakSample> samples;  // the last one is taken at the end
  uint64_t finalHash = 0;
  int64_t frames = 0;
  int restarts = 0;
  double liveSeconds = 0;  // the run was live (isPlay) at full time scale
  double wallSeconds = 0;
  std::string failure;  // set when the soak could not play at all

  // What breaks the soak's promises: live objects or heap growing after the warm-up, a run
  // that was hardly ever live, a soak that could not start. Empty when it passed.
  std::vector<std::string> problems(double warmupSeconds) const;
  // One line of figures for logs and the long-form summary.
  std::string summary() const;
};

SoakReport runSoak(const SoakOptions& options);

// The scenes a soak covers: "Main GamePlay", the bonus run and the level cycle, in that order.
std::vector<std::string> soakScenes();

}  // namespace tw
