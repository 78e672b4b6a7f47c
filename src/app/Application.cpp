#include "app/Application.h"

#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Signals.h"
#include "engine/prefs/DataDir.h"
#include "game/ship/AutoPlayer.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A command line that makes no sense ends the launch before anything is opened, with one line on
// standard error and the exit code of a bad script line.
constexpr int kUsageExit = 2;
// Another game holds the data folder.
constexpr int kAlreadyRunningExit = 3;

struct UsageError {
  std::string message;
};

struct CommandLine {
  GameOptions game;
  std::string script;
  std::string scene;
  std::string screenshot;
  int frames = 0;
  bool autoplay = false;
};

// The whole text as a number within [lo, hi]: no sign a type cannot hold, nothing after it.
template <class T>
bool parseIn(const std::string& text, T lo, T hi, T& out) {
  T v{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(v)) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

glm::ivec2 parseSize(const std::string& text) {
  const size_t x = text.find_first_of("xX");
  int w = 0, h = 0;
  if (x == std::string::npos || !parseIn(text.substr(0, x), 64, 8192, w) ||
      !parseIn(text.substr(x + 1), 64, 8192, h))
    throw UsageError{"--size: expected WxH, each from 64 to 8192, got " + quotedWord(text)};
  return {w, h};
}

// "YYYY-MM-DDTHH:MM:SS" as local ticks; empty for anything malformed or impossible.
std::optional<int64_t> parseClock(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  const CivilTime t{y, mo, d, h, mi, s, 0};
  // A date that normalises to another one (February 30th) was not a real date.
  if (y < 1 || CivilTime::fromTicks(t.toTicks()) != t) return std::nullopt;
  return t.toTicks();
}

// The flags CLI11 leaves as text, checked strictly.
struct RawFlags {
  std::string seed, dt, frames, clock, size;
};

void check(const RawFlags& raw, CommandLine& cl) {
  if (!raw.seed.empty() &&
      !parseIn(raw.seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(), cl.game.seed))
    throw UsageError{"--seed: expected a whole number from 0 to 18446744073709551615, got " +
                     quotedWord(raw.seed)};
  if (!raw.dt.empty() && !parseIn(raw.dt, 0.0001f, 1.0f, cl.game.fixedDt))
    throw UsageError{"--dt: expected seconds from 0.0001 to 1, got " + quotedWord(raw.dt)};
  if (!raw.frames.empty() && !parseIn(raw.frames, 0, std::numeric_limits<int>::max(), cl.frames))
    throw UsageError{"--frames: expected a whole number from 0 to 2147483647, got " +
                     quotedWord(raw.frames)};
  if (!raw.clock.empty()) {
    cl.game.clockStart = parseClock(raw.clock);
    if (!cl.game.clockStart)
      throw UsageError{"--clock: expected YYYY-MM-DDTHH:MM:SS, got " + quotedWord(raw.clock)};
  }
  if (!raw.size.empty()) cl.game.screenSize = parseSize(raw.size);
  if (!cl.script.empty() && !cl.game.headless) throw UsageError{"--script needs --headless"};
}

// Opens the script before anything else, so a script that cannot be read never launches a game.
std::istream& openScript(const std::string& path, std::ifstream& file) {
  if (path == "-") return std::cin;
  std::error_code ec;
  if (fs::is_directory(path, ec))
    throw UsageError{"--script: " + quotedWord(path) + " is a folder, not a script"};
  file.open(path, std::ios::binary);
  if (!file)
    throw UsageError{"--script: cannot open " + quotedWord(path) + ": " + std::strerror(errno)};
  return file;
}

// The holder of the lock, asked to come to the front when it is this same program: the pid in a
// lock file is only a hint, and SIGUSR1 would end a program that does not expect it.
void askToRaise(pid_t pid) {
  std::error_code ec;
  const fs::path theirs = fs::path("/proc") / std::to_string(pid) / "exe";
  if (pid > 0 && fs::equivalent(theirs, "/proc/self/exe", ec) && !ec) ::kill(pid, SIGUSR1);
}

int run(const CommandLine& cl, std::istream* script) {
  if (cl.game.headless) log::setConsoleLevel(log::Level::Warn);
  Game game(cl.game);
  AutoPlayer::active = cl.autoplay;
  if (!game.ok()) {
    std::cerr << "tidewright: cannot open a window with OpenGL ES 3.0 here; "
                 "--headless runs without one\n";
    return 1;
  }
  if (!cl.scene.empty() && !game.world().hasScene(cl.scene)) {
    std::cerr << "tidewright: --scene: no scene named " << quotedWord(cl.scene) << '\n';
    return kUsageExit;
  }
  game.launch();
  if (!cl.scene.empty() && !game.world().loadSceneNow(cl.scene)) return kUsageExit;
  if (script) {
    // --screenshot captures the frame the script ended on, so a script can show any screen.
    ScriptDriver driver(game, std::cout, std::cerr);
    const int code = driver.run(*script);
    if (code == 0 && !cl.screenshot.empty() && !game.writeScreenshot(cl.screenshot)) return 1;
    return code;
  }

  // Without a script: a window plays until closed; headless runs --frames frames. Either way
  // --screenshot captures the frame after --frames.
  const bool bounded = cl.game.headless || !cl.screenshot.empty();
  game.platform().setStateReader([&game] {
    nlohmann::ordered_json state = dumpState(game);
    state["buttonPoints"] = buttonPoints(game);
    return dumpText(state);
  });
  int frames = 0;
  game.platform().runFrames([&] {
    if (!game.running() || (bounded && frames >= cl.frames)) {
      // A page is never torn down on its way out: what is left to save goes now.
      game.prefs().save();
      return false;
    }
    game.frame();
    ++frames;
    return true;
  });
  // Stopped by a signal: the game saves on its way out; the frame asked for was never reached.
  if (const int sig = signals::stopRequested()) return 128 + sig;
  if (!cl.screenshot.empty() && !game.writeScreenshot(cl.screenshot)) return 1;
  return 0;
}

}  // namespace

