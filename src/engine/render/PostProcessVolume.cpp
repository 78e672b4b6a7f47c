/*
 * Keeps the world's list of live post-processing volumes in step with enabling and disabling.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderScene.h"

namespace tw {

void PostProcessVolume::onEnable() {
  RenderScene::ensure(world()).postVolumes.add(this, slot_);
}
void PostProcessVolume::onDisable() {
  RenderScene::ensure(world()).postVolumes.remove(slot_);
}

}  // namespace tw
