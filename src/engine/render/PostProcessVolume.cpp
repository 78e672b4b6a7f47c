#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderScene.h"

namespace tw {

void PostProcessVolume::onEnable() {
  RenderScene::of(world()).postVolumes.add(this, slot_);
}
void PostProcessVolume::onDisable() {
  RenderScene::of(world()).postVolumes.remove(slot_);
}

}  // namespace tw
