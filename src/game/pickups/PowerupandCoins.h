#pragma once
// The run's score and coins, the power meter and the three power-up timers (multiplier,
// magnet, shield), with the shield shown around the boat while it is up.
#include "engine/core/Component.h"
#include "game/ship/AnimatorLink.h"

namespace tw {

class PowerupandCoins : public Behaviour<PowerupandCoins> {
 public:
  static constexpr int kPowerMeterFull = 50;

  int score = 0;
  int coin = 0;
  int time = 0;  // seconds of the power-up taken last
  int multiplier = 1;
  bool magnet1 = false;
  bool shield = false;
  int power = 0;           // the power meter, 0..49
  Ref<GameObject> Shield;  // template: the shield around the boat
  bool mul = false;
  int scoreCoins = 0;  // published by a CoinCollection
  AnimatorLink shieldAnim;
  int animState = 0;
  float currentPowerValue = 0;
  float currentPowerMax = 1;
  float scorecounter = 0;

  // A coin the dove collected: counted as if the boat had touched it.
  void ScoreByBird();
  void DecreaseTime();
  void DecreaseMagnetTime();
  void DecreaseShieldTime();

  const HandlerTable* handlers() const override;
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;

 private:
  void countCoin();
  void collectCoin(GameObject& coin);
  void takePowerUp(GameObject& pickup);
  void startPowerTimer(const char* endCall, int seconds);
  Task EnableShield();
  Task DisableShield();

  SequenceId disableShield_ = 0;
};

}  // namespace tw
