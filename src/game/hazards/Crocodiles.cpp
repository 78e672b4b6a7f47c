/*
 * Runs a crocodile's attack off its z distance to the boat. attackStarts() fires once, guarded by
 * i; CrocAnimation2 stops there, while CrocAnimation turns that one true frame into a leap held in
 * the up and down_c flags. start() must run first, as it finds the boat and the animator and
 * adopts the copy's own signs.
 */
#include "game/hazards/Crocodiles.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"

namespace tw {

void CrocAnimation2::start() {
  player = Ref<GameObject>(world().findWithTag("Ship"));
  anim = Ref<Animator>(gameObject().getComponentInChildren<Animator>(true));
  signs.adopt(*this);
  askForHint(*this, hint, crocTut, "crocTut");
}

bool CrocAnimation2::attackStarts() {
  hint.tick(world(), world().time().deltaTime);
  const GameObject* ship = player.get();
  if (!ship) return false;
  distance = transform().position().z - ship->transform().position().z;
  // Only the upper bound is tested: a crocodile made behind the boat attacks at once.
  if (distance >= kAttackDistance || i != 0) return false;
  i = 1;
  if (Animator* a = anim.get()) a->setTrigger("animate");
  signs.surface();
  SoundController::PlaySound("CrocAttack", getComponent<AudioSource>());
  return true;
}

void CrocAnimation2::update() {
  attackStarts();
}

void CrocAnimation2::Dead() {
  signs.surface();
  sinkAway(gameObject());
}

const HandlerTable* CrocAnimation2::handlers() const {
  static const HandlerTable t = HandlerTable::of<CrocAnimation2>({{"Dead", &CrocAnimation2::Dead}});
  return &t;
}

void CrocAnimation::update() {
  const float dt = world().time().deltaTime;
  // The trigger and the sound go out as the attack starts; the leap begins in the same frame.
  animate = attackStarts();
  if (animate) {
    up = true;
    animate = false;
  }
  // Rises at 15, then at 7 once time passes 0.2, until 0.7: about 15 * 0.2 + 7 * 0.5 = 6.5 units,
  // a little more with long frames.
  if (up) {
    transform().translate(glm::vec3(0, 1, 0) * static_cast<float>(speed) * dt);
    transform().translate(glm::vec3(0, 0, 1) * kForwardSpeed * dt);
    time += dt;
    if (time > 0.2f) speed = 7;
    if (time >= 0.7f) {
      down_c = true;
      up = false;
    }
  }
  // Already runs in the frame that ends the rise, and goes on until Dead() clears the flag.
  if (down_c) {
    transform().translate(glm::vec3(0, -1, 0) * kDiveSpeed * dt);
    transform().translate(glm::vec3(0, 0, 1) * kForwardSpeed * dt);
  }
}

void CrocAnimation::Dead() {
  // With both flags cleared, update() no longer moves a leaping body while physics sinks it.
  up = false;
  down_c = false;
  signs.surface();
  sinkAway(gameObject());
}

const HandlerTable* CrocAnimation::handlers() const {
  static const HandlerTable t = HandlerTable::of<CrocAnimation>({{"Dead", &CrocAnimation::Dead}});
  return &t;
}

}  // namespace tw
