#pragma once
// One running game: the catalogue of content, the preference store, the world with its engine
// systems, and the launch. The window loop, the headless driver and the flow tests all drive
// the game through this one class, so they cannot drift apart.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/World.h"

namespace tw {

class PrefStore;
class Input;
class DeviceClock;
class SimulatedClock;

struct GameOptions {
  uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the user's data folder
  glm::vec2 screenSize{540, 960};
  std::optional<int64_t> clockStart;  // simulated device clock (headless)
  bool headless = false;
  bool mute = false;
};

class Game {
 public:
  explicit Game(const GameOptions& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Loads the launch scene and runs frames until it has handed over to its next scene, as a
  // player's launch does.
  void launch(float dt);
  void frame(float dt, float realDt);

  World& world() { return *world_; }
  PrefStore& prefs() { return *prefs_; }
  Input& input() { return *input_; }
  const GameOptions& options() const { return options_; }

 private:
  GameOptions options_;
  Catalog catalog_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<DeviceClock> clock_;
  SimulatedClock* simulatedClock_ = nullptr;
  std::unique_ptr<World> world_;
  Input* input_ = nullptr;
};

}  // namespace tw
