/*
 * Checks how contacts turn into lost or regained health, and what follows when health runs out.
 * Contacts are handed straight to the HealthBar's trigger callbacks, which look up a cost and
 * change the static health in points; the HUD's bar holds the same value as a share of the maximum
 * and may follow later. Timed effects need the world stepped before they can be read. Since health
 * is static, a test that needs another starting value writes it first.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/damage/DamageTable.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"
#include "game/pickups/PowerupandCoins.h"
#include "game/session/StoredKeys.h"
#include "game/ship/ShipMovement.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

// A row that costs nothing is not the same as no row. A shielded "Rock" costs 0 but still sets the
// hit flag, while a shielded "TreeBridge" finds no row at all. Tags match by exact case, so "rock"
// finds nothing.
TEST(DamageTableTest, CostsAndHitFlagByTagAndShield) {
  struct Case {
    const char* tag;
    bool shield;
    bool matches;
    int cost;
    bool setsHit;
  };
  const Case cases[] = {
      {"Rock", false, true, 5, true},        {"Rock", true, true, 0, true},
      {"Barrel", false, false, 0, false},    {"Barrel", true, true, 0, true},
      {"Barrel1", false, true, 5, true},     {"TreeBridge", false, true, 10, true},
      {"TreeBridge", true, false, 0, false}, {"WhirlPool", false, true, 0, true},
      {"WhirlPool", true, false, 0, false},  {"LightningEffect", false, true, 10, true},
      {"Octopus", false, true, 5, false},    {"Octopus", true, true, 0, false},
      {"Branch", true, true, 0, true},       {"WhaleFin", false, true, 5, true},
      {"rock", false, false, 0, false},      {"Coin", false, false, 0, false},
      {"bomb", false, true, 5, true},        {"bomb", true, true, 0, true},
      {"Fireball", false, true, 10, true},   {"Fireball", true, true, 0, true},
  };
  for (const Case& c : cases) {
    const DamageRow* row = DamageTable::find(c.tag, c.shield);
    // Stops the test on a mismatch, so the reads below never go through an unexpected null, and
    // the shielded rock looked up after the loop is known to exist.
    ASSERT_EQ(row != nullptr, c.matches) << c.tag << (c.shield ? " shielded" : "");
    if (!row) continue;
    EXPECT_EQ(row->cost, c.cost) << c.tag;
    EXPECT_EQ(row->setsHit, c.setsHit) << c.tag;
  }
  // With the shield a rock splashes instead of crashing.
  const DamageRow* shielded = DamageTable::find("Rock", true);
  // Counts within the first effectCount entries, since that number says how much of the array is
  // in use.
  EXPECT_EQ(std::count(shielded->effects.begin(), shielded->effects.begin() + shielded->effectCount,
                       DamageEffect::Splash),
            1);
}

class HealthBarTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // The boat carries movement, health and pickups on one object, as the tests expect them to
    // work together. The three heights are the wave's rest, lowered and risen positions that later
    // tests compare against.
    world->build([&] {
      GameObject& o = boatObject();
      ship = &o.addComponent<ShipMovement>();
      bar = &o.addComponent<HealthBar>();
      pickups = &o.addComponent<PowerupandCoins>();
      GameObject& wave = world->createObject("Wave");
      bar->chasingWave = Ref<GameObject>(&wave);
      bar->normalY = 0;
      bar->downY = -4;
      bar->deathY = 6;
    });
    frames();
  }
  // Calls the trigger callback directly, so a hit lands at once and does not depend on positions
  // or a physics step.
  void hitBy(const std::string& tag) {
    GameObject& o = thing(tag);
    bar->onTriggerEnter(*o.getComponent<Collider>());
  }

  ShipMovement* ship = nullptr;
  HealthBar* bar = nullptr;
  PowerupandCoins* pickups = nullptr;
};

TEST_F(HealthBarTest, RockCostsFivePointsAndTheBarFollowsHalfASecondLater) {
  EXPECT_EQ(HealthBar::health, 100);
  hitBy("Rock");
  EXPECT_EQ(HealthBar::health, 95);
  EXPECT_TRUE(bar->hit);
  // The cost is taken in the callback itself, but the HUD still shows the full bar. Half a second
  // later it reads 95 / 100 = 0.95.
  EXPECT_FLOAT_EQ(HudUI::health, 1) << "not at the contact";
  seconds(0.5f);
  EXPECT_FLOAT_EQ(HudUI::health, 0.95f);
  EXPECT_FALSE(bar->hit) << "the hit reaction is over";
}

TEST_F(HealthBarTest, ShieldTakesTheBlowAndOctopusNeverShakes) {
  pickups->shield = true;
  // Lets a frame pass with the shield up before the first contact.
  frames();
  hitBy("Rock");
  hitBy("TreeBridge");
  EXPECT_EQ(HealthBar::health, 100);
  // The shielded rock has set the hit flag. It must run out here, or the check after the octopus
  // would read the rock's hit.
  seconds(0.5f);
  hitBy("Octopus");
  EXPECT_FALSE(bar->hit) << "an octopus never shakes the camera";
}

// A mine of the timed sea and a fireball go off on the boat: gone at once, the blast shown
// where they were, and the cost paid unless the shield is up.
TEST_F(HealthBarTest, MinesAndFireballsBurstOnTheBoat) {
  GameObject* blast = nullptr;
  world->build([&] {
    blast = &world->createObject("Blast");
    // The effect starts hidden and does not play by itself, so seeing it play proves that the
    // contact started it.
    blast->addComponent<ParticleSystem>().playOnAwake = false;
    blast->setActive(false);
  });
  bar->part = Ref<GameObject>(blast);
  const struct {
    const char* tag;
    bool shield;
    int cost;
  } cases[] = {
      {"bomb", false, 5}, {"Fireball", false, 10}, {"bomb", true, 0}, {"Fireball", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.shield ? " shielded" : ""));
    // Health carries over between cases, so it is refilled for the plain sum below: 100 - 10 = 90
    // for an unshielded fireball.
    HealthBar::health = 100;
    pickups->shield = c.shield;
    frames();
    // Hides the blast left by the previous case; otherwise the visibility check would pass without
    // a new burst.
    blast->setActive(false);
    // Placed away from the boat, so a blast shown at the boat's own position would be noticed.
    GameObject& o = thing(c.tag, {6, 0, 40});
    bar->onTriggerEnter(*o.getComponent<Collider>());
    EXPECT_EQ(HealthBar::health, 100 - c.cost);
    EXPECT_TRUE(o.isDestroying());
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(blast->transform().position(), glm::vec3(6, 0, 40));
    EXPECT_TRUE(blast->getComponent<ParticleSystem>()->isPlaying());
    seconds(0.5f);
  }
}

TEST_F(HealthBarTest, BoatLevelSetsTheMaximum) {
  // The level must be stored before the second HealthBar starts, since the maximum is worked out
  // then. That start also overwrites the static health left by the fixture's bar.
  store->setInt("store_2_0", 2);
  world->build([&] { world->createObject("Boat2").addComponent<HealthBar>(); });
  frames();
  EXPECT_EQ(HealthBar::health, 400);
  EXPECT_FLOAT_EQ(HudUI::maxHealth, 400);
}

TEST_F(HealthBarTest, WhirlpoolDrainsAQuarterSecondAfterContact) {
  hitBy("WhirlPool");
  EXPECT_EQ(HealthBar::health, 100);
  // The table charges nothing for a whirlpool, so the loss of 10 comes from a separate delayed
  // drain. At 0.3 s it has run once.
  seconds(0.3f);
  EXPECT_EQ(HealthBar::health, 90);
  EXPECT_FLOAT_EQ(HudUI::health, 0.9f) << "the drain shows at once";
}

TEST_F(HealthBarTest, FirstAidHealsUpToTheMaximumAndIsUsedUp) {
  // Two points short of full, so the heal has to be cut off at 100.
  HealthBar::health = 98;
  ShipMovement::isPlay = false;  // it works in a frozen run too
  GameObject& kit = thing("Health");
  bar->onTriggerStay(*kit.getComponent<Collider>());
  bar->onTriggerStay(*kit.getComponent<Collider>());  // a second step in the same frame
  EXPECT_EQ(HealthBar::health, 100);
  EXPECT_TRUE(kit.isDestroying());
  EXPECT_FLOAT_EQ(HudUI::health, 1);

  HealthBar::health = 40;
  // The level is read when the kit is used, not at start: 40 + 50 = 90, below the maximum, so the
  // full heal shows.
  store->setInt("store_1_2", 1);  // first-aid level 1 heals 50
  GameObject& kit2 = thing("Health");
  bar->onTriggerStay(*kit2.getComponent<Collider>());
  EXPECT_EQ(HealthBar::health, 90);
}

TEST_F(HealthBarTest, RunningOutWrecksTheBoatAndItSinks) {
  HealthBar::health = 3;
  hitBy("LightningEffect");
  // Health may go below zero: 3 - 10 = -7. After that further hits are ignored, so the rock's 5 is
  // not taken.
  EXPECT_EQ(HealthBar::health, -7);
  hitBy("Rock");
  EXPECT_EQ(HealthBar::health, -7) << "nothing counts below one point";
  // Taken before the boat starts to go down, as the base for the four units it sinks.
  const float y = ship->transform().position().y;
  frames();
  EXPECT_TRUE(bar->isDead);
  EXPECT_FLOAT_EQ(HudUI::health, 0);
  // Death is flagged in the earlier frames, and the end of the run is checked after these. The
  // sinking itself waits for GameOver.
  frames();
  EXPECT_FALSE(ShipMovement::isPlay);
  EXPECT_FALSE(ship->enabled());
  bar->GameOver();  // the player lets the boat go on the revive screen
  EXPECT_EQ(ship->anim.lastTrigger(), "IsDead");
  // Sinking takes about two seconds: not finished after 1 s, finished after 2.1 s.
  seconds(1);
  EXPECT_FALSE(bar->sunk());
  seconds(1.1f);
  EXPECT_TRUE(bar->sunk());
  EXPECT_NEAR(ship->transform().position().y, y - 4, 0.2f);
  EXPECT_NEAR(bar->chasingWave->transform().localPosition().y, 6, 0.2f) << "the wave rises";
  seconds(0.5f);
  EXPECT_FLOAT_EQ(HudUI::health, 0) << "a negative health never reaches the bar";
}

TEST_F(HealthBarTest, ReviveRestoresTheGivenHealthUnclamped) {
  HealthBar::health = 0;
  // Gives the empty boat time to be declared dead, so Revive has that state to undo.
  frames(3);
  bar->Revive(75);
  EXPECT_EQ(HealthBar::health, 75);
  EXPECT_FLOAT_EQ(HudUI::health, 0.75f);
  EXPECT_TRUE(ShipMovement::isPlay);
  EXPECT_FALSE(bar->isDead);
  // The maximum here is 100, so 150 shows that Revive sets the value as given and does not cap it.
  bar->Revive(150);
  EXPECT_EQ(HealthBar::health, 150);
}

TEST_F(HealthBarTest, ChasingWaveFirstGoesDownAfterItsTime) {
  EXPECT_GE(bar->waveTimee, 10);
  EXPECT_LE(bar->waveTimee, 15);
  // The time is drawn from a range, so the test waits by the drawn value: still at rest 0.1 s
  // before it, fully lowered 2.4 s after it.
  seconds(bar->waveTimee - 0.1f);
  EXPECT_FLOAT_EQ(bar->chasingWave->transform().localPosition().y, 0);
  seconds(2.5f);
  EXPECT_NEAR(bar->chasingWave->transform().localPosition().y, -4, 0.1f);
}

}  // namespace
}  // namespace tw
