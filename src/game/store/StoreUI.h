#pragma once
// The coin store: four headers (weapons, power-ups, the boat, consumables), each with a row of
// items; an item has a level shown as filled bars and a price for the next one. Purchases made
// since the item was opened can be undone, each giving back exactly what it changed and what
// it cost. Prices and the number of bars are template data (content/ui/StoreTemplates.cpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "game/menus/ScreenUI.h"

namespace tw {

class Button;
class Image;
class Text;

struct FooterItem {
  Sprite sprite;
  // levelCost[L]: the price of going from level L to L + 1; for consumables, of a purchase
  // while the count is in tier L (count / 10).
  std::vector<int> levelCost;
};

struct HeaderItem {
  std::vector<FooterItem> items;
};

class StoreUI : public ScreenUI<StoreUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Store";
  static constexpr std::string_view kName = "StoreUI";
  enum Header { Weapons = 0, PowerUps = 1, Boat = 2, Consumables = 3 };
  static constexpr int kWeaponStepsPerPress = 4;

  int selectedHeaderItem = 0;  // template: the header shown first
  int selectedFooterItem = 0;
  std::vector<Ref<GameObject>> footers;   // template: one item row per header
  Ref<Image> frameicon;                   // template
  Ref<Button> upgradePlusButton;          // template
  Ref<Button> upgradeMinusButton;         // template
  std::vector<Ref<Image>> filledBars;     // template: their number is every item's top level
  Ref<GameObject> upgradeGroup;           // template
  Ref<Text> count;                        // template: not shown by the store
  Ref<GameObject> costIcon;               // template
  Ref<Text> costValue;                    // template
  Ref<Text> buyText;                      // template
  Ref<GameObject> costButton;             // template
  Ref<Text> availableCoins;               // template
  Ref<Text> title;                        // template: what the current level gives
  Ref<Text> itemName;                     // template: the selected item's name
  std::vector<HeaderItem> itemtypes;      // template: the catalogue, in header and item order
  std::vector<Ref<Image>> headerButtons;  // template: the tabs, tinted to show the open one
  glm::vec4 selectedTint{1, 1, 1, 1};     // template
  glm::vec4 unselectedTint{1, 1, 1, 1};   // template
  int _coins = 0;
  int _upgradeCount = 0;
  // Run after the store is closed with the back key (the HUD resumes the run through it).
  std::function<void()> OnStoreClosed;

  void OnHeaderButtonPressed(int index);
  void OnFooterButtonPressed(int index);
  void OnHeaderButton(int index);
  void OnFooterButton(int index, bool resetMinus);
  void OnBuyPressed();
  void OnDegradePressed();
  void OnBackPressed();

  // The number of bars: the top level of every item.
  int maxLevel() const { return static_cast<int>(filledBars.size()); }
  // The selected item's level as the store reads it: within 0 … maxLevel().
  int level() const;
  static std::string key(int header, int item);
  // The name of the buttons in the layout, for scripts and tests.
  static std::string headerButtonName(int header);
  static std::string itemButtonName(int header, int item);

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // What one purchase changed, so an undo can put back exactly that.
  struct Purchase {
    std::string key;
    int oldValue = 0;
    int price = 0;
  };
  const FooterItem* item() const;
  int stored(const std::string& key) const;
  // Stores the item's new value and the balance in one save. False when it cannot be paid.
  bool buyStep(int price, int newValue);
  void copyToHud(int item, int value) const;
  void showTitle(int l);
  void showSelection();
  void writeBalance();
  void notEnoughCoins();

  std::vector<Purchase> journal_;
};

}  // namespace tw
