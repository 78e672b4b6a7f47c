#include "game/track/IslandPlacer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

namespace {

std::vector<float> lateralsOf(IslandPlacer::Kind kind) {
  switch (kind) {
    case IslandPlacer::Kind::IslandEnd:
      return {50, 60};
    case IslandPlacer::Kind::IslandGenerate:
      return {45, 55};
    case IslandPlacer::Kind::IslandGenerateRight:
      return {-35, -45, -55};
    case IslandPlacer::Kind::IslandLeftEnd:
      return {-45, -65};
    case IslandPlacer::Kind::IslandNew:
      return {35, 45};
  }
  return {35, 45};
}

}  // namespace

void IslandPlacer::begin() {
  chooseX = lateralsOf(kind);
  running_ = true;
  timer_ = 0;  // the first pass at once
}

void IslandPlacer::onEnable() {
  if (kind != Kind::IslandNew) begin();
}

void IslandPlacer::start() {
  if (kind == Kind::IslandNew) begin();
}

void IslandPlacer::onDisable() {
  running_ = false;
}

void IslandPlacer::update() {
  if (const GameObject* s = Ship.get()) {
    temp = s->transform().position();
    z = temp.z;
  }
  if (!running_) return;
  timer_ -= world().time().deltaTime;
  if (timer_ > 0) return;
  timer_ += kPeriod;
  IslandDisplayed();
}

void IslandPlacer::IslandDisplayed() {
  if (chooseX.empty()) chooseX = lateralsOf(kind);
  // The far candidate stays inside the far clip: doubling the distance ahead of the boat would
  // send islands ever further out as the run goes on, past anything the camera draws.
  const float far = std::min(z + 800, z + farClip * 0.9f);
  const float near = std::min(z + 500, far);
  chooseZ = {far, near};
  size_t free = islands.size();
  for (size_t i = 0; i < islands.size(); ++i) {
    const GameObject* o = islands[i].get();
    if (o && !(i == 0 ? o->activeSelf() : o->activeInHierarchy())) {
      free = i;
      break;
    }
  }
  if (free == islands.size()) return;
  GameObject& island = *islands[free].get();
  Random& r = draws_;
  const float x = chooseX[static_cast<size_t>(r.range(0, static_cast<int>(chooseX.size())))];
  const float at = chooseZ[static_cast<size_t>(r.range(0, 2))];
  island.setActive(true);
  island.transform().setPosition({x, kHeights[free], at});
  if (temp.z > at) {
    island.setActive(false);
    if (free == 0) log::info("{}", at);
  }
}

void CameraRender::update() {
  bool visible = false;
  for (const MeshRenderer* m : gameObject().getComponentsInChildren<MeshRenderer>())
    visible = visible || m->isVisible();
  // An island placed beyond the fog has not been seen yet: only the step from seen to unseen
  // means the boat has left it behind.
  if (visible) {
    seen_ = true;
  } else if (seen_) {
    seen_ = false;
    gameObject().setActive(false);
  }
}

}  // namespace tw
