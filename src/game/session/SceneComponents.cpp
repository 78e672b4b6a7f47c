/*
 * Small components that each act once in a lifecycle callback: one loads a scene on start, the
 * others set up persistence, the frame rate or the shared instance on awake.
 */
#include "game/session/SceneComponents.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"

namespace tw {

Ref<GameConstants> GameConstants::Instance;
int GameConstants::caveActiveCounter = 0;

namespace {
const bool registered = registerStaticReset([] {
  GameConstants::Instance.reset();
  GameConstants::caveActiveCounter = 0;
});
}  // namespace

void SceneLoader::start() {
  if (!scene.empty()) world().loadScene(scene);
}

void KeepAlive::awake() {
  world().dontDestroyOnLoad(gameObject());
}

void TargetFrameRate::awake() {
  world().time().targetFrameRate = FrameRate;
}

void GameConstants::awake() {
  (void)registered;
  // With several of these, the last to awake is the one published.
  Instance = Ref<GameConstants>(this);
}

}  // namespace tw
