#include "engine/render/Light.h"

namespace tw {

void Light::onEnable() {
  RenderScene::of(world()).lights.add(this, slot_);
}
void Light::onDisable() {
  RenderScene::of(world()).lights.remove(slot_);
}

}  // namespace tw
