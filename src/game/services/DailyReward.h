#pragma once
// A button that pays 100 coins and then locks for a day, counting down until it opens again.
// The time of the last claim is stored, so the lock holds across launches.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace tw {

class Button;
class Text;

class DailyReward : public Behaviour<DailyReward> {
 public:
  static constexpr int kCoins = 100;

  int secondsToWait = 10;  // template (the menu's panel waits a day)
  bool canGetReward = true;
  Ref<Button> rewardButton;    // template
  Ref<GameObject> bonusPanel;  // template
  Ref<Text> displayText;       // template
  Ref<Text> messageText;       // template
  uint64_t lastRewarded = 0;
  double secondsLeft = 0;

  // Claims made this launch, for the dump and the monkey.
  static int claims;

  void GetReward();
  bool CanGetReward();
  // The countdown as the panel shows it: "25h 00m 00s".
  static std::string countdownText(double secondsLeft);
  // A stored claim time: its decimal digits, or nothing when damaged (said in the log).
  static std::optional<uint64_t> parseStored(const std::string& text);

  const HandlerTable* handlers() const override;
  void start() override;
  void update() override;

 private:
  uint64_t nowTicks() const;
};

}  // namespace tw
