#pragma once
// The revive screen of a wrecked boat: pay coins (the price rises by 100 with each revive),
// watch a video or answer trivia to sail on, or let the boat go. It never closes by itself.
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Button;
class Slider;
class Text;

class ReviveUI : public ScreenUI<ReviveUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Revive";
  static constexpr std::string_view kName = "ReviveUI";
  // Questions: the three-question panel, the second trivia way back.
  enum Option { Video = 0, Coins = 1, Trivia = 2, Questions = 3 };

  Ref<Slider> slider;  // template: the countdown bar
  float timer = 0;
  float waitTime = 6;           // replaced by no limit at set-up
  bool pauseTimer = false;      // a revive is under way: options and the back key are ignored
  Ref<Text> availableCoins;     // template
  Ref<Button> bibleTrivialBtn;  // template
  Ref<Text> reviveCoinText;     // template

  // Every call also stops the music.
  static ReviveUI* ShowUI(World& world);
  // The coin price of the next revive: the stored factor times 100.
  static int price();

  void OnButtonPressed(int index);
  // Let the boat go.
  void OnBackPressed();
  // Waits `wait` seconds of real time, revives the boat, raises the price and closes.
  Task Revive(float wait);

  const HandlerTable* handlers() const override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void payWithCoins();
  void showTexts();
};

}  // namespace tw
