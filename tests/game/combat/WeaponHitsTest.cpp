// Projectiles against what they meet, and what hits and "Dead" do to an obstacle.
#include "engine/physics/Rigidbody.h"
#include "game/combat/CombatFixture.h"
#include "game/damage/ObstacleDamageReceiver.h"

namespace tw {
namespace {

// Shared steps for the tests that fire a weapon: fireWith sets up and fires a salvo, and sinking
// reads the target's body to tell whether it has been let go.
class WeaponHitsTest : public testing::CombatFixture {
 protected:
  // The frames run between choosing and firing, and the unit count and damage are written after
  // them. Both are static, so values set earlier could be replaced while the choice takes effect.
  void fireWith(int kind) {
    chooseWeapon(kind);
    frames();
    HudUI::weaponCount = 10;
    HudUI::currentDamage = 50;
    Attack::AttackWeapon();
  }
  // An obstacle without a Rigidbody counts as not sinking. With one, being kinematic is what holds
  // it in place.
  bool sinking(GameObject& o) {
    const Rigidbody* body = o.getComponent<Rigidbody>();
    return body && !body->isKinematic;
  }
};

TEST_F(WeaponHitsTest, ArrowsOnARockShowTheHintForTwoSecondsDoNoDamageAndFlyOn) {
  world->build([&] { boatObject(); });
  armedBoat();
  auto& ship = boat->addComponent<ShipMovement>();
  ship.message = Ref<GameObject>(&hint());
  ship.setEnabled(false);  // the boat stays put; only its hint timer matters here
  GameObject& rock = target("Rock", {0, 0, 50}, 300);
  fireWith(0);
  seconds(0.7f);
  EXPECT_TRUE(hint().activeSelf()) << "the hint shows";
  EXPECT_EQ(rock.getComponent<ObstacleDamageReceiver>()->health, 300);
  EXPECT_GT(world->findObjectsOfType<WeaponFireObject>().size(), 1u) << "the arrows fly on";
  // The component was off while the arrows flew, so the hint's 2 s are measured from here; 2.1 s
  // steps just past them.
  ship.setEnabled(true);
  seconds(2.1f);
  EXPECT_FALSE(hint().activeSelf()) << "and hides 2 s later";
}

TEST_F(WeaponHitsTest, TwoBallistaHitsOf50SinkAHundredPointBarrel) {
  armedBoat();
  GameObject& barrel = target("Barrel1", {0, 0, 60});
  fireWith(1);
  seconds(1);
  auto* hp = barrel.getComponent<ObstacleDamageReceiver>();
  EXPECT_FLOAT_EQ(hp->health, 50) << "one bolt of the three hits; the others spread past";
  EXPECT_FALSE(sinking(barrel));
  seconds(1.5f);
  // Fires again without fireWith, so the damage of 50 set there still applies: 100 - 50 - 50 = 0,
  // which is why zero must already count as sunk.
  Attack::AttackWeapon();
  seconds(1);
  EXPECT_LE(hp->health, 0);
  EXPECT_TRUE(sinking(barrel));
  EXPECT_LT(barrel.transform().position().y, -1) << "it falls away";
}

TEST_F(WeaponHitsTest, ACannonBallOnACrocodileCountsACreatureAndAppliesTheCannonsDamage) {
  armedBoat();
  GameObject* hudObject = nullptr;
  world->build([&] { hudObject = &world->createObject("Hud"); });
  HudUI& hud = hudObject->addComponent<HudUI>();
  GameObject& croc = target("Crocodile", {0, 0, 45}, 300);
  chooseWeapon(2);
  frames();
  HudUI::weaponCount = 3;
  HudUI::currentDamage = 100;
  Attack::AttackWeapon();
  seconds(1.2f);
  // All three balls fly at the target itself: each one that lands on it counts and hurts.
  const int hits = hud.animalCapturedCount;
  EXPECT_GE(hits, 1);
  // The number of hits is left open and health is checked against it: two hits on 300 must leave
  // 100, three must leave 0.
  EXPECT_FLOAT_EQ(croc.getComponent<ObstacleDamageReceiver>()->health,
                  300 - 100 * static_cast<float>(hits));
  EXPECT_EQ(HudUI::weaponCount, 2) << "one shot, one unit, however many balls hit";
}

TEST_F(WeaponHitsTest, DeadSinksMostObstaclesButCaveRocksAndWavesStayAndTurnPassable) {
  const struct {
    const char* name;
    bool stays;
  } cases[] = {
      {"Rock", false}, {"CaveRock", true}, {"wavesObstacle (2)", true}, {"Barrel1", false}};
  for (const auto& c : cases) {
    GameObject& o = target("Rock", {0, 0, 100}, 100, c.name);
    frames();
    o.sendMessage("Dead");
    auto* box = o.getComponent<BoxCollider>();
    // The two waits add up to 1.6 s, so the collider is read once before and once after the 1.5 s
    // mark.
    seconds(1.4f);
    EXPECT_FALSE(box->enabled()) << c.name << " lets the boat through";
    EXPECT_EQ(o.transform().position().y == 0, c.stays) << c.name;
    seconds(0.2f);
    EXPECT_TRUE(box->enabled()) << c.name << " blocks again after 1.5 s";
    // The next case uses the same spot, so the old obstacle has to be gone first.
    world->destroy(o);
    frames();
  }
}

}  // namespace
}  // namespace tw
