/*
 * Lays a ring of sea pieces and keeps it ahead of the boat. With `counter` starting at 0, start()
 * leaves it on the rearmost piece and `lastCounter` on the front one; each new marker then moves
 * the first to the exit of the second and steps both. Nothing is laid unless each piece has an
 * exit at the same index.
 */
#include "game/track/Generator.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/weather/Tornado.h"

namespace tw {

namespace {
float zOf(const Ref<GameObject>& o) {
  return o ? o->transform().position().z : 0.0f;
}
}  // namespace

bool Generator::ready() const {
  return !water.empty() && exit.size() == water.size();
}

void Generator::onEnable() {
  if (Tornado* t = Tornado::instance.get()) t->EnableTornado();
}

void Generator::start() {
  if (!ready()) {
    log::error("Generator on '{}' has {} sea pieces and {} exits; it lays nothing",
               gameObject().name(), water.size(), exit.size());
    return;
  }
  const int n = static_cast<int>(water.size());
  glm::vec3 from = Ship ? Ship->transform().position() : transform().position();
  // The sea is laid on the water: a boat passing the river's end mid-jump must not lift it.
  from.y = 0;
  // Brings a start value into 0..n-1, negative ones too: -1 with 4 pieces becomes 3.
  counter = ((counter % n) + n) % n;
  for (int i = 0; i < n; ++i) {
    if (GameObject* w = water[static_cast<size_t>(i)].get()) {
      w->setActive(true);
      // A shift, not a set position, so a piece's own offset is kept. From a boat at z 100 the
      // shifts are 100, 568, 1036.
      w->transform().translate(from + glm::vec3(0, 0, kPieceLength * static_cast<float>(i)),
                               Space::World);
    }
    if (i > 0)
      log::info("Sea Start: {} End: {}", zOf(water[static_cast<size_t>(counter)]),
                zOf(exit[static_cast<size_t>(counter)]));
    lastCounter = counter;
    counter = (counter + 1) % n;
  }
}

void Generator::onTriggerExit(Collider& other) {
  if (!enabled() || !ready() || !other.gameObject().compareTag("Exit")) return;
  if (lastMarker_.get() == &other.gameObject()) return;
  lastMarker_ = Ref<GameObject>(&other.gameObject());
  const int n = static_cast<int>(water.size());
  GameObject* w = water[static_cast<size_t>(counter)].get();
  const GameObject* last = exit[static_cast<size_t>(lastCounter)].get();
  if (w && last) {
    w->transform().setPosition(last->transform().position());
    log::info("Sea : {} End: {}", w->transform().position().z,
              zOf(exit[static_cast<size_t>(counter)]));
  }
  // Steps even if a piece or exit was missing, so the two indices stay one apart.
  lastCounter = counter;
  counter = (counter + 1) % n;
}

}  // namespace tw
