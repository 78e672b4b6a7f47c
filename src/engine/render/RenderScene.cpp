/*
 * Looks for an existing render scene before adding one to the world.
 */
#include "engine/render/RenderScene.h"

namespace tw {

RenderScene& RenderScene::ensure(World& world) {
  if (RenderScene* s = find(world)) return *s;
  return world.addSystem(std::make_unique<RenderScene>());
}

}  // namespace tw
