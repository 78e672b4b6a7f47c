#pragma once
// The arena's own interface: the balance, the pet-shop panel, the way out, and the hints of a
// first visit, which lead the player to take the free chicken and tap it:
//   after 1.75 s the first arrow and dialogue point at the pet-shop button; opening the shop
//   hides them and 0.32 s later the second pair points at the chicken's buy button (the only
//   one that works); taking the chicken closes the shop and asks for a tap on it; the tap shows
//   the congratulations and the back button and opens every other pet to buying.
// The back key always leaves (closing the shop first when it is open), hints or not.
#include <string_view>

#include <glm/vec3.hpp>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class PetUIManager : public ScreenUI<PetUIManager> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/PetArena";
  static constexpr std::string_view kName = "PetUIManager";
  static constexpr float kFirstHintDelay = 1.75f;
  static constexpr float kSecondHintDelay = 0.32f;
  static constexpr float kCongratulationsDelay = 0.8f;

  Ref<GameObject> petPanel;  // template: the shop's ten cards
  Ref<GameObject> firstArrow, firstDialogue, secondArrow, secondDialogue;
  Ref<GameObject> tapOnPetPanel, congratulationsPanel, backBtn;
  Ref<Text> coinsText;
  Ref<GameObject> coinPopup;  // template: a hidden "+N" text shown as a copy on each payment
  bool tutorial = true;

  void SetCoinsText();
  bool isTutorial() const { return tutorial; }
  void OnClick_PetShopBtn();
  void OnClick_BuyChickenBtn();
  void OnClick_Chicken();
  void onExitButtonPress();
  void onShowButtonPress() {}
  // The shop panel's own buttons.
  void OpenShop();
  void CloseShop();
  void OnCongratulationsClosed();
  // "+amount" rising from a world point: what a tap on an animal paid.
  void ShowCoins(const glm::vec3& from, int amount);
  void OnBackPressed();
  bool shopOpen() const;
  // A panel lies over the meadow: a touch there is the panel's, never an animal's.
  bool coversMeadow() const;
  // Which hint is on show: "shop", "buy", "tap", "done" or "" for none.
  std::string_view hint() const;

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  Task ShowLater(float delay, Ref<GameObject> arrow, Ref<GameObject> dialogue);
  // The first visit's chicken is not bought yet (stored "tutorial" is still 1).
  static bool chickenToTake();

  SequenceId hint_ = 0;  // the hint on its way, if any
};

}  // namespace tw
