#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace tw {

void Light::onEnable() {
  RenderScene::of(world()).lights.add(this, slot_);
}
void Light::onDisable() {
  RenderScene::of(world()).lights.remove(slot_);
}

}  // namespace tw
