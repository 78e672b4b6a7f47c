#pragma once
// An animal of the pet arena: it idles, walks and runs about the meadow on its own, and pays
// coinsToGive when tapped once its bonus bar has refilled. The refill counts device time, so it
// goes on between launches: the time of the last paying tap is stored under the animal's
// object name + "_lastClicked" as seconds (decimal text) since 1970-01-01 08:00:00 UTC.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class Animator;
class PetBar;

class BonusAnimals : public Behaviour<BonusAnimals> {
 public:
  // The start of the stored time scale, in seconds after 1970-01-01 00:00:00 UTC.
  static constexpr double kEpochOffsetSeconds = 8 * 3600;
  // Where targets are drawn, about the arena's centre.
  static constexpr float kTargetRange = 12;
  static constexpr float kArriveDistance = 2.5f;
  static constexpr float kJumpSeconds = 0.75f;
  // The chicken of the first visit's hints; its object carries this very name.
  static constexpr std::string_view kTutorialPet = "chiken";

  glm::vec3 target{0};
  bool moving = false;
  bool isTargetSet = false;
  float moveSpeed = 1;                 // template, units a second
  float rotationSpeed = 4;             // template, radians a second
  float normalWalkSpeed = 0;           // moveSpeed at set-up
  float fillTime = 120;                // template, seconds
  double timer = 0;                    // seconds since the last paying tap
  Ref<PetBar> fillImage;               // template
  Ref<GameObject> coinParticleSystem;  // template, shown as a copy on each paying tap
  std::string curr_AnimationName;
  double LastTimeClicked = 0;
  int coinsToGive = 10;  // template
  bool hasChangedAnimation = false;

  void MovePet();
  void MoveRandomly();
  // Seconds from 1970-01-01 08:00:00 UTC to now by the device clock.
  double TimeInSeconds() const;
  // The stored text as a time, or nothing when it is not a finite decimal number.
  static std::optional<double> parseStored(std::string_view text);
  // Whether a tap now would pay.
  bool ready() const { return timer >= fillTime; }
  float fill() const;

  const HandlerTable* handlers() const override;
  void start() override;
  void update() override;
  void onTapped() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;
  void onCollisionStay(const Collision& c) override;

 private:
  Task MoveCycle();
  Task ResumeAfterJump();
  void play(std::string_view state);
  void touched(const GameObject& other);
  Animator* animator() const;

  SequenceId jumpRecovery_ = 0;
};

}  // namespace tw
