/*
 * Reaches the settings through the render scene, which is created if absent.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderScene.h"

namespace tw {

RenderSettings& RenderSettings::ensure(World& world) {
  return RenderScene::ensure(world).settings;
}

}  // namespace tw
