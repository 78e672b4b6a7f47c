#pragma once
// The front of the game: the balance, the play buttons, the boat carousel with its
// Select / Buy button, and the way into the store, the settings, info, feedback and the pet
// arena. A button whose feature cannot work yet stands in the layout, shown but not pressable.
#include <functional>
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Button;
class ScrollSnapRect;
class Text;

class MainMenuUI : public ScreenUI<MainMenuUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/MainMenu";
  static constexpr std::string_view kName = "MainMenuUI";
  static constexpr int kShipPrice = 5000;
  static constexpr int kFreeShips = 3;

  Ref<Text> version;                  // template
  Ref<Button> WatchAdButton;          // template
  Ref<GameObject> notificationPanel;  // template: its first child's first child is the text
  Ref<Text> txtTotalCoins;            // template
  int totalShips = 10;
  Ref<GameObject> shipBtn;  // template: child 0 "Select", 1 the price, 2 the price's icon
  Ref<ScrollSnapRect> scrollSnapRect;  // template
  Ref<Text> nextLevelText;             // template: the title the Novice button sails into
  Ref<Text> shipName;                  // template: the name of the boat on show
  // The maker's contact page; a setting of the build, not of the code.
  std::string feedbackUrl;
  // Told the boat on show whenever the carousel's page changes (the harbour shows its model).
  std::function<void(int)> onShipShown;

  void OnButtonPressed(const std::string& button);
  void OnClick_PetArena();
  void OnClick_ShipBuyBtn();
  void setUpPanelScreen();
  void showPurchaseStatus(bool status);
  void OnNotificationClosed();
  int currentPage() const;

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;

 private:
  void setStatusText(const std::string& key);
  void refreshWatchAd();
  int shownShip_ = -1;
};

}  // namespace tw
