#pragma once
// The player's boat: forward without end, faster over time, three lanes, jumps on an upward
// swipe and, in Expert runs, slows on a downward one. The swipe is read from the primary
// pointer and acted on in the same frame.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/ship/AnimatorLink.h"

namespace tw {

class BoundaryGenerate;
class Dolphin;
class EnvironmentGenerator;
class Generator;
class WeaponFireObject;

class ShipMovement : public Behaviour<ShipMovement> {
 public:
  static Ref<ShipMovement> instance;
  // The run is live: the boat moves and reads input only while this is true.
  static bool isPlay;
  // Tutorial choice of this launch: -1 not read yet, 0 play it, 1 skip it.
  static int tut;

  std::string isJumpStatus = "no";  // "no", "up" (rising), "down" (falling)
  float speed = 30;                 // template; Expert runs override it
  float tiltSpeed = 24;             // template
  float xMin = -6;                  // template: leftmost lane, and one step left
  float xMax = 6;                   // template: rightmost lane, and one step right
  glm::vec3 startPosition{0};
  glm::vec3 endPosition{0};
  float moveToPoint = 0;
  bool du = false;  // a touch is being tracked
  // The open sea's generators on the boat object, switched on once the boat passes the river's
  // last patch; taken from the boat at start.
  Ref<Generator> gc;
  Ref<BoundaryGenerate> bc;
  float speedFactor = 1.2f;
  float gameTime = 0;
  float distance = 0;
  AnimatorLink anim;
  Ref<GameObject> Sea;
  Ref<GameObject> Rain;
  Ref<GameObject> Thunder;
  Ref<GameObject> Cloud;
  int animState = 0;
  bool isHit = false;
  Ref<GameObject> plane;
  bool up = false;
  bool down = false;
  float boostTime = 2;
  Ref<Dolphin> dolph;  // template: swims at the boat's base speed
  Ref<GameObject> tutorial;
  Ref<WeaponFireObject> weapon;  // template: takes the speed factor for the projectiles
  int i = 0;
  glm::vec3 temp{0};
  bool expert = false;
  int currentLevel = 0;
  Ref<GameObject> message;
  Ref<EnvironmentGenerator> generator;
  std::vector<Ref<GameObject>> nightlights;
  // The water system's buoyancy on the boat; only switched off and on here.
  Ref<Component> buoyancy;
  // The random hazards of the boat object, enabled with the generator (absent in this build).
  Ref<Component> randomHazards;

  void EnableNightLights();
  void HideNightLights();
  void DisableMessageInDelay();
  void CancelMessageInDelay();
  void DisableMessage();
  void Check(float speed1);

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // Where the boat is placed when the run skips the tutorial stretch.
  static constexpr glm::vec3 kRunStart{0, -0.14f, 2170.7f};

 private:
  void applyExpertStart();
  void rampSpeed(float dt);
  void runBoosts(float dt);
  glm::vec2 readSwipe();
  void decideSwipe(glm::vec2 swipe);
  void jump();
  void moveVertically(float dt);
  void moveToLane(float dt);
  void setFloating(bool floating);
  Task ShowOpenSea();

  std::string levelName_;
};

}  // namespace tw