int runApplication(int argc, char** argv) {
  CLI::App app{"Tidewright: sail Noah's boat down an endless river and out to sea."};
  app.set_version_flag("--version", std::string("tidewright ") + TW_VERSION);
  CommandLine cl;
  RawFlags raw;
  app.add_flag("--headless", cl.game.headless, "Run without a window (tests, automation, soak)");
  app.add_option("--script", cl.script, "Headless: run the commands of FILE ('-' reads stdin)");
  app.add_option("--seed", raw.seed, "Seed of the game's random generator (default 1)");
  app.add_option("--dt", raw.dt, "Headless: seconds per frame (default 1/60)");
  app.add_option("--data-dir", cl.game.dataDir,
                 "Folder of the saved game (default: $XDG_DATA_HOME/tidewright)");
  app.add_option("--clock", raw.clock, "Headless: device clock start, local YYYY-MM-DDTHH:MM:SS");
  app.add_option("--size", raw.size, "Window size WxH in pixels (default 540x960)");
  app.add_option("--scene", cl.scene, "Start in this scene after the launch");
  app.add_option("--frames", raw.frames, "Run this many frames, then stop (with --screenshot)");
  app.add_option("--screenshot", cl.screenshot,
                 "Write a PNG of the frame after --frames or the script");
  app.add_flag("--autoplay", cl.autoplay, "Let the built-in player sail");
  app.add_flag("--mute", cl.game.mute, "No sound at all");
  app.add_flag("--fps60,!--no-fps60", cl.game.frameRate60,
               "Run at 60 frames a second (or not) instead of the stored choice");

  std::ifstream scriptFile;
  std::istream* script = nullptr;
  try {
    try {
      app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
      if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
      throw UsageError{std::string(e.what()) + " (see --help)"};
    }
    check(raw, cl);
    if (!cl.script.empty()) script = &openScript(cl.script, scriptFile);
  } catch (const UsageError& e) {
    std::cerr << "tidewright: " << e.message << '\n';
    return kUsageExit;
  }
  cl.game.offscreenGl = cl.game.headless && !cl.screenshot.empty();

  // Handlers first: a second launch may ask for the window as soon as the lock is taken.
  signals::Handlers handlers;
  cl.game.dataDir = resolveDataDir(cl.game.dataDir);
  InstanceLock::Held held;
  std::optional<InstanceLock> lock = InstanceLock::acquire(cl.game.dataDir, held);
  if (!lock) {
    if (!cl.game.headless) askToRaise(held.pid);
    std::cerr << "tidewright: the game is already running on the save in "
              << quotedWord(cl.game.dataDir.string());
    if (held.pid > 0) std::cerr << " (process " << held.pid << ")";
    std::cerr << "; this launch ends without touching it\n";
    return kAlreadyRunningExit;
  }
  return run(cl, script);
}

}  // namespace tw
