#include "game/track/BendPlacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/track/PatchesGenerate.h"
#include "game/track/turnHandler.h"

namespace tw {

void BendPlacer::update() {
  const GameObject* t = target.get();
  if (!t || bends.empty()) return;
  const float z = t->transform().position().z;
  if (riverHasEnded()) return;
  // The boat starts past the tutorial stretch or at its start; either way the first bend is
  // laid a full look ahead, never under the boat.
  if (nextZ_ < z) nextZ_ = z + ahead;
  if (z + ahead < nextZ_) return;
  const int side = world().random().value() < 0.5f ? turnHandler::kLeft : turnHandler::kRight;
  lay(bends[next_], nextZ_, side);
  next_ = (next_ + 1) % bends.size();
  nextZ_ += spacing;
}

// The sea past a river's end has no banks to bend: no more bends are laid, and those already
// laid beyond the last of the banks are taken away.
bool BendPlacer::riverHasEnded() {
  const PatchesGenerate* river = PatchesGenerate::instance.get();
  if (!river || !river->end || !river->end->activeSelf()) return false;
  const float lastBank = river->end->transform().position().z;
  for (Bend& b : bends) {
    turnHandler* turn = b.turn.get();
    if (!turn || turn->transform().position().z <= lastBank) continue;
    turn->gameObject().setActive(false);
    for (GameObject* h : {b.headlandLeft.get(), b.headlandRight.get()})
      if (h) h->setActive(false);
  }
  return true;
}

void BendPlacer::lay(Bend& bend, float z, int side) {
  turnHandler* turn = bend.turn.get();
  if (!turn) return;
  GameObject& o = turn->gameObject();
  o.setActive(true);
  // A bend left stepped aside by a wreck comes back whole.
  turn->stopAllCoroutines();
  o.transform().setPosition({0, 0, z});
  const float sx = side == turnHandler::kRight ? 1.0f : -1.0f;
  if (TurnTrigger* tr = bend.trigger.get()) tr->side = side;
  if (TurnTrigger* a = bend.arrow.get()) a->side = side;
  if (GameObject* r = bend.rock.get()) {
    r->setActive(true);
    const glm::vec3 local = r->transform().localPosition();
    r->transform().setLocalPosition({sx * rockLateral, local.y, local.z});
  }
  for (auto [h, s] :
       {std::pair{bend.headlandLeft.get(), -1.0f}, std::pair{bend.headlandRight.get(), 1.0f}}) {
    if (!h) continue;
    h->setActive(s == sx);
    h->transform().setPosition({0, 0, z - 30});
  }
}

}  // namespace tw
