#pragma once
// What the renderer needs to find quickly each frame: the live mesh renderers, lights, sky,
// water and post-processing volumes of a world, plus its render settings. Components join
// while they are enabled on an active object and leave when they stop being live, so the
// renderer never walks the whole object list to find them.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace tw {

class MeshRenderer;
class Light;
class Sky;
class WaterSurface;
class PostProcessVolume;

// A component's place in a LiveSet. Copies start outside any set: a cloned renderer joins on
// its own when it becomes live.
struct LiveSlot {
  int index = -1;
  LiveSlot() = default;
  LiveSlot(const LiveSlot&) {}
  LiveSlot& operator=(const LiveSlot&) { return *this; }
};

// An unordered set of live components with O(1) removal; each member remembers its slot.
template <class T>
class LiveSet {
 public:
  void add(T* item, LiveSlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  void remove(LiveSlot& slot) {
    const int i = slot.index;
    if (i < 0 || i >= static_cast<int>(items_.size()) || slots_[i] != &slot) return;
    items_[i] = items_.back();
    slots_[i] = slots_.back();
    slots_[i]->index = i;
    items_.pop_back();
    slots_.pop_back();
    slot.index = -1;
  }
  const std::vector<T*>& items() const { return items_; }
  T* first() const { return items_.empty() ? nullptr : items_.front(); }

 private:
  std::vector<T*> items_;
  std::vector<LiveSlot*> slots_;
};

class RenderScene final : public EngineSystem {
 public:
  // The world's render scene, added to the world on first use.
  static RenderScene& of(World& world);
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
