#include "engine/render/RenderSettings.h"

#include "engine/render/RenderScene.h"

namespace tw {

RenderSettings& RenderSettings::of(World& world) {
  return RenderScene::of(world).settings;
}

}  // namespace tw
