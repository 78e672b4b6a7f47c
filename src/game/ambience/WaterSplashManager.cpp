/*
 * Leapfrogs its object ahead of the boat and picks which sides show splashes. start() records the
 * debris positions that update() restores after each move; the side change follows later, in a
 * coroutine.
 */
#include "game/ambience/WaterSplashManager.h"

#include "engine/core/GameObject.h"

namespace tw {

void WaterSplashManager::start() {
  homes_.clear();
  // An empty reference still gets an entry, so homes_ and debris keep matching indices.
  for (const Ref<GameObject>& d : debris)
    homes_.push_back(d ? d->transform().localPosition() : glm::vec3(0));
}

void WaterSplashManager::update() {
  const GameObject* b = boat.get();
  if (!b) return;
  const glm::vec3 at = transform().position();
  if (b->transform().position().z <= at.z) return;
  transform().setPosition({0, 0, at.z + kAhead});
  for (size_t i = 0; i < debris.size() && i < homes_.size(); ++i)
    if (GameObject* d = debris[i].get()) d->transform().setLocalPosition(homes_[i]);
  startCoroutine(showSides(random_.range(0, 3)));
}

Task WaterSplashManager::showSides(int e) {
  co_await wait(kShowAfter);
  // 0 shows the right side only, 1 both, 2 the left only.
  if (GameObject* r = rightObj.get()) r->setActive(e < 2);
  if (GameObject* l = leftObj.get()) l->setActive(e > 0);
}

}  // namespace tw
