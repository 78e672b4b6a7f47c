/*
 * Counts the cave sections that are enabled and switches the shared rock texture and follow camera
 * between cave and open looks as the first comes and the last goes.
 */
#include "game/ambience/CaveTextureManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/SmoothFollow.h"
#include "game/session/SceneComponents.h"

namespace tw {

void CaveTextureManager::onEnable() {
  // counted_ pairs each count up with one count down, so a repeated call cannot skew the shared
  // counters.
  if (counted_) return;
  counted_ = true;
  // Without the scene's constants (a test, a scene being torn down) the cave counter alone
  // tells whether another section is out.
  GameConstants* c = GameConstants::Instance.get();
  // The cave counter is raised only below, hence the + 1 here.
  const int out = c ? ++c->mountainCounter : GameConstants::caveActiveCounter + 1;
  if (out > 0) dress(true);
  ++GameConstants::caveActiveCounter;
}

void CaveTextureManager::onDisable() {
  if (!counted_) return;
  counted_ = false;
  GameConstants* c = GameConstants::Instance.get();
  const int out = c ? --c->mountainCounter : GameConstants::caveActiveCounter - 1;
  // With two sections out, the first to go leaves 1 and changes nothing; the second leaves 0 and
  // restores the open look.
  if (out <= 0) dress(false);
  --GameConstants::caveActiveCounter;
}

void CaveTextureManager::dress(bool cave) {
  if (sharedMaterial) sharedMaterial->setMainTexture(cave ? snowTexture : lavaTexture);
  SmoothFollow* rig = followCamera.get();
  if (!rig) return;
  rig->distance = cave ? caveDistance : openDistance;
  rig->height = cave ? caveHeight : openHeight;
  if (Camera* c = rig->gameObject().getComponent<Camera>())
    c->nearClipPlane = cave ? caveNear : openNear;
}

}  // namespace tw
