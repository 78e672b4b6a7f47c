#pragma once
// The in-run push panel: a gauge fills, then the boat slows to a stop unless the player presses
// the push button; a boat left stalled counts down and is lost. A push sends the boat on again
// and pulls the follow camera back for a moment.
#include <string>

#include "engine/core/Component.h"

namespace tw {

class GameObject;
class Image;
class Text;

class PushPanelManager : public Behaviour<PushPanelManager> {
 public:
  static constexpr float kGaugeRate = 0.1f;  // per second: 10 s to fill
  static constexpr float kSlowDown = 8;      // speed lost per second while the button shows
  static constexpr float kPushSpeed = 40;    // the boat's speed after a push
  static constexpr int kCountdown = 10;      // stalled seconds before the boat is lost
  static constexpr std::string_view kButton = "PushButton";

  Ref<Image> fillBar;          // template
  Ref<GameObject> pushButton;  // template
  float pushButtonTimerSpeed = 0.2f;
  Ref<Image> pushButtonFillBar;  // template
  Ref<GameObject> boat;          // found by the tag "Ship"
  Ref<GameObject> boatCamera;    // found by the tag "MainCamera"
  Ref<Text> timerText;           // template
  int timer = kCountdown;
  float healTimeValue = 0;

  void start() override;
  void update() override;

  void pushButtonClick();

  // The countdown has cost this life its loss; it waits for the boat to come back.
  bool spent() const { return spent_; }

 private:
  void restart();
  void setTimerText(int value);
  float& boatSpeed() const;

  bool spent_ = false;
};

}  // namespace tw
