/*
 * Keeps the light in its scene's list only while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace tw {

void Light::onEnable() {
  RenderScene::ensure(world()).lights.add(this, slot_);
}
void Light::onDisable() {
  RenderScene::ensure(world()).lights.remove(slot_);
}

}  // namespace tw
