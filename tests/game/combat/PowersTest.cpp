// The thunder, the dolphin and dove time.
#include "engine/render/Light.h"
#include "game/ambience/SunLight.h"
#include "game/combat/BirdTime.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/CorvalenPower.h"
#include "game/combat/Dolphin.h"
#include "game/pickups/PowerupandCoins.h"

namespace tw {
namespace {

// The boat stands at z = 1000, so a strike measured from the world's origin and not from the boat
// would hit the wrong targets.
class ThunderTest : public testing::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    armedBoat({0, 0, 1000});
    world->build([&] {
      GameObject& sun = world->createObject("Sun");
      sun.addComponent<Light>();
      light = &sun.addComponent<SunLight>();
      GameObject& strike = world->createObject("Strike");
      strike.setActive(false);
      GameObject& stars = world->createObject("Stars");
      stars.setActive(false);
      power = &world->createObject("Thunder").addComponent<CorvalenPower>();
      power->Boat = Ref<GameObject>(boat);
      power->Super = Ref<GameObject>(&strike);
      power->starParticles = Ref<GameObject>(&stars);
      power->Player = combat::kTargetMask;
    });
  }
  CorvalenPower* power = nullptr;
  SunLight* light = nullptr;
};

// The reach goes both ways along the track: the targets lie about 300 ahead, 400 behind and 600
// ahead. A struck target is recognised by its disabled collider, because its object is still there
// to be asked.
TEST_F(ThunderTest, OneUseStrikesEverythingWithin500OfTheBoatAndThenNothingMore) {
  GameObject& near = target("Rock", {6, 0, 1300});
  GameObject& behind = target("Barrel1", {0, 0, 600});
  GameObject& far = target("Rock", {0, 0, 1600});
  frames();
  HudUI::powerCount = 1;
  CorvalenPower::AttackPower();
  frames();
  EXPECT_EQ(HudUI::powerCount, 0);
  EXPECT_FALSE(near.getComponent<BoxCollider>()->enabled()) << "struck";
  EXPECT_FALSE(behind.getComponent<BoxCollider>()->enabled()) << "struck";
  EXPECT_TRUE(far.getComponent<BoxCollider>()->enabled()) << "601 units away";
  EXPECT_TRUE(light->flashing());
  // IsAttack is up when the power is ready and down during the 2 s recharge.
  EXPECT_FALSE(power->IsAttack);
  seconds(2.1f);
  EXPECT_TRUE(power->IsAttack) << "recharged";
  EXPECT_FLOAT_EQ(light->intensity(), SunLight::kResting);
  // The power is ready again at this point, so it is the empty count alone that refuses the press.
  CorvalenPower::AttackPower();
  frames();
  EXPECT_EQ(HudUI::powerCount, 0);
  EXPECT_FALSE(light->flashing()) << "with no use left the button does nothing";
}

TEST_F(ThunderTest, APressDuringTheRechargeSpendsNothingAndStrikesNothingButFlickersAgain) {
  frames();
  HudUI::powerCount = 3;
  CorvalenPower::AttackPower();
  frames();
  EXPECT_EQ(HudUI::powerCount, 2);
  seconds(1);
  // Placed after the first strike, so only the second press could disable its collider.
  GameObject& rock = target("Rock", {0, 0, 1100});
  frames();
  CorvalenPower::AttackPower();
  frames();
  EXPECT_EQ(HudUI::powerCount, 2);
  EXPECT_TRUE(rock.getComponent<BoxCollider>()->enabled());
  // This is about 2.5 s after the first press and 1.5 s after the second. A flicker still tied to
  // the first press would have ended by now, and the 0.6 s below take the second one past its own
  // 2 s.
  seconds(1.5f);
  EXPECT_TRUE(light->flashing()) << "the second flicker runs its own 2 s";
  seconds(0.6f);
  EXPECT_FALSE(light->flashing());
}

// The component sits on a holder that stays active, and the swimmer with the trigger box is its
// child. Hiding the swimmer therefore does not switch off the component that times it.
class DolphinTest : public testing::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    armedBoat({0, 0, 1000});
    world->build([&] {
      GameObject& holder = world->createObject("DolphinPower");
      holder.addComponent<Rigidbody>().isKinematic = true;
      dolphin = &holder.addComponent<Dolphin>();
      swimmer = &world->createObject("Dolphin", &holder.transform());
      auto& box = swimmer->addComponent<BoxCollider>();
      box.size = {3, 3, 6};
      box.isTrigger = true;
      swimmer->setActive(false);
      dolphin->dolphin = Ref<GameObject>(swimmer);
      dolphin->Boat = Ref<GameObject>(boat);
    });
  }
  Dolphin* dolphin = nullptr;
  GameObject* swimmer = nullptr;
};

