#include "app/Application.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/ship/AutoPlayer.h"

namespace tw {
namespace {

struct CommandLine {
  GameOptions game;
  std::string script;
  std::string scene;
  std::string screenshot;
  int frames = 0;
  bool autoplay = false;
};

bool parseSize(const std::string& text, glm::ivec2& out) {
  int w = 0, h = 0;
  char x = 0, tail = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &tail) != 3 || (x != 'x' && x != 'X'))
    return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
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

int runScript(Game& game, const std::string& script) {
  ScriptDriver driver(game, std::cout, std::cerr);
  if (script == "-") return driver.run(std::cin);
  std::ifstream file(script);
  if (!file) {
    std::cerr << "cannot open script '" << script << "'\n";
    return 2;
  }
  return driver.run(file);
}

int run(const CommandLine& cl) {
  if (cl.game.headless) log::setConsoleLevel(log::Level::Warn);
  Game game(cl.game);
  AutoPlayer::active = cl.autoplay;
  if (!game.ok()) {
    std::cerr << "tidewright: cannot open a window with OpenGL ES 3.0 here; "
                 "--headless runs without one\n";
    return 1;
  }
  game.launch();
  if (!cl.scene.empty() && !game.world().loadSceneNow(cl.scene)) return 2;
  if (!cl.script.empty()) {
    // --screenshot captures the frame the script ended on, so a script can show any screen.
    const int code = runScript(game, cl.script);
    if (code == 0 && !cl.screenshot.empty() && !game.writeScreenshot(cl.screenshot)) return 1;
    return code;
  }

  // Without a script: a window plays until closed; headless runs --frames frames. Either way
  // --screenshot captures the frame after --frames.
  const bool bounded = cl.game.headless || !cl.screenshot.empty();
  for (int i = 0; game.running() && (!bounded || i < cl.frames); ++i) game.frame();
  if (!cl.screenshot.empty() && !game.writeScreenshot(cl.screenshot)) return 1;
  return 0;
}

}  // namespace

int runApplication(int argc, char** argv) {
  CLI::App app{"Tidewright: sail Noah's boat down an endless river and out to sea."};
  app.set_version_flag("--version", std::string("tidewright ") + TW_VERSION);
  CommandLine cl;
  std::string clock, size;
  app.add_flag("--headless", cl.game.headless, "Run without a window (tests, automation, soak)");
  app.add_option("--script", cl.script, "Headless: run the commands of FILE ('-' reads stdin)");
  app.add_option("--seed", cl.game.seed, "Seed of the game's random generator")->default_val(1);
  app.add_option("--dt", cl.game.fixedDt, "Headless: seconds per frame")
      ->check(CLI::Range(0.0001f, 1.0f))
      ->default_val(1.0f / 60.0f);
  app.add_option("--data-dir", cl.game.dataDir,
                 "Folder of the saved game (default: $XDG_DATA_HOME/tidewright)");
  app.add_option("--clock", clock, "Headless: device clock start, local YYYY-MM-DDTHH:MM:SS");
  app.add_option("--size", size, "Window size WxH in pixels (default 540x960)");
  app.add_option("--scene", cl.scene, "Start in this scene after the launch");
  app.add_option("--frames", cl.frames, "Run this many frames, then stop (with --screenshot)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", cl.screenshot,
                 "Write a PNG of the frame after --frames or the script");
  app.add_flag("--autoplay", cl.autoplay, "Let the built-in player sail");
  app.add_flag("--mute", cl.game.mute, "No sound at all");
  app.add_flag("--fps60,!--no-fps60", cl.game.frameRate60,
               "Run at 60 frames a second (or not) instead of the stored choice");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (!clock.empty()) {
    cl.game.clockStart = parseClock(clock);
    if (!cl.game.clockStart) {
      std::cerr << "--clock: expected YYYY-MM-DDTHH:MM:SS, got '" << clock << "'\n";
      return 2;
    }
  }
  if (!size.empty() && !parseSize(size, cl.game.screenSize)) {
    std::cerr << "--size: expected WxH between 64 and 8192, got '" << size << "'\n";
    return 2;
  }
  if (!cl.script.empty() && !cl.game.headless) {
    std::cerr << "--script needs --headless\n";
    return 2;
  }
  cl.game.offscreenGl = cl.game.headless && !cl.screenshot.empty();
  return run(cl);
}

}  // namespace tw
