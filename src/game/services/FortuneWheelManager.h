#pragma once
// The reward wheel on the revive screen: twelve sectors, one spin for a price in coins. Where it
// comes to rest decides the way on: nothing, a trivia revive, a revive at once, or a video that
// revives.
#include <array>
#include <functional>

#include "engine/core/Component.h"

namespace tw {

class Button;
class Text;
class ReviveUI;

class FortuneWheelManager : public Behaviour<FortuneWheelManager> {
 public:
  static constexpr float kSpinSeconds = 4;
  static constexpr float kReviveWait = 0.5f;
  enum class Outcome { Nothing, Trivia, NoahTrivia, Revive, Video };

  bool _isStarted = false;
  std::array<float, 12> _sectorsAngles{};
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  Ref<Button> TurnButton;      // template
  Ref<GameObject> Circle;      // template: the picture that turns
  Ref<Text> CoinsDeltaText;    // template
  Ref<Text> CurrentCoinsText;  // template
  int TurnCost = 300;          // template
  int CurrentCoinsAmount = 0;
  int PreviousCoinsAmount = 0;
  Ref<ReviveUI> reviveUiScript;  // template
  Ref<GameObject> coinPopUpMsg;  // template

  // Spins and outcomes of this launch, for the dump and the monkey.
  static int spins;
  static int lastOutcome;  // an Outcome, -1 before the first spin ends
  // Tests replace the sector draw; it answers 0..11.
  static std::function<int()> drawSector;

  // The outcome of a resting rotation, whole degrees in -330..0.
  static Outcome outcomeFor(int restingDegrees);

  void TurnWheel();
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);

  const HandlerTable* handlers() const override;
  void awake() override;
  void update() override;

 private:
  bool reviveUnderWay() const;
  Task HideCoinsDelta();
  Task UpdateCoinsAmount();
};

}  // namespace tw
