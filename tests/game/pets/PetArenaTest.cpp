/*
 * Plays the pet arena through its buttons and animals: buying pets, the first visit's hints,
 * tapping for coins, refilling bars and wandering. A test writes its stored values first and then
 * calls open(), since the arena takes them up as it opens; after that it presses, taps or lets
 * time pass. Global::coins and the store are checked side by side, because a purchase or a payout
 * must reach both. Rows of kPets supply the expected rewards and waiting times, and
 * PetUnlockSystem's indices address the same table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PetWorld.h"
#include "content/pets/ArenaModels.h"
#include "content/pets/PetSheet.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/pets/PetCoinPopup.h"

namespace tw::test {
namespace {

using content::pets::kPets;

class PetArenaTest : public PetWorld {};

TEST_F(PetArenaTest, APetCostsExactlyItsPriceAndIsBoughtOnce) {
  const struct {
    const char* pet;
    int price;
  } cases[] = {{"cat", 600}, {"cow", 3000}, {"sheep", 2000}};
  // Without this the arena would open as a first visit, where every pet but the chicken is locked
  // and the presses below would fail.
  firstVisitDone();
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pet);
    const std::string button = std::string("Unlock_") + c.pet;
    arena().OpenShop();
    frames();
    // One coin short, then the exact price: the cat at 599 leaves no status key and all 599 coins,
    // while at 600 it is owned and the balance is 0. The press itself must succeed both times, so
    // the refusal comes from the purchase and not from a disabled button.
    Global::coins = c.price - 1;
    ASSERT_TRUE(press(button));
    EXPECT_FALSE(store->hasKey(std::string(c.pet) + "_status")) << "one coin short";
    EXPECT_EQ(Global::coins, c.price - 1);
    EXPECT_FALSE(animal(c.pet)) << "not on the meadow";

    Global::coins = c.price;
    ASSERT_TRUE(press(button));
    EXPECT_EQ(store->getInt(std::string(c.pet) + "_status"), 1);
    EXPECT_EQ(Global::coins, 0);
    EXPECT_EQ(store->getInt("coins", -1), 0) << "the balance is saved with the pet";
    EXPECT_EQ(textOf(std::string(c.pet) + "_UnlockBTN_Text"), "PURCHASED");
    EXPECT_NE(animal(c.pet), nullptr) << "shown on the meadow";

    // Ten thousand covers even the dearest of the three prices, so an unchanged balance can only
    // mean that the pet is already owned.
    Global::coins = 10'000;
    ASSERT_TRUE(press(button));
    EXPECT_EQ(Global::coins, 10'000) << "an owned pet is not sold twice";
  }
}

TEST_F(PetArenaTest, ADamagedStatusKeepsThePetInsteadOfHidingItOrSellingItAgain) {
  firstVisitDone();
  // An owned pet is normally stored as 1, as own() writes it. Any other number such as 7 must lean
  // towards the player and count as owned.
  store->setInt("goat_status", 7);
  open();
  EXPECT_NE(animal("goat"), nullptr);
  arena().OpenShop();
  frames();
  const int coins = Global::coins;
  ASSERT_TRUE(press("Unlock_goat"));
  EXPECT_EQ(Global::coins, coins);
  EXPECT_EQ(textOf("goat_UnlockBTN_Text"), "PURCHASED");
}

TEST_F(PetArenaTest, TheFirstVisitSellsOnlyTheFreeChickenUntilItIsTapped) {
  Global::coins = 0;
  open();
  EXPECT_TRUE(arena().isTutorial());
  EXPECT_EQ(arena().hint(), "");
  EXPECT_FALSE(showing("PetBack")) << "the hints keep the player in";
  // The extra 0.05 s carries the clock just past the delay, so the check does not hang on the
  // exact frame at which the hint appears.
  seconds(PetUIManager::kFirstHintDelay + 0.05);
  EXPECT_EQ(arena().hint(), "shop");

  ASSERT_TRUE(press("PetShopBtn"));
  seconds(PetUIManager::kSecondHintDelay + 0.05);
  EXPECT_EQ(arena().hint(), "buy");
  for (int i = 0; i < PetUnlockSystem::kPets; ++i)
    EXPECT_EQ(shop().unlockButton(i)->interactable, i == PetUnlockSystem::kChicken)
        << PetUnlockSystem::kNames[static_cast<size_t>(i)];
  EXPECT_EQ(shop().priceObjects[PetUnlockSystem::kChicken]->getComponentInChildren<Text>()->text(),
            "FREE");

  ASSERT_TRUE(press("Unlock_chicken")) << "free, so even an empty purse takes it";
  EXPECT_EQ(store->getInt("chicken_status"), 1);
  // The default of 1 matters: a missing key would read as 1, so 0 proves the value was written.
  // The stored flag is already cleared at the purchase, although the other pets stay locked until
  // the tap.
  EXPECT_EQ(store->getInt("tutorial", 1), 0);
  EXPECT_FALSE(arena().shopOpen()) << "the chicken is to be tapped on the meadow";
  EXPECT_EQ(arena().hint(), "tap");
  for (int i = 0; i < PetUnlockSystem::kPets; ++i) {
    if (i != PetUnlockSystem::kChicken) {
      EXPECT_FALSE(shop().unlockButton(i)->interactable) << "still locked until the tap";
    }
  }

  // Back into the shop before the tap: no arrow points at the chicken already taken, and the
  // request to tap it waits for the meadow.
  ASSERT_TRUE(press("PetShopBtn"));
  // The same wait brought up the "buy" hint on the earlier visit to the shop; this time it must
  // bring nothing.
  seconds(PetUIManager::kSecondHintDelay + 0.05);
  EXPECT_EQ(arena().hint(), "");
  ASSERT_TRUE(press("PetShopClose"));
  EXPECT_EQ(arena().hint(), "tap");

  // The animal in the scene is spelled "chiken", while its status key and shop button use
  // "chicken". The tap time is stored under the scene's spelling, so the two names cannot be
  // swapped.
  tap("chiken");
  // The purse started at 0 and the chicken was free, so the balance equals the reward exactly.
  EXPECT_EQ(Global::coins, kPets[PetUnlockSystem::kChicken].coinsToGive);
  EXPECT_FALSE(arena().isTutorial());
  EXPECT_TRUE(showing("PetBack"));
  for (int i = 0; i < PetUnlockSystem::kPets; ++i)
    EXPECT_TRUE(shop().unlockButton(i)->interactable) << "every pet can be bought now";
  seconds(PetUIManager::kCongratulationsDelay + 0.05);
  EXPECT_EQ(arena().hint(), "done");
  ASSERT_TRUE(press("PetCongratsOk"));
  EXPECT_EQ(arena().hint(), "");
}

TEST_F(PetArenaTest, TheBackKeyAlwaysLeavesClosingTheShopFirst) {
  open();  // a first visit: the back button is hidden
  ASSERT_TRUE(press("PetShopBtn"));
  pressBack();
  EXPECT_FALSE(arena().shopOpen());
  EXPECT_EQ(world.activeScene(), "PetShop");
  // The shop is closed by now, so this second press is the one that leaves for the menu.
  pressBack();
  frames();
  EXPECT_EQ(world.activeScene(), "Menu");
}

TEST_F(PetArenaTest, ATapPaysOnlyWhenTheBarIsFullAndNeverThroughTheShop) {
  firstVisitDone();
  own("dog");
  open();
  BonusAnimals& dog = bonus("dog");
  EXPECT_TRUE(dog.ready()) << "never tapped: ready at once";
  EXPECT_FLOAT_EQ(dog.fill(), 1);
  const int start = Global::coins;

  arena().OpenShop();
  frames();
  // The finger lands where the dog stands, but the open shop must take the touch.
  tap("dog");
  EXPECT_EQ(Global::coins, start) << "the shop covers the meadow";
  ASSERT_TRUE(press("PetShopClose"));

  tap("dog");
  // Row 2 of kPets is the dog's, both for the reward here and for the refill time below.
  const int paid = kPets[2].coinsToGive;
  EXPECT_EQ(Global::coins, start + paid);
  EXPECT_EQ(store->getInt("coins", -1), start + paid);
  EXPECT_NEAR(std::stod(store->getString("dog_lastClicked")), kNowStored, 1e-3)
      << "the tap's time is stored with its coins";
  EXPECT_FALSE(dog.ready());
  EXPECT_EQ(world.findObjectsOfType<ParticleSystem>().size(), 1u) << "one coin burst";
  EXPECT_EQ(textOf("Amount"), "+" + std::to_string(paid));
  seconds(PetCoinPopup::kSeconds + 0.1);
  EXPECT_EQ(textOf("Amount"), "") << "the amount floats away";

  tap("dog");
  EXPECT_EQ(Global::coins, start + paid) << "the bar has only just started to refill";
  // Half the refill time must show as half a bar. The other half plus 0.1 s fills it, and the next
  // tap pays again, which makes two payments in total; the tap in between added nothing.
  seconds(kPets[2].fillTime / 2);
  EXPECT_NEAR(dog.fill(), 0.5f, 0.01f);
  seconds(kPets[2].fillTime / 2 + 0.1);
  tap("dog");
  EXPECT_EQ(Global::coins, start + 2 * paid);
}

// A stored tap time as the arena reads it when it opens, with the clock at kNow.
TEST_F(PetArenaTest, TheStoredTapTimeSetsTheBarAndNeverLocksAPetForever) {
  const double fill = kPets[1].fillTime;
  // A readable time in the past fills the bar by the share of the wait that has gone by, up to 1:
  // a quarter of the wait gives 0.25, twice the wait gives a full bar. A time in the future gives
  // an empty bar and a fresh wait. Text that is not one whole finite number counts as never
  // tapped, so the pet is ready.
  const struct {
    const char* what;
    std::string stored;
    bool ready;
    double filled;  // the bar's share
  } cases[] = {
      {"tapped a quarter of the wait ago", std::to_string(kNowStored - fill / 4), false, 0.25},
      {"tapped longer ago than the wait", std::to_string(kNowStored - 2 * fill), true, 1},
      {"the clock was set back a year", std::to_string(kNowStored + 365 * 86400.0), false, 0},
      {"text", "soon", true, 1},
      {"not a number", "nan", true, 1},
      {"infinite", "inf", true, 1},
      {"out of range", "1e999", true, 1},
      {"empty", "", true, 1},
      {"partly a number", "12abc", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    firstVisitDone();
    own("chicken");
    store->setString("chiken_lastClicked", c.stored);
    open();
    BonusAnimals& chicken = bonus("chiken");
    EXPECT_EQ(chicken.ready(), c.ready);
    EXPECT_NEAR(chicken.fill(), c.filled, 0.01);
    // Leaving the arena makes the next pass load it anew and read the next stored value.
    world.loadSceneNow("Menu");
  }
  // The set-back case restarted the wait from now and stored that.
  store->setString("chiken_lastClicked", std::to_string(kNowStored + 86400));
  open();
  EXPECT_NEAR(std::stod(store->getString("chiken_lastClicked")), kNowStored, 1e-3);
}

TEST_F(PetArenaTest, TheAnimalsWanderInsideTheWalls) {
  firstVisitDone();
  // Every pet has to be owned, because only owned animals stand on the meadow and the loop below
  // expects to find them all.
  for (const auto& p : kPets) own(std::string(p.status));
  open();
  const float inside = content::pets::kFenceHalf;
  bool walked = false;
  // Ten minutes of game time at a coarse step: many walks and runs of every animal.
  for (int i = 0; i < 600 * 20; ++i) {
    // The 12,000 frames of 0.05 s make 600 s. Positions are checked after each frame, so even a
    // short trip through a wall is caught.
    frames(1, 0.05f);
    for (const auto& p : kPets) {
      const GameObject* o = animal(std::string(p.object));
      ASSERT_NE(o, nullptr);
      const glm::vec3 at = o->transform().position();
      ASSERT_LT(std::abs(at.x), inside) << p.object << " left the meadow at frame " << i;
      ASSERT_LT(std::abs(at.z), inside) << p.object << " left the meadow at frame " << i;
      // Animals that never moved would pass the wall checks too; this flag proves that at least
      // one did walk.
      walked |= o->getComponent<BonusAnimals>()->moving;
    }
  }
  EXPECT_TRUE(walked);
}

TEST_F(PetArenaTest, AnAnimalTouchingAWallPicksANewTarget) {
  firstVisitDone();
  own("pony");
  open();
  BonusAnimals& pony = bonus("pony");
  pony.stopAllCoroutines();  // the walk goes on until the wall, whatever the cycle says
  pony.moving = true;
  pony.isTargetSet = true;
  pony.target = {40, 0, 0};  // beyond the wall, as a far target drawn at the edge would be
  // The loop ends as soon as the wall clears isTargetSet. The limit of 2,000 frames, 100 s of game
  // time, turns a pony pushing at the wall for good into a failure instead of a hang.
  for (int i = 0; i < 2000 && pony.isTargetSet; ++i) frames(1, 0.05f);
  EXPECT_FALSE(pony.isTargetSet);
  EXPECT_LT(animal("pony")->transform().position().x, content::pets::kFenceHalf);
}

}  // namespace
}  // namespace tw::test