TEST_F(DolphinTest, ReleasedForNineSecondsFortyAheadAndSparesWhirlpools) {
  frames();
  HudUI::spPowerCount = 2;
  Dolphin::AttackDolphin();
  frames();
  EXPECT_EQ(HudUI::spPowerCount, 1);
  EXPECT_TRUE(swimmer->activeSelf());
  // The release point is the boat's z plus 40, so 1000 + 40.
  EXPECT_NEAR(swimmer->transform().position().z, 1040, 0.01f) << "speed1 is 0 here";
  // A refused press must also cost nothing, so the count stays at 1.
  Dolphin::AttackDolphin();  // refused while it swims
  frames();
  EXPECT_EQ(HudUI::spPowerCount, 1);
  // Both obstacles lie within the swimmer's box and have the same hit points, so the tag is what
  // tells them apart.
  GameObject& pool = target("WhirlPool", {0, 0, 1040}, 100);
  GameObject& log = target("WoodenLog", {0, 0, 1041}, 100);
  frames(2);
  EXPECT_TRUE(pool.getComponent<BoxCollider>()->enabled()) << "a whirlpool is spared";
  EXPECT_FALSE(log.getComponent<BoxCollider>()->enabled()) << "a log is destroyed";
  // With the few frames before it this stays just under 9 s, and the next 0.3 s go past it.
  seconds(8.8f);
  EXPECT_TRUE(swimmer->activeSelf());
  seconds(0.3f);
  EXPECT_FALSE(swimmer->activeSelf()) << "hidden 9 s after the release";
  // The flag is up when a release is allowed, so it must rise again once the swimmer is hidden.
  EXPECT_TRUE(Dolphin::dolphactive);
}

TEST_F(DolphinTest, NoUseLeftReleasesNothingAndANewRunMayReleaseAgain) {
  frames();
  HudUI::spPowerCount = 0;
  Dolphin::AttackDolphin();
  frames();
  EXPECT_FALSE(swimmer->activeSelf());
  EXPECT_EQ(HudUI::spPowerCount, 0);
  // A run left while the dolphin swam leaves the flag down; the next run's dolphin lifts it.
  Dolphin::dolphactive = false;
  // This dolphin has no swimmer and no boat set, so raising the flag at the start must not depend
  // on either.
  world->build([&] { world->createObject("NextRun").addComponent<Dolphin>(); });
  frames();
  EXPECT_TRUE(Dolphin::dolphactive);
}

// These tests need no weapons, so they build a plain boat themselves and skip armedBoat.
class DoveTest : public testing::CombatFixture {};

TEST_F(DoveTest, TheCollectorClimbsInStepsToTheTopAndComesBackDown) {
  GameObject* ship = nullptr;
  GameObject* aim = nullptr;
  BirdTime* dove = nullptr;
  world->build([&] {
    ship = &boatObject();
    aim = &world->createObject("Collector", &ship->transform());
    aim->transform().setLocalPosition({0, BirdTime::kRest, 0});
    dove = &world->createObject("DoveTime").addComponent<BirdTime>();
    dove->aim = Ref<GameObject>(aim);
    dove->ship = Ref<GameObject>(ship);
    dove->bird = Ref<GameObject>(&world->createObject("Dove"));
  });
  frames();
  EXPECT_EQ(BirdTime::instance.get(), dove);
  EXPECT_FALSE(aim->activeSelf()) << "nothing to see outside dove time";
  dove->DoveTimeStart();
  float last = aim->transform().localPosition().y;
  int steps = 0;
  // The climb is checked frame by frame, and the limit of 20 ends the loop if the top is never
  // reached.
  for (; steps < 20 && aim->transform().localPosition().y < BirdTime::kTop; ++steps) {
    frames();
    EXPECT_NEAR(aim->transform().localPosition().y - last, BirdTime::kStep, 1e-4f);
    last = aim->transform().localPosition().y;
  }
  // Ten steps give 0.6 + 8.5 = 9.1, still under 9.2, so an eleventh is taken and the collector
  // ends at 9.95.
  EXPECT_EQ(steps, 11) << "from 0.6 in steps of 0.85 to 9.2 or more";
  frames(5);
  // It stays at 9.95 and is not pulled back to kTop, so code that needs the height must allow for
  // up to one step more.
  EXPECT_FLOAT_EQ(aim->transform().localPosition().y, last) << "held at the top";
  EXPECT_TRUE(aim->activeSelf());
  EXPECT_NEAR(dove->bird->transform().position().y, BirdTime::kAbove, 1e-4f);
  dove->DoveTimeEnd();
  // At the same step, 11 frames lead from 9.95 back to 0.6, which leaves two to spare before the
  // collector has to be hidden.
  frames(13);
  EXPECT_LE(aim->transform().localPosition().y, BirdTime::kRest + 1e-4f);
  EXPECT_FALSE(aim->activeSelf());
}

// The collector is an object of its own here and passes what it touches on to the boat's
// PowerupandCoins, where the total is kept.
TEST_F(DoveTest, TheCollectorCountsEachCoinOnceAsTheBoatWould) {
  GameObject* ship = nullptr;
  world->build([&] {
    ship = &boatObject();
    ship->addComponent<PowerupandCoins>();
    GameObject& aim = world->createObject("Collector");
    aim.transform().setPosition({0, 10, 0});
    auto& zone = aim.addComponent<SphereCollider>();
    zone.radius = 2.5f;
    zone.isTrigger = true;
    aim.addComponent<Rigidbody>().isKinematic = true;
    aim.addComponent<BirdCoinCollection>().ship = Ref<GameObject>(ship);
  });
  frames();
  thing("Coin", {0, 10, 0});
  // About 1.1 from the collector's centre and so inside its radius of 2.5, like the first coin.
  // Both are touched together, and neither may be lost.
  thing("Coin", {1, 10.5f, 0});
  // More frames than one contact needs, so a coin counted again while it still overlaps would push
  // the total above 2.
  frames(3);
  EXPECT_EQ(ship->getComponent<PowerupandCoins>()->coin, 2);
  EXPECT_EQ(world->countWithTag("Coin"), 0u);
}

}  // namespace
}  // namespace tw
