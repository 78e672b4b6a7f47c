#pragma once
// What the renderer needs to find quickly each frame: the live mesh renderers, lights, sky,
// water and post-processing volumes of a world, plus its render settings. Components join
// while they are enabled on an active object and leave when they stop being live, so the
// renderer never walks the whole object list to find them.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/LiveSet.h"
#include "engine/render/RenderSettings.h"

namespace tw {

class MeshRenderer;
class Light;
class Sky;
class WaterSurface;
class PostProcessVolume;

class RenderScene final : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Render; }
  // The world's render scene, added to the world on first use.
  static RenderScene& ensure(World& world);
  static RenderScene* find(const World& world) { return world.system<RenderScene>(); }

  RenderSettings settings;

  LiveSet<MeshRenderer> meshRenderers;
  LiveSet<Light> lights;
  LiveSet<Sky> skies;
  LiveSet<WaterSurface> waters;
  LiveSet<PostProcessVolume> postVolumes;

  // Frames the renderer has drawn of this world; mesh renderers compare their visibility stamp
  // with it. 0 means nobody renders this world (headless).
  uint64_t renderedFrames = 0;

  void sceneChanged(World&) override { settings = RenderSettings{}; }
};

}  // namespace tw
