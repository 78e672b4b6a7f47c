/*
 * Gives creatures and bridges their common steps: asking for a hint, timing it out, counting hit
 * points down and sinking. Damage arrives by name at ApplyDamage(), which sends "Dead" on to the
 * object for its family component to answer. CreatureSigns needs adopt() before surface(), or a
 * copy could act on parts that are not its own.
 */
#include "game/hazards/HazardCommon.h"

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefStore.h"
#include "game/session/Global.h"
#include "game/tutorial/TutorialAgain.h"

namespace tw {

namespace {
constexpr glm::vec3 kSinkPush{0, -200, 0};
}  // namespace

void askForHint(Component& self, const HintTimer& hint, int& askedByThisCopy,
                std::string_view storedKey) {
  // The count belongs to the caller's object, so it stops repeats by that copy and not by others.
  if (askedByThisCopy != 0) return;
  TutorialAgain::Ask(self.world(), self.gameObject(), hint.show);
  ++askedByThisCopy;
  if (PrefStore* s = Global::store()) s->setInt(storedKey, 1);
}

void HintTimer::tick(World& world, float dt) {
  if (!show) return;
  counter += dt;
  // Exactly two seconds still shows: with steps of 0.5 it is the fifth, at 2.5, that removes the
  // hint.
  if (counter <= kShownFor) return;
  show = false;
  if (GameObject* t = tutorial.get()) world.destroy(*t);
}

void sinkAway(GameObject& creature) {
  for (Collider* c : creature.getComponentsInChildren<Collider>()) c->setEnabled(false);
  Rigidbody* body = creature.getComponentInChildren<Rigidbody>();
  // Without a body the creature stops colliding but stays where it is.
  if (!body) return;
  body->isKinematic = false;
  body->useGravity = true;
  body->constraints = RigidbodyConstraints::None;
  body->addForce(kSinkPush);
}

GameObject* ownPart(const Component& self, const Ref<GameObject>& linked) {
  GameObject* part = linked.get();
  if (!part) return nullptr;
  // A link to this object or to something beneath it is kept; one outside is looked up by name.
  for (const Transform* t = &part->transform(); t; t = t->parent())
    if (t == &self.transform()) return part;
  Transform* found = self.transform().find(part->name());
  return found ? &found->gameObject() : nullptr;
}

void HazardHitPoints::ApplyDamage(float damage) {
  health -= damage;
  // Sent on each hit that leaves health at 0 or below, so a Dead() handler can run more than once.
  if (health <= 0) gameObject().sendMessage("Dead");
}

const HandlerTable* HazardHitPoints::handlers() const {
  static const HandlerTable t =
      HandlerTable::of<HazardHitPoints>({{"ApplyDamage", &HazardHitPoints::ApplyDamage}});
  return &t;
}

void CreatureSigns::adopt(const Component& self) {
  mark = Ref<GameObject>(ownPart(self, mark));
  plume = Ref<GameObject>(ownPart(self, plume));
  splash = Ref<GameObject>(ownPart(self, splash));
}

void CreatureSigns::surface() const {
  if (GameObject* m = mark.get()) m->setActive(false);
  if (GameObject* p = plume.get())
    if (auto* ps = p->getComponent<ParticleSystem>()) ps->stop();
  // Shown afresh, the one-shot splash plays from its start.
  if (GameObject* s = splash.get()) {
    s->setActive(false);
    s->setActive(true);
  }
}

}  // namespace tw
