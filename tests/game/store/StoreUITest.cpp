/*
 * Presses the store's buttons by name and checks prices, levels, balance, the equipped weapon and
 * undo. Levels or supply counts live under "store_<header>_<item>" in the preference store, while
 * the balance is held in Global::coins and saved with a purchase or an undo. Undo covers only what
 * was bought since the current item was opened. Tests set stored levels before they open the
 * screen or its header, then compare the screen, the live store and the file.
 */
#include <gtest/gtest.h>

#include "../menus/ScreenWorld.h"
#include "engine/ui/Button.h"
#include "game/hud/HudUI.h"
#include "game/menus/PopUpUI.h"
#include "game/store/StoreUI.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

class StoreUITest : public ScreenWorld {
 protected:
  // The store on a real file, so that what a purchase saved can be read back as a relaunch
  // would read it.
  StoreUITest() {
    // The member dir is already built when this body runs. The world was given the base class's
    // store, which this assignment replaces, so the new one has to be registered again.
    store = std::make_unique<PrefStore>(PrefStore::open(dir / "prefs.db"));
    world.setService<PrefStore>(store.get());
  }
  StoreUI& open(int coins = 2500) {
    // Set before the screen is shown, so that it opens with this balance.
    Global::coins = coins;
    StoreUI* s = StoreUI::ShowUI(world);
    EXPECT_NE(s, nullptr);
    frames();
    return *s;
  }
  int saved(const std::string& key, int def = -1) const {
    // A second store opened on the same file sees only what was really written. The default of -1
    // tells a missing key from a stored level 0.
    return PrefStore::open(dir / "prefs.db").getInt(key, def);
  }
  // A missing object or one without a Button gives false as well, so false alone does not show
  // that the button is there.
  bool disabled(const std::string& name) const {
    GameObject* o = world.find(name);
    const Button* b = o ? o->getComponent<Button>() : nullptr;
    return b && !b->interactable;
  }
  bool showing(const std::string& button) const {
    for (const std::string& b : buttons())
      if (b == button) return true;
    return false;
  }

  TempDir dir;
};

TEST_F(StoreUITest, EveryItemHasOnePricePerLevelBelowTheTop) {
  StoreUI& s = open();
  EXPECT_EQ(s.maxLevel(), 4);
  ASSERT_EQ(s.itemtypes.size(), 4u);
  // Four prices cover levels 0 to 4: entry l is the cost of going from level l to l + 1, and each
  // must exceed the one before.
  const size_t items[] = {2, 5, 1, 3};
  for (size_t h = 0; h < 4; ++h) {
    ASSERT_EQ(s.itemtypes[h].items.size(), items[h]) << "header " << h;
    for (size_t i = 0; i < items[h]; ++i) {
      const FooterItem& it = s.itemtypes[h].items[i];
      ASSERT_EQ(it.levelCost.size(), 4u) << h << "_" << i;
      for (size_t l = 0; l < 4; ++l) {
        EXPECT_GT(it.levelCost[l], 0) << h << "_" << i;
        if (l > 0) {
          EXPECT_GT(it.levelCost[l], it.levelCost[l - 1]) << h << "_" << i;
        }
      }
    }
    EXPECT_EQ(s.footers[h]->transform().childCount(), items[h]) << "one button per item";
  }
  // A new player (2500 coins) affords the first level of every item at once.
  for (const HeaderItem& h : s.itemtypes)
    for (const FooterItem& it : h.items) EXPECT_LE(it.levelCost[0], 2500);
}

TEST_F(StoreUITest, OpensOnWeaponsAndTheSuppliesOpenOnTorches) {
  StoreUI& s = open();
  EXPECT_EQ(s.selectedHeaderItem, 0);
  EXPECT_EQ(s.selectedFooterItem, 0);
  EXPECT_EQ(textOf("ItemTitle"), "Arrow Damage : 10");
  EXPECT_TRUE(press("StoreHeader3"));
  // The supplies open on their third item; the other headers open on their first.
  EXPECT_EQ(s.selectedFooterItem, 2);
  EXPECT_EQ(textOf("ItemName"), "Torches");
  EXPECT_EQ(textOf("ItemTitle"), "Level : 0") << "5 torches: tier 0";
  EXPECT_TRUE(press("StoreHeader1"));
  EXPECT_EQ(s.selectedFooterItem, 0);
  EXPECT_EQ(textOf("ItemTitle"), "Duration : 2 Sec");
  EXPECT_TRUE(press("StoreHeader2"));
  EXPECT_EQ(textOf("ItemTitle"), "Strength : 100");
}

