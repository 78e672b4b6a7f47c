/*
 * Keeps side boundaries running along the sea by recycling a ring of pieces. start() switches them
 * on and shifts them into a row; after that, a fresh "Boundary" marker leaving the trigger moves
 * one piece on. `counter` carries the state between the calls: it names the piece whose exit fixes
 * where the next one goes.
 */
#include "game/track/BoundaryGenerate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace tw {

void BoundaryGenerate::start() {
  if (water.empty() || exit.size() != water.size()) {
    log::error("BoundaryGenerate on '{}' has {} pieces and {} exits; it lays nothing",
               gameObject().name(), water.size(), exit.size());
    return;
  }
  const glm::vec3 from = end ? end->transform().position() : glm::vec3(0);
  for (size_t i = 0; i < water.size(); ++i) {
    GameObject* w = water[i].get();
    if (!w) continue;
    w->setActive(true);
    w->transform().translate(glm::vec3(0, 0, kSpacing * static_cast<float>(i)) + from,
                             Space::World);
  }
  counter = 2;
}

void BoundaryGenerate::onTriggerExit(Collider& other) {
  if (!enabled() || !other.gameObject().compareTag("Boundary")) return;
  if (lastMarker_.get() == &other.gameObject()) return;
  lastMarker_ = Ref<GameObject>(&other.gameObject());
  const int n = static_cast<int>(water.size());
  if (n == 0 || exit.size() != water.size()) return;
  counter = ((counter % n) + n) % n;
  const GameObject* at = exit[static_cast<size_t>(counter)].get();
  if (!at) return;
  const glm::vec3 p = at->transform().position() + glm::vec3(0, 0, kStepOn);
  // With three pieces, the first marker finds counter at 2, so piece 0 goes 145 beyond piece 2's
  // exit.
  counter = (counter + 1) % n;
  if (GameObject* w = water[static_cast<size_t>(counter)].get())
    w->transform().setPosition({kPieceX, p.y, p.z});
}

}  // namespace tw
