#pragma once
// A projectile: an arrow or a ballista bolt flying straight, or a cannon ball flying an arc.
// What it hits takes the weapon's damage through "ApplyDamage"; arrows only tickle the hard
// obstacles and show a hint instead.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class ExplosionPlay;
class Rigidbody;

class WeaponFireObject : public Behaviour<WeaponFireObject> {
 public:
  // The boat's speed factor, handed over every frame.
  static float cannonSpeed;

  float speed = 100;      // template: units per second before the speed factor
  uint32_t hitLayer = 0;  // template: the layers a projectile reacts to
  Ref<GameObject> part;   // template: impact effect of a cannon ball
  glm::vec3 dir{0};
  bool isMove = false;        // flying straight
  Ref<Rigidbody> rigid;       // this object's body, taken at creation
  bool isProjectile = false;  // flying an arc
  Ref<GameObject> parent;     // carrier of an arc
  float mag = 0;              // upward speed of an arc
  Ref<GameObject> message;    // template: the hint for arrows on hard obstacles
  int type = 0;               // template: 0 arrows, else a heavier weapon
  // Template: the boat's destruction effects, which outlive a projectile, shown where it hits.
  Ref<ExplosionPlay> explosions;

  void Check(float speedfactor);
  void SetDirection(glm::vec3 direction);
  void AddForce(glm::vec3 pos);
  void HidePart();

  // Tags arrows cannot harm.
  static bool isHard(std::string_view tag);
  // Tags counted as creatures caught.
  static bool isAnimal(std::string_view tag);

  const HandlerTable* handlers() const override;
  void awake() override;
  void fixedUpdate() override;
  void onDisable() override;
  void onDestroy() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void launch();
};

}  // namespace tw
