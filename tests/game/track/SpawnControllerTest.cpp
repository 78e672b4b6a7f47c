/*
 * Checks how obstacle rows are filled: which lanes a unit may take, how far apart rows and repeats
 * of one unit lie, and when a unit is passed over. The fixture builds tagged templates under an
 * inactive holder, then a spawner that refers to them. A test calls SpawnUnit with a start and an
 * end z and reads the placed copies back by tag. Lane weights of {0, 0, 1} take the chance out of
 * the lane count, since they put all the weight on three.
 */
#include <gtest/gtest.h>

#include "game/hud/HudUI.h"
#include "game/track/SpawnController.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

TEST(UnitTest, LaneFitFollowsLaneListSizeAndFreeSlots) {
  struct Case {
    std::vector<int> lanes;
    int laneSize;
    int lane;
    RowSlots slots;
    bool fits;
  };
  // A unit of size n needs n free slots from its lane upward. In the last case lane 1 with size 2
  // uses slots 1 and 2, so the taken slot 0 does not matter.
  const Case cases[] = {
      {{0, 1, 2}, 1, 1, {false, false, false}, true},
      {{0, 2}, 1, 1, {false, false, false}, false},  // not listed
      {{2}, 2, 2, {false, false, false}, false},     // 2 + 2 > 3
      {{0}, 3, 0, {false, false, false}, true},
      {{0}, 3, 0, {false, false, true}, false},  // covers a taken slot
      {{1}, 2, 1, {true, false, false}, true},
  };
  for (const Case& c : cases) {
    Unit u;
    u.lanes = c.lanes;
    u.laneSize = c.laneSize;
    EXPECT_EQ(u.IsLaneApplicable(c.lane, c.slots), c.fits) << "lane " << c.lane;
  }
  Unit wide;
  wide.laneSize = 3;
  RowSlots slots{};
  wide.FillSlot(0, slots);
  EXPECT_EQ(slots, (RowSlots{true, true, true}));
}

class SpawnControllerTest : public testing::RunFixture {
 protected:
  GameObject& unitTemplate(const std::string& name, std::vector<int> lanes, int laneSize = 1,
                           float difference = 0, float probability = 1) {
    GameObject* t = nullptr;
    world->build([&] {
      // One holder serves all templates of a test. It is inactive because a template carries the
      // same tag as its copies and must not turn up in placedZ.
      if (!holder_) {
        holder_ = &world->createObject("Templates");
        holder_->setActive(false);
      }
      t = &world->createObject(name, &holder_->transform());
      t->setTag(name);
      Unit& u = t->addComponent<Unit>();
      u.name = name;
      u.lanes = std::move(lanes);
      u.laneSize = laneSize;
      // The index is the lane number, so lane 1 stands at x = 0.
      u.positions = {{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}};
      u.environments = Environment::Forest | Environment::Sea;
      u.sameUnitDifference = difference;
      u.probability = probability;
    });
    return *t;
  }
  SpawnController& spawner(std::vector<GameObject*> units, std::vector<float> counts) {
    SpawnController* s = nullptr;
    world->build([&] {
      s = &world->createObject("Spawner").addComponent<SpawnController>();
      for (GameObject* u : units) s->units.emplace_back(u);
      s->laneCountProbabilies = std::move(counts);
    });
    return *s;
  }
  std::vector<float> placedZ(const std::string& tag) {
    std::vector<float> out;
    for (GameObject* o : world->findGameObjectsWithTag(tag))
      out.push_back(o->transform().position().z);
    std::sort(out.begin(), out.end());
    return out;
  }
  GameObject* holder_ = nullptr;
};

TEST_F(SpawnControllerTest, RowsAreSixtyApartAndShortPiecesStayEmpty) {
  // Three tries a row, so the one lane the rock may use is always reached.
  SpawnController& s = spawner({&unitTemplate("Rock", {1})}, {0, 0, 1});
  // A row needs its full 60 before the end, so 59 is too short. From 1000 to 1150 there is room at
  // 1000 and 1060, but a row at 1120 would reach 1180.
  s.SpawnUnit(0, 59);
  EXPECT_TRUE(placedZ("Rock").empty());
  s.SpawnUnit(1000, 1150);
  EXPECT_EQ(placedZ("Rock"), (std::vector<float>{1000, 1060}));
  EXPECT_FLOAT_EQ(world->findWithTag("Rock")->transform().position().x, 0);
}

TEST_F(SpawnControllerTest, WideUnitFillsTheWholeRow) {
  SpawnController& s =
      spawner({&unitTemplate("Wall", {0}, 3), &unitTemplate("Rock", {0, 1, 2})}, {0, 0, 1});
  s.SpawnUnit(0, 6000);
  const std::vector<float> walls = placedZ("Wall");
  // Without a wall the loop below would pass without comparing anything.
  ASSERT_FALSE(walls.empty());
  for (float z : placedZ("Rock"))
    EXPECT_EQ(std::count(walls.begin(), walls.end(), z), 0) << "a rock beside a wall at " << z;
}

TEST_F(SpawnControllerTest, SameUnitKeepsItsDistanceAndLowerUnitsTakeOver) {
  SpawnController& s = spawner(
      {&unitTemplate("Rock", {1}, 1, 100, 100), &unitTemplate("Log", {1}, 1, 0, 1)}, {0, 0, 1});
  s.SpawnUnit(1000, 1180);  // rows at 1000, 1060, 1120
  // The rock needs 100 between copies: 1060 is only 60 past the first, so the log steps in, and
  // 1120 is 120 past it.
  EXPECT_EQ(placedZ("Rock"), (std::vector<float>{1000, 1120}));
  EXPECT_EQ(placedZ("Log"), (std::vector<float>{1060}));
}

TEST_F(SpawnControllerTest, FirstAidOnlyBelowFullHealth) {
  SpawnController& s = spawner({&unitTemplate("MedicalKit", {0, 1, 2})}, {0, 0, 1});
  HudUI::health = 1;
  s.SpawnUnit(0, 600);
  EXPECT_TRUE(placedZ("MedicalKit").empty());
  HudUI::health = 0.5f;
  s.SpawnUnit(0, 600);
  // Ten rows of three lanes, all from the second call, as the first placed nothing.
  EXPECT_EQ(placedZ("MedicalKit").size(), 30u);
}

TEST_F(SpawnControllerTest, LaneCountFollowsItsWeights) {
  SpawnController& none = spawner({&unitTemplate("Rock", {0, 1, 2})}, {});
  EXPECT_EQ(none.GetLaneCount(), 0) << "no weights: the row stays empty";
  // The weight at index k stands for k + 1 lanes. The total is 4, so one lane is expected in 1/4
  // of the draws, two in 2/4 and three in 1/4.
  SpawnController& s = spawner({}, {1, 2, 1});
  frames();
  int counts[4] = {};
  for (int i = 0; i < 4000; ++i) ++counts[s.GetLaneCount()];
  EXPECT_EQ(counts[0], 0);
  EXPECT_NEAR(counts[1] / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(counts[2] / 4000.0, 0.50, 0.03);
  EXPECT_NEAR(counts[3] / 4000.0, 0.25, 0.03);
}

TEST_F(SpawnControllerTest, UnitsOfOtherEnvironmentsAreSkipped) {
  SpawnController& s = spawner({&unitTemplate("Rock", {0, 1, 2})}, {1});
  s.environment = Environment::Cave;
  s.SpawnUnit(0, 600);
  EXPECT_TRUE(placedZ("Rock").empty());
}

}  // namespace
}  // namespace tw
