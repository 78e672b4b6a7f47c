#pragma once
// One running game: the platform (a window, or none), the catalogue of content, the preference
// store, the world with its engine systems, and the renderer when there is GL. The window loop,
// the headless driver, the benchmarks and the flow tests all drive the game through this one
// class, so they cannot drift apart.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/FrameOverlay.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/UiDrawList.h"

namespace tw {

class PrefStore;
class Input;
class Platform;
class Renderer;

struct GameOptions {
  uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the user's data folder
  glm::ivec2 screenSize{540, 960};
  bool headless = false;
  bool offscreenGl = false;           // headless with GL, for screenshots
  float fixedDt = 1.0f / 60.0f;       // headless frame time
  std::optional<int64_t> clockStart;  // headless device clock start, local ticks
  bool mute = false;
  // Runs at 60 frames a second (true) or at the level's rate (false) for this launch; unset:
  // the stored choice ("FrameRate60").
  std::optional<bool> frameRate60;
};

class Game {
 public:
  explicit Game(const GameOptions& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // False when the window asked for could not be opened.
  bool ok() const { return platform_ != nullptr; }

  // Loads the launch scene and runs frames until it has handed over to its next scene, as a
  // player's launch does.
  void launch();
  // One whole frame: the platform's events, the simulation, the drawing.
  void frame();
  // Writes the last drawn frame as a PNG; false without GL.
  bool writeScreenshot(const std::string& path);
  bool running() const;

  World& world() { return *world_; }
  PrefStore& prefs() { return *prefs_; }
  Input& input() { return *input_; }
  Platform& platform() { return *platform_; }
  Renderer* renderer() { return renderer_.get(); }
  FrameOverlay& overlay() { return overlay_; }
  // The frame cap the window keeps: the level's, or 60 with the 60-frames choice.
  int frameRateCap() const;
  const GameOptions& options() const { return options_; }

 private:
  void draw();
  void present();

  GameOptions options_;
  std::unique_ptr<Platform> platform_;
  Catalog catalog_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Renderer> renderer_;
  Input* input_ = nullptr;
  UiDrawList uiList_;
  FrameOverlay overlay_;
  std::FILE* frameLog_ = nullptr;
  double lastFrameStart_ = 0;
  std::vector<InputEvent> events_;
};

}  // namespace tw
