/*
 * Lowers a funnel to its owner's starting height while swinging it round x = 0, and spins its
 * parts in place. The landing height and circle centre are fixed in awake, and update relies on
 * both; rotateTornado circles independently round a centre taken in its own start.
 */
#include "game/weather/Tornado.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "game/hazards/HazardCommon.h"

namespace tw {

Ref<Tornado> Tornado::instance;

namespace {
const bool registered = registerStaticReset([] { Tornado::instance = {}; });
constexpr glm::vec3 kUp{0, 1, 0};
}  // namespace

void Tornado::awake() {
  (void)registered;
  instance = Ref<Tornado>(this);
  const glm::vec3 own = transform().position();
  startY = own.y;
  player = Ref<GameObject>(world().findWithTag("Ship"));
  tornado = Ref<GameObject>(ownPart(*this, tornado));
  for (Ref<GameObject>& s : spinning) s = Ref<GameObject>(ownPart(*this, s));
  if (GameObject* t = tornado.get()) {
    t->setActive(true);
    t->transform().setPosition({own.x, startY + kDropHeight, own.z});
  }
  startTrans = {0, startY + kDropHeight, own.z};
}

void Tornado::onDestroy() {
  // A newer Tornado may have taken the slot in its awake, so only the current holder clears it.
  if (instance.get() == this) instance = {};
}

void Tornado::update() {
  const float dt = world().time().deltaTime;
  if (world().time().timeScale < 0.1f) return;
  for (const Ref<GameObject>& s : spinning)
    if (GameObject* g = s.get())
      g->transform().rotateAround(g->transform().position(), kUp, kSpinRate * dt);
  GameObject* t = tornado.get();
  if (!t) return;
  // Dropping 20 at 10 a second takes about 2 s of game time; the last step may end slightly below
  // startY.
  if (t->transform().position().y > startY)
    t->transform().translate({0, -kSinkSpeed * dt, 0}, Space::World);
  // The axis is vertical, so the centre's height does not matter and circling leaves the sink
  // unchanged; the radius is the owner's starting distance from x = 0.
  t->transform().rotateAround(startTrans, kUp, kCircleRate * dt);
}

void rotateTornado::start() {
  const glm::vec3 p = transform().position();
  centre = {0, p.y, p.z};
}

void rotateTornado::update() {
  transform().rotateAround(centre, kUp, kRate * world().time().deltaTime);
}

}  // namespace tw