TEST_F(StoreUITest, OnePressOnTheArrowsBuysEveryLevelItCanPayThenSaysNotEnough) {
  // 3510 coins pay the first three levels, 3500 together, and the 10 left cannot pay the 4000 for
  // the fourth.
  StoreUI& s = open(500 + 1000 + 2000 + 10);
  EXPECT_TRUE(press("StoreBuy"));
  EXPECT_EQ(store->getInt("store_0_0"), 3);
  EXPECT_EQ(Global::coins, 10);
  EXPECT_EQ(s._upgradeCount, 3);
  EXPECT_NE(PopUpUI::live(), nullptr) << "the fourth level could not be paid";
  EXPECT_EQ(store->getInt("CurrentWeaponLevel"), 3);
  EXPECT_EQ(saved("store_0_0"), 3);
  EXPECT_EQ(saved("coins"), 10);
}

TEST_F(StoreUITest, ArrowsAtTheTopHandOverToTheRocksWithoutAPopUp) {
  // 7500 is the exact price of all four levels. Reaching the top selects and equips the next
  // weapon at level 0, so the purchase ends without a complaint about coins.
  StoreUI& s = open(500 + 1000 + 2000 + 4000);
  EXPECT_TRUE(press("StoreBuy"));
  EXPECT_EQ(store->getInt("store_0_0"), 4);
  EXPECT_EQ(Global::coins, 0);
  EXPECT_EQ(PopUpUI::live(), nullptr);
  EXPECT_EQ(s.selectedFooterItem, 1) << "the rocks are shown";
  EXPECT_EQ(store->getInt("CurrentWeapon"), 1);
  EXPECT_EQ(store->getInt("CurrentWeaponLevel"), 0);
  EXPECT_TRUE(disabled("Equipped0"));
  EXPECT_FALSE(disabled("Equipped1"));
}

TEST_F(StoreUITest, TwoPurchasesAndTwoUndosPutLevelAndBalanceBackExactly) {
  // Starts at a level owned before the visit, which undo must not sell: the minus button is
  // disabled until something is bought.
  store->setInt("store_1_0", 1);
  StoreUI& s = open(5000);
  ASSERT_TRUE(press("StoreHeader1"));
  EXPECT_TRUE(disabled("UpgradeMinus"));
  EXPECT_TRUE(press("UpgradePlus"));
  // The plus and buy buttons each bought one level, for 900 and 1800, leaving 2300. The two undos
  // return 1800 and then 900.
  EXPECT_TRUE(press("StoreBuy"));
  EXPECT_EQ(store->getInt("store_1_0"), 3);
  EXPECT_EQ(Global::coins, 5000 - 900 - 1800);
  EXPECT_EQ(textOf("ItemTitle"), "Duration : 12 Sec");
  EXPECT_TRUE(press("UpgradeMinus"));
  EXPECT_TRUE(press("UpgradeMinus"));
  EXPECT_EQ(store->getInt("store_1_0"), 1);
  EXPECT_EQ(Global::coins, 5000);
  EXPECT_EQ(s._upgradeCount, 0);
  EXPECT_TRUE(disabled("UpgradeMinus")) << "a third undo is not possible";
  // Pressing a disabled button reports false.
  EXPECT_FALSE(press("UpgradeMinus"));
  EXPECT_EQ(saved("store_1_0"), 1);
  EXPECT_EQ(saved("coins"), 5000);
  // Opening another item starts a new list: its undo cannot give back the magnet.
  EXPECT_TRUE(press("StoreBuy"));
  // The purchase just above could still be undone here; switching items is what drops it.
  EXPECT_TRUE(press("StoreItem1_1"));
  EXPECT_TRUE(disabled("UpgradeMinus"));
}

