/*
 * Spawns fireballs on repeating timers and freezes them where they meet their surface. Thrower and
 * dropper share a pattern: onEnable() draws an interval and schedules a method by name,
 * onDisable() cancels it, and the method copies a template or skips its turn when a link is empty.
 * A thrown copy gets an impulse towards its aim, a dropped one gets none.
 */
#include "game/hazards/Fireballs.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/SceneComponents.h"

namespace tw {

namespace {

GameObject& rootOf(GameObject& o) {
  Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

}  // namespace

void FireballGenerator::onEnable() {
  // Drawn once per enabling, so the gap between throws stays the same: a draw of 5.5 gives turns
  // at 1, 6.5 and 12 seconds.
  const float every = world().random().range(4.0f, 8.0f);
  invokeRepeating("Throw_Fireball", 1, every);
}

void FireballGenerator::onDisable() {
  cancelInvoke("Throw_Fireball");
}

void FireballGenerator::Throw_Fireball() {
  // Only this throw is skipped; the timer runs on, so throwing resumes at the first turn after the
  // cave.
  if (GameConstants::caveActiveCounter > 0) return;
  GameObject* fireball = _fireballObject.get();
  GameObject* aim = _playerTransform.get();
  if (!fireball || !aim) return;
  log::info("Throwing Fireball from : {}", rootOf(gameObject()).name());
  // Both ends of the lane range can be drawn: the track's lanes run from -6 to 6.
  const int a = world().random().range(-5, 6);
  const Transform* boat = aim->transform().parent() ? aim->transform().parent() : &aim->transform();
  const glm::vec3 at{static_cast<float>(a), kHeight, boat->position().z + kAhead};
  GameObject& copy = world().instantiate(*fireball, at, glm::quat(1, 0, 0, 0));
  copy.setActive(true);
  // Turned before the push, because the impulse follows the copy's forward axis.
  copy.transform().lookAt(aim->transform().position());
  if (Rigidbody* body = copy.getComponent<Rigidbody>())
    body->addForce(copy.transform().forward() * _forceFactor, ForceMode::Impulse);
  ++thrown;
}

const HandlerTable* FireballGenerator::handlers() const {
  static const HandlerTable t =
      HandlerTable::of<FireballGenerator>({{"Throw_Fireball", &FireballGenerator::Throw_Fireball}});
  return &t;
}

void FireballDropper::onEnable() {
  const float every = world().random().range(2.0f, 4.0f);
  invokeRepeating("Drop_Fireball", 1, every);
}

void FireballDropper::onDisable() {
  cancelInvoke("Drop_Fireball");
}

void FireballDropper::Drop_Fireball() {
  GameObject* fireball = _fireballObject.get();
  const GameObject* boat = _playerPosition.get();
  if (!fireball || !boat) return;
  // The last place is never drawn. Only places ahead of the boat are drawn, so the draw has an
  // end: with none ahead this drop is skipped.
  const float boatZ = boat->transform().position().z;
  std::vector<glm::vec3> ahead;
  // Written as i + 1 < size so that an empty list does not wrap the unsigned count; with four
  // places, indices 0 to 2 are tried.
  for (size_t i = 0; i + 1 < spawnPositions.size(); ++i)
    if (const GameObject* s = spawnPositions[i].get())
      if (s->transform().position().z >= boatZ) ahead.push_back(s->transform().position());
  if (ahead.empty()) return;
  const glm::vec3 at =
      ahead[static_cast<size_t>(world().random().range(0, static_cast<int>(ahead.size())))];
  GameObject& copy = world().instantiate(*fireball, at, glm::quat(1, 0, 0, 0));
  copy.setActive(true);
  ++dropped;
}

const HandlerTable* FireballDropper::handlers() const {
  static const HandlerTable t =
      HandlerTable::of<FireballDropper>({{"Drop_Fireball", &FireballDropper::Drop_Fireball}});
  return &t;
}

void FireBall::onTriggerEnter(Collider& other) {
  log::debug("Fireball collision with : {}", other.gameObject().name());
  if (!other.gameObject().compareTag("FireballCollision")) return;
  // A kinematic body no longer answers to gravity or forces, so the ball stays where it touched.
  if (Rigidbody* body = getComponent<Rigidbody>()) {
    body->isKinematic = true;
    body->velocity = glm::vec3(0);
  }
}

}  // namespace tw
