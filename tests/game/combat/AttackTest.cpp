/*
 * Covers the boat's weapons: which target is chosen, when a shot is fired and how ammunition is
 * counted. AttackWeapon leaves a request that is carried out in a later frame, so the tests press,
 * run frames and then read the static count in HudUI. Target choice is the exception and is called
 * directly with a position and a layer mask. The stored weapon kind is picked up from the
 * preferences while the game runs.
 */
#include <climits>

#include "game/combat/Attack.h"
#include "game/combat/CombatFixture.h"

namespace tw {
namespace {

class AttackTest : public testing::CombatFixture {};

// The table brackets the limits: 40 ahead is refused and 41 taken, 1.9 to the side is taken and 2
// refused. A target 10 below the water is out even though its x and z fit.
TEST_F(AttackTest, TargetIsTheNearestInTheLaneMoreThan40Ahead) {
  armedBoat();
  struct Case {
    glm::vec3 at;
    bool chosen;
  } cases[] = {
      {{0, 0, 39}, false},   {{0, 0, 40}, false}, {{0, 0, 41}, true},
      {{1.9f, 0, 60}, true}, {{2, 0, 60}, false}, {{6, 0, 60}, false},
      {{-6, 0, 60}, false},  {{0, 0, 499}, true}, {{0, -10, 60}, false},  // gone under
  };
  for (const Case& c : cases) {
    GameObject& t = target("Barrel1", c.at);
    frames();
    Collider* chosen = Attack::chooseTarget(*world, {0, 0, 0}, combat::kTargetMask);
    EXPECT_EQ(chosen && &chosen->gameObject() == &t, c.chosen)
        << "target at " << c.at.x << ", " << c.at.y << ", " << c.at.z;
    // Removed, with a frame to let that happen, because a target left standing could be the
    // nearest one in the next case.
    world->destroy(t);
    frames();
  }
  // The farther target is made first and the coin last, so neither order of creation gives the
  // right answer by accident.
  GameObject& far = target("Barrel1", {0, 0, 90});
  GameObject& near = target("Barrel1", {0.5f, 0, 50});
  target("Coin", {0, 0, 45}).setLayer(0);  // off the layer: never aimed at
  frames();
  Collider* chosen = Attack::chooseTarget(*world, {0, 0, 0}, combat::kTargetMask);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(&chosen->gameObject(), &near);
  (void)far;
}

TEST_F(AttackTest, AShotSpendsOneAmmunitionAndLaunchesThreeProjectilesThatLiveTwoSeconds) {
  armedBoat();
  frames();
  HudUI::weaponCount = 5;
  Attack::AttackWeapon();
  Attack::AttackWeapon();  // two presses within one frame make one shot
  frames();
  EXPECT_EQ(HudUI::weaponCount, 4);
  // The two other deck models are inactive and not counted, so 4 is one model plus three
  // projectiles.
  EXPECT_EQ(world->findObjectsOfType<WeaponFireObject>().size(), 4u) << "the deck model and 3";
  seconds(2.1f);
  EXPECT_EQ(world->findObjectsOfType<WeaponFireObject>().size(), 1u);
}

TEST_F(AttackTest, OneArrowLeftAndTwoPressesInConsecutiveFramesNeverGoBelowZero) {
  armedBoat();
  frames();
  // The first press spends the last shot, and the second finds 0 and must leave it there.
  HudUI::weaponCount = 1;
  Attack::AttackWeapon();
  frames();
  Attack::AttackWeapon();
  frames();
  EXPECT_EQ(HudUI::weaponCount, 0);
}

TEST_F(AttackTest, CannonRequestsHalfASecondApartFireAtOnceAndWhenLoadedAgain) {
  chooseWeapon(2);
  armedBoat();
  frames();
  HudUI::weaponCount = 10;
  Attack::AttackWeapon();
  frames();
  EXPECT_EQ(HudUI::weaponCount, 9) << "the loaded cannon fires at once";
  EXPECT_FALSE(attack->cannon);
  seconds(0.5f);
  // This request comes during the reload and is kept, not dropped. By the next check about 1.9 s
  // have passed since the first shot, and 0.2 s later the 2 s are over.
  Attack::AttackWeapon();
  seconds(1.4f);
  EXPECT_EQ(HudUI::weaponCount, 9) << "the second request waits for the reload";
  seconds(0.2f);
  EXPECT_EQ(HudUI::weaponCount, 8) << "and fires once 2 s have passed since the first shot";
}

TEST_F(AttackTest, HostileStoredChoicesAndAmmunitionAreKeptInRange) {
  armedBoat();
  // Stored kinds are limited to 0..2 before they index the Arrow array: -3 becomes 0 and 7 becomes
  // 2. The boat already exists, so a changed choice also takes effect during a run.
  for (auto [stored, kind] : {std::pair{-3, 0}, std::pair{1, 1}, std::pair{7, 2}}) {
    chooseWeapon(stored);
    frames();
    EXPECT_EQ(attack->currentWeapon, kind) << stored;
    EXPECT_EQ(attack->arrow2.get(), attack->Arrow[static_cast<size_t>(kind)].get());
    EXPECT_TRUE(attack->Arrow[static_cast<size_t>(kind)]->activeSelf());
  }
  // Adding 10 here would pass INT_MAX, and signed overflow is undefined in C++, so the sum has to
  // stop at the limit.
  HudUI::weaponCount = INT_MAX - 3;
  Attack::addAmmo(Attack::kAmmoPickup);
  EXPECT_EQ(HudUI::weaponCount, INT_MAX);
}

TEST_F(AttackTest, AnAmmunitionPickupAddsTen) {
  armedBoat();
  frames();
  HudUI::weaponCount = 3;
  // A handle, not a reference: the picked-up box is gone by the time it is checked.
  const Ref<GameObject> box(&thing("Ammo", {0, 0, 0}));
  frames(2);
  EXPECT_EQ(HudUI::weaponCount, 13);
  EXPECT_TRUE(!box.get() || box->isDestroying());
}

}  // namespace
}  // namespace tw