TEST_F(StoreUITest, SuppliesCountUsesAndTheHudCountersFollowPurchaseAndUndo) {
  // The counters start at what a new player's store reads, 2 and 5, so they can be compared with
  // the stored counts after each step.
  HudUI::spPowerCount = 2;
  HudUI::torchCount = 5;
  open(1000);
  ASSERT_TRUE(press("StoreHeader3"));
  ASSERT_TRUE(press("StoreItem3_0"));
  EXPECT_EQ(textOf("ItemTitle"), "Level : 0");
  EXPECT_TRUE(press("StoreBuy"));
  // A supply stores uses, not levels: 2 plus 10 is 12. The title shows the tier worked out from
  // that count, and the tier sets the next price, 400 after the first 200.
  EXPECT_EQ(store->getInt("store_3_0"), 12) << "the two a new player has, and ten";
  EXPECT_EQ(textOf("ItemTitle"), "Level : 1");
  EXPECT_EQ(HudUI::spPowerCount, 12);
  EXPECT_EQ(Global::coins, 800);
  EXPECT_EQ(textOf("CostValue"), "400") << "tier 1";
  EXPECT_TRUE(press("UpgradeMinus"));
  EXPECT_EQ(store->getInt("store_3_0"), 2) << "undo gives back exactly what was bought";
  EXPECT_EQ(HudUI::spPowerCount, 2);
  EXPECT_EQ(Global::coins, 1000);

  ASSERT_TRUE(press("StoreItem3_2"));
  EXPECT_TRUE(press("StoreBuy"));
  // Torches come five at a time, so 5 becomes 10 and undo takes back five, not ten.
  EXPECT_EQ(store->getInt("store_3_2"), 10);
  EXPECT_EQ(HudUI::torchCount, 10);
  EXPECT_EQ(textOf("ItemTitle"), "Level : 1");
  EXPECT_TRUE(press("UpgradeMinus"));
  EXPECT_EQ(store->getInt("store_3_2"), 5);
  EXPECT_EQ(HudUI::torchCount, 5);
}

TEST_F(StoreUITest, AStoredLevelPastTheTopReadsAsTheTopAndBelowZeroAsZero) {
  struct Case {
    int stored;
    int reads;
    bool buyable;
  };
  // 7 reads as 4, where the buy button is gone and plus is disabled; -3 reads as 0 and can be
  // bought. Going back at the end lets the next case open the store afresh.
  for (const Case c : {Case{4, 4, false}, Case{7, 4, false}, Case{-3, 0, true}}) {
    SCOPED_TRACE(c.stored);
    store->setInt("store_2_0", c.stored);
    StoreUI& s = open(10000);
    ASSERT_TRUE(press("StoreHeader2"));
    EXPECT_EQ(s.level(), c.reads);
    EXPECT_EQ(showing("StoreBuy"), c.buyable);
    EXPECT_EQ(disabled("UpgradePlus"), !c.buyable);
    EXPECT_TRUE(press("StoreBack"));
  }
}

TEST_F(StoreUITest, NotEnoughCoinsChangesNothing) {
  StoreUI& s = open(399);
  ASSERT_TRUE(press("StoreHeader1"));
  EXPECT_TRUE(press("StoreBuy"));
  EXPECT_NE(PopUpUI::live(), nullptr);
  EXPECT_EQ(Global::coins, 399);
  // Checks for the key itself, because a written level 0 would read the same as no purchase.
  EXPECT_FALSE(store->hasKey("store_1_0"));
  EXPECT_EQ(s._upgradeCount, 0);
}

TEST_F(StoreUITest, ClosingRunsTheCallersActionOnce) {
  StoreUI& s = open();
  int closed = 0;
  // Set after opening and before the back press, which is what closes the store here. The extra
  // frame would expose a second call.
  s.OnStoreClosed = [&] { ++closed; };
  pressBack();
  frames();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(StoreUI::live(), nullptr);
}

}  // namespace
}  // namespace tw::test
