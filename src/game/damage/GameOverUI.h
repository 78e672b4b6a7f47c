#pragma once
// The end of a run: shows score, coins and distance, keeps the best score of the mode,
// credits the run's coins once, and offers Retry (the next level) and Home.
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class GameOverUI : public ScreenUI<GameOverUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/GameOver";
  static constexpr std::string_view kName = "GameOverUI";
  static constexpr float kShowAdDelay = 0.2f;
  static constexpr int kShareCoins = 25;
  static constexpr float kShareHomeDelay = 1;

  Ref<Text> bestScoreT;   // template
  Ref<Text> scoreT;       // template
  Ref<Text> coinsT;       // template
  Ref<Text> distanceT;    // template
  Ref<Text> totalCoinsT;  // template
  int score = 0;
  int coins = 0;
  int distance = 0;
  bool sharePaid = false;  // the share's coins were credited on this screen
  // One way out per screen: a share's delayed trip home and a Retry pressed before it would
  // otherwise chain two fades, one scene after the other.
  bool leaving = false;

  // The run's result; called in the same step as ShowUI, before the screen's set-up.
  void SetData(int score, int coins, int distance);
  void OnButtonPressed(const std::string& button);

  const HandlerTable* handlers() const override;
  void start() override;

 private:
  enum class Sound { AsItIs, IntoARun };
  int keepBestScore() const;
  void retry();
  void leaveFor(std::string scene, Sound sound);
  Task FlipShowAd();
  void share();
  Task HomeAfterShare();
};

}  // namespace tw
