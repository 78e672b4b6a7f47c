#pragma once
// The boat's weapon: arrows, a ballista or a cannon, as chosen in the store. A press of the
// HUD's weapon button is a request; the next frame picks the nearest target ahead in the
// boat's lane, launches three projectiles and spends one unit of ammunition.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/ship/AnimatorLink.h"

namespace tw {

class Collider;

class Attack : public Behaviour<Attack> {
 public:
  static constexpr float kTargetRange = 500;
  static constexpr float kLaneHalfWidth = 2;  // |dx| below this is the boat's lane
  static constexpr float kTooClose = 40;      // a target must be further ahead than this
  static constexpr float kShotSeconds = 2;    // projectiles live this long
  static constexpr float kReloadSeconds = 2;  // the cannon loads again after any shot
  static constexpr int kAmmoPickup = 10;

  std::array<Ref<GameObject>, 3> Arrow;  // template: the weapon models on deck, by kind
  bool arrow = false;                    // the next frame adds 10 ammunition once
  uint32_t Player = 0;                   // template: the layers searched for a target
  static AnimatorLink anim;              // the boat's animator; bool "Attack" is the pose
  std::array<int, 3> Arrowattack{0, 1, 2};
  int currentWeapon = 0;
  Ref<GameObject> Ballistae;  // template
  Ref<GameObject> Cannon;     // template
  Ref<GameObject> arrow2;     // the model of the current kind: the projectiles' template
  bool cannon = true;         // loaded
  static bool isAttack;       // a shot was requested and not yet fired
  // Template: the scale a flying arrow is given (our arrow models are drawn small).
  glm::vec3 arrowFlightScale{1};

  static void AttackWeapon();
  // Ammunition added with saturation, so no pickup or purchase can wrap the count.
  static void addAmmo(int amount);
  // The collider a shot from `from` aims at, or null: in the lane, more than 40 units ahead,
  // the nearest in z, the first found on a tie.
  static Collider* chooseTarget(World& world, glm::vec3 from, uint32_t layers);

  void Reload();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  int storedKind() const;
  void showKind(int kind);
  void Fire();
};

}  // namespace tw
