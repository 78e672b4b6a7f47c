#include "app/Application.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "game/ship/AutoPlayer.h"

namespace tw {
namespace {

struct CommandLine {
  GameOptions game;
  bool headless = false;
  float dt = 1.0f / 60.0f;
  std::string script;
  std::string scene;
  std::string screenshot;
  int frames = 0;
  bool autoplay = false;
};

bool parseSize(const std::string& text, glm::vec2& out) {
  int w = 0, h = 0;
  char x = 0, tail = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &tail) != 3 || (x != 'x' && x != 'X'))
    return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

int runHeadless(const CommandLine& cl) {
  log::setConsoleLevel(log::Level::Warn);
  Game game(cl.game);
  AutoPlayer::active = cl.autoplay;
  game.launch(cl.dt);
  if (!cl.scene.empty() && !game.world().loadSceneNow(cl.scene)) return 2;
  if (cl.script.empty()) {
    for (int i = 0; i < cl.frames && !game.world().quitRequested(); ++i) game.frame(cl.dt, cl.dt);
    return 0;
  }
  ScriptDriver driver(game, cl.dt, std::cout, std::cerr);
  if (cl.script == "-") return driver.run(std::cin);
  std::ifstream file(cl.script);
  if (!file) {
    std::cerr << "cannot open script '" << cl.script << "'\n";
    return 2;
  }
  return driver.run(file);
}

}  // namespace

int runApplication(int argc, char** argv) {
  CLI::App app{"Tidewright: sail Noah's boat down an endless river and out to sea."};
  app.set_version_flag("--version", std::string("tidewright ") + TW_VERSION);
  CommandLine cl;
  std::string clock, size;
  app.add_flag("--headless", cl.headless, "Run without a window (tests, automation, soak runs)");
  app.add_option("--script", cl.script, "Headless: run the commands of FILE ('-' reads stdin)");
  app.add_option("--seed", cl.game.seed, "Seed of the game's random generator")->default_val(1);
  app.add_option("--dt", cl.dt, "Headless: seconds per frame")
      ->check(CLI::Range(0.0001f, 1.0f))
      ->default_val(1.0f / 60.0f);
  app.add_option("--data-dir", cl.game.dataDir,
                 "Folder of the saved game (default: $XDG_DATA_HOME/tidewright)");
  app.add_option("--clock", clock, "Headless: device clock start, local YYYY-MM-DDTHH:MM:SS");
  app.add_option("--size", size, "Window size WxH in pixels (default 540x960)");
  app.add_option("--scene", cl.scene, "Start in this scene after the launch");
  app.add_option("--frames", cl.frames, "Run this many frames, then stop (with --screenshot)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", cl.screenshot, "Write a PNG of the frame after --frames");
  app.add_flag("--autoplay", cl.autoplay, "Let the built-in player sail");
  app.add_flag("--mute", cl.game.mute, "No sound at all");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (!clock.empty()) {
    cl.game.clockStart = DeviceClock::parseTicks(clock);
    if (!cl.game.clockStart) {
      std::cerr << "--clock: expected YYYY-MM-DDTHH:MM:SS, got '" << clock << "'\n";
      return 2;
    }
  }
  if (!size.empty() && !parseSize(size, cl.game.screenSize)) {
    std::cerr << "--size: expected WxH between 64 and 8192, got '" << size << "'\n";
    return 2;
  }
  cl.game.headless = cl.headless;
  if (!cl.script.empty() && !cl.headless) {
    std::cerr << "--script needs --headless\n";
    return 2;
  }
  return runHeadless(cl);
}

}  // namespace tw
