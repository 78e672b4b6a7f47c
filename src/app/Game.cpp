#include "app/Game.h"

#include "content/Content.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiSystem.h"

namespace tw {

Game::Game(const GameOptions& options) : options_(options) {
  // Statics belong to a session: a second game in one process starts from a clean slate.
  resetAllStatics();
  content::registerAll(catalog_);

  prefs_ = std::make_unique<PrefStore>(PrefStore::openInDataDir(options.dataDir));

  if (options.clockStart) {
    auto sim = std::make_unique<SimulatedClock>(*options.clockStart);
    simulatedClock_ = sim.get();
    clock_ = std::move(sim);
  } else {
    clock_ = std::make_unique<SystemClock>();
  }

  world_ = std::make_unique<World>(catalog_, options.seed);
  world_->setService<PrefStore>(prefs_.get());
  world_->setService<DeviceClock>(clock_.get());
  input_ = &world_->addSystem(std::make_unique<Input>());
  input_->setScreenSize(options.screenSize);
  // Input first: the UI reads the pointer Input has just taken in.
  world_->addSystem(std::make_unique<UiSystem>());
  UiInputBridge::connect(*world_);
  world_->addSystem(std::make_unique<PhysicsWorld>());
  AnimationSystem::of(*world_);
}

Game::~Game() {
  // Tear the scene down first: components may still save on their way out.
  world_.reset();
  if (prefs_) prefs_->save();
}

void Game::launch(float dt) {
  world_->loadSceneNow(content::kLaunchScene);
  // The launch scene moves on by itself in its first frames; give it a bounded number.
  for (int i = 0; i < 10 && world_->activeScene() == content::kLaunchScene; ++i) frame(dt, dt);
}

void Game::frame(float dt, float realDt) {
  if (simulatedClock_) simulatedClock_->advance(realDt);
  world_->frame(dt, realDt);
}

}  // namespace tw
