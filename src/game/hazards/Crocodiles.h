#pragma once
// Crocodiles wait in the river and attack as the boat comes within 70 units: the leaping kind
// rises out of the water towards the boat and dives again; the other plays its attack in place.
#include "engine/core/Component.h"
#include "game/hazards/HazardCommon.h"

namespace tw {

class Animator;

// The crocodile that plays its attack in place; the leaping kind builds on it.
class CrocAnimation2 : public Behaviour<CrocAnimation2> {
 public:
  static constexpr float kAttackDistance = 70;

  Ref<GameObject> player;
  Ref<Animator> anim;
  // Foam round the snout while it waits, and the splash as it goes for the boat: a low green
  // shape on green water reads late, white water does not.
  CreatureSigns signs;  // template
  float distance = 0;
  int i = 0;
  HintTimer hint;

  void start() override;
  void update() override;
  void Dead();
  const HandlerTable* handlers() const override;

 protected:
  // Counts the hint, measures the distance and plays the attack the first time the boat is
  // close enough; true in that frame.
  bool attackStarts();

 private:
  int crocTut = 0;
};

class CrocAnimation : public Behaviour<CrocAnimation, CrocAnimation2> {
 public:
  static constexpr float kForwardSpeed = 27;
  static constexpr float kDiveSpeed = 20;

  bool animate = false;
  bool down_c = false;
  bool up = false;
  float time = 0;
  int speed = 15;

  void update() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

}  // namespace tw
