// The boat's own river: its ring of pieces stepped on by the markers it leaves, the rapids'
// rock rows, the banks' dressing, the river's end, and the sea and boundaries laid past it.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/StaticRegistry.h"
#include "engine/physics/Collider.h"
#include "game/combat/CombatLayers.h"
#include "game/hud/HudUI.h"
#include "game/track/BoundaryGenerate.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/Generator.h"
#include "game/track/PatchesGenerate.h"
#include "game/track/Rapid.h"
#include "game/track/Unit.h"
#include "game/track/turnHandler.h"
#include "game/weather/Tornado.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

constexpr float kStart = 1000;  // the first piece's middle
constexpr float kPiece = 240;

// The boat carries both the river and its rapids. Tests let time pass with seconds and step the
// ring by leaving markers, and the two are independent: the boat itself never has to sail.
class RiverTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    world->build([&] {
      boat = &boatObject();
      boat->transform().setPosition({0, 0, kStart});
      rapid = &boat->addComponent<Rapid>();
      river = &boat->addComponent<PatchesGenerate>();
      // The river's time is up at zero. This start leaves room for the longest run here, the 242 s
      // of the banks' test.
      river->time = -300;
      GameObject& rock = world->createObject("RapidRock");
      rock.setTag("Rock");
      // Switched off, the template rock is not found by tag and does not count among the placed
      // ones.
      rock.setActive(false);
      rapid->rocks = Ref<GameObject>(&rock);
      for (int i = 0; i < 4; ++i) {
        GameObject& p = world->createObject("River");
        p.transform().setPosition({4, 0, kStart + kPiece * static_cast<float>(i)});
        for (const char* d : {"base", "Alpha_tree", "Rocks", "Cave"})
          world->createObject(d, &p.transform());
        GameObject& exit = world->createObject("Exit", &p.transform());
        // A piece's origin is its middle, 4 to the side, so the exit lies at x 0 and half a length
        // ahead. The next piece's middle is another 120 past it.
        exit.transform().setLocalPosition({-4, 0, kPiece / 2});
        // The two lists run in parallel: the same index must give a piece and its own exit.
        river->water.emplace_back(&p);
        river->exit.emplace_back(&exit);
      }
      end = &world->createObject("RiverEnd");
      end->setActive(false);
      river->end = Ref<GameObject>(end);
      shader = &world->createObject("Curved").addComponent<CurvedShaderScript>();
      river->shader = Ref<CurvedShaderScript>(shader);
      GameObject& hud = world->createObject("HUD");
      hudUi = &hud.addComponent<HudUI>();
      hudUi->setEnabled(false);  // only its button groups are wanted here
      for (auto slot : {&HudUI::weaponBg, &HudUI::powerBg, &HudUI::spPowerBg}) {
        GameObject& bg = world->createObject("Bg", &hud.transform());
        hudUi->*slot = Ref<GameObject>(&bg);
        bgs.push_back(&bg);
      }
    });
    // The components get their first frame before any marker exists.
    frames();
    // Eight markers are the limit for one test, since leaveMarker takes the next one without
    // checking.
    for (int i = 0; i < 8; ++i) markers.push_back(&thing("Generate"));
  }

  // The boat leaves the n-th marker of the run (each one a fresh object).
  void leaveMarker() {
    // The handler is called directly, with no physics involved. A new marker each time matters,
    // because the river ignores one it has already counted.
    river->onTriggerExit(*markers[static_cast<size_t>(next_++)]->getComponent<Collider>());
  }
  GameObject& piece(int i) { return *river->water[static_cast<size_t>(i)].get(); }
  bool shown(int i, const char* dressing) {
    return piece(i).transform().find(dressing)->gameObject().activeSelf();
  }
  bool buttonsShown() const {
    bool all = true;
    for (const GameObject* bg : bgs) all = all && bg->activeSelf();
    return all;
  }
  size_t rocks() const { return world->findGameObjectsWithTag("Rock").size(); }

  GameObject* boat = nullptr;
  GameObject* end = nullptr;
  Rapid* rapid = nullptr;
  PatchesGenerate* river = nullptr;
  CurvedShaderScript* shader = nullptr;
  HudUI* hudUi = nullptr;
  std::vector<GameObject*> bgs;
  std::vector<GameObject*> markers;
  int next_ = 0;
};

TEST_F(RiverTest, AMarkerStepsTheRingOnePieceAheadOfTheCurrentExit) {
  EXPECT_EQ(river->counter, 2);
  leaveMarker();
  EXPECT_EQ(river->counter, 3);
  // The piece at index 3 already stood there: the exit of piece 2 is at 1600, and 120 more gives
  // 1720.
  EXPECT_EQ(piece(3).transform().position(), glm::vec3(4, 0, kStart + 3 * kPiece));
  leaveMarker();  // the piece left behind comes round to the front
  EXPECT_EQ(river->counter, 0);
  EXPECT_EQ(piece(0).transform().position(), glm::vec3(4, 0, kStart + 4 * kPiece));
  EXPECT_TRUE(shown(0, "base") && shown(0, "Alpha_tree"));
  EXPECT_FALSE(shown(0, "Rocks") || shown(0, "Cave"));
  EXPECT_EQ(rocks(), 0u) << "no rapid yet";

  // Only "Generate" markers step the ring; one that leaves twice (the boat's volume goes off
  // for a jump inside it) counts once.
  river->onTriggerExit(*thing("Coin").getComponent<Collider>());
  // This is the marker left last, so leaving it again must not move the counter.
  river->onTriggerExit(*markers[1]->getComponent<Collider>());
  EXPECT_EQ(river->counter, 0);
}

TEST_F(RiverTest, BanksTurnToMountainsAfterTwoMinutesAndOpenIntoCavesAMinuteLater) {
  river->count = 1e9f;  // no rapid: a rapid's pieces keep the dressing they had
  // Pieces are dressed when a marker lays them, so after each wait one marker is needed to see the
  // new look.
  seconds(121);
  leaveMarker();
  EXPECT_TRUE(river->isMountains);
  EXPECT_TRUE(shown(3, "Rocks"));
  EXPECT_FALSE(shown(3, "base") || shown(3, "Alpha_tree") || shown(3, "Cave"));
  // 182 s in all, past the third minute, when caves join the rocks.
  seconds(61);
  leaveMarker();
  EXPECT_TRUE(shown(0, "Rocks") && shown(0, "Cave"));
  seconds(60);
  leaveMarker();  // two minutes on: back to the forest, the mountain pieces' caves gone
  EXPECT_FALSE(river->isMountains);
  EXPECT_TRUE(shown(1, "base"));
  EXPECT_FALSE(shown(1, "Rocks") || shown(1, "Cave"));
}

TEST_F(RiverTest, ARapidStrewsRowsAndKeepsTheButtonsAwayForTwentySeconds) {
  seconds(59);
  leaveMarker();
  EXPECT_FALSE(river->rapid);
  EXPECT_EQ(rocks(), 0u);
  seconds(1.5f);
  ASSERT_TRUE(river->rapid);
  // Read before the marker moves the counter on. The rows start at the middle of the current
  // piece, here 1720, and stop short of the next one's middle at 1960.
  const float from = river->water[static_cast<size_t>(river->counter)]->transform().position().z;
  leaveMarker();
  EXPECT_FALSE(buttonsShown());
  // A set, so two rocks in the same row count as one z.
  std::set<float> rows;
  std::vector<GameObject*> placed;
  for (GameObject* r : world->findGameObjectsWithTag("Rock"))
    if (r->activeSelf()) placed.push_back(r);
  ASSERT_GE(placed.size(), 4u);
  for (const GameObject* r : placed) {
    const glm::vec3 p = r->transform().position();
    rows.insert(p.z);
    EXPECT_TRUE(p.x == -6 || p.x == 0 || p.x == 6);
    EXPECT_FLOAT_EQ(p.y, 0.7f);
  }
  EXPECT_EQ(rows, (std::set<float>{from, from + 60, from + 120, from + 180}));
  // One more frame shows that the river's own update does not bring the buttons back.
  frames();
  EXPECT_FALSE(buttonsShown()) << "kept away while the rapid runs";
  // The rapid began at 60 s. This wait reaches about 79 s, still inside its twenty seconds, and
  // the next one passes 80.
  seconds(18.5f);
  EXPECT_FALSE(buttonsShown());
  seconds(1);
  EXPECT_TRUE(buttonsShown()) << "all three back when it ends";
  EXPECT_FALSE(river->rapid);
}

TEST_F(RiverTest, RapidRowsHoldOneOrTwoRocksInLanesOfTheirOwn) {
  int rows = 0, pairs = 0;
  for (int i = 0; i < 300; ++i) {
    // Stretches lie 1000 apart, so no run comes near the rows of another.
    const float z = 10000 + 1000 * static_cast<float>(i);
    const int placed = rapid->CreatePrefab(z, z + 120);  // one piece: four rows
    std::set<float> lanes[4];
    int found = 0;
    for (GameObject* r : world->findGameObjectsWithTag("Rock")) {
      const glm::vec3 p = r->transform().position();
      // This also guards the array below: a rock at z + 120 gives lane set 2, and one at z + 240
      // would be past the end.
      ASSERT_TRUE(p.z >= z && p.z < z + 240);
      // Inserting an x that is already in the row's set returns false, which reveals a doubled
      // lane.
      EXPECT_TRUE(lanes[static_cast<size_t>((p.z - z) / 60)].insert(p.x).second)
          << "two rocks in one lane";
      ++found;
      // Each rock is removed once counted, and the frame at the end of the round completes that,
      // so the next search finds only its own.
      world->destroy(*r);
    }
    EXPECT_EQ(placed, found);
    for (const auto& l : lanes) {
      EXPECT_TRUE(l.size() == 1 || l.size() == 2);
      pairs += l.size() == 2;
      ++rows;
    }
    frames();
  }
  // About three rows in ten hold a pair. Over 1200 rows the share strays by little more than 0.01,
  // so a margin of 0.05 leaves room for chance.
  EXPECT_NEAR(static_cast<double>(pairs) / rows, 0.3, 0.05);
  EXPECT_EQ(rapid->CreatePrefab(500, 380), 0) << "a stretch too short for a row";
}

// The first log and the coins stand at the same z, between two rows, and both are units; the log
// is on the target layer and the coins are not. The later log matches the first in all but z, so
// only its place past the last row at 2180 spares it.
TEST_F(RiverTest, ARapidTakesThePlaceOfTheObstaclesOnItsRowsButKeepsTheCoins) {
  GameObject& log = thing("WoodenLog", {6, 0, 2030});
  log.addComponent<Unit>();
  log.setLayer(combat::kTargetLayer);
  GameObject& coins = thing("Coin", {0, 0, 2030});
  coins.addComponent<Unit>();
  GameObject& later = thing("WoodenLog", {6, 0, 2220});
  later.addComponent<Unit>();
  later.setLayer(combat::kTargetLayer);
  rapid->CreatePrefab(2000, 2120);  // rows 2000 ... 2180
  // Removed objects are gone from the count only after a frame.
  frames();
  EXPECT_EQ(world->countWithTag("WoodenLog"), 1u) << "the log past the rows stays";
  EXPECT_EQ(world->countWithTag("Coin"), 1u);
}

// The bend at 2150 clears the rows at 2060, 2120 and 2180, of which the farthest is 90 away. The
// row at 2000, 150 away, keeps its rocks.
TEST_F(RiverTest, ARapidLeavesTheWaterByABendClear) {
  world->build([&] {
    GameObject& bend = world->createObject("Bend");
    bend.transform().setPosition({0, 0, 2150});
    bend.addComponent<turnHandler>();
  });
  const int placed = rapid->CreatePrefab(2000, 2120);  // rows 2000 ... 2180
  EXPECT_TRUE(placed == 1 || placed == 2) << placed;
  std::set<float> rows;
  for (GameObject* r : world->findGameObjectsWithTag("Rock"))
    rows.insert(r->transform().position().z);
  EXPECT_EQ(rows, (std::set<float>{2000}));
}

TEST_F(RiverTest, TheRiverEndsAtTheFirstMarkerOnceItsTimeIsUp) {
  // Low enough that the minute's wait and the first marker cannot end the river.
  river->time = -1000;
  seconds(60.5f);  // into a rapid: its buttons must come back at the end
  leaveMarker();
  ASSERT_FALSE(buttonsShown());
  // No frame runs between setting the time and leaving the marker, so the river sees exactly this
  // value.
  river->time = -1;
  leaveMarker();
  EXPECT_FALSE(river->riverEnd) << "the time is not up yet";
  river->time = 0;
  EXPECT_FALSE(end->activeSelf());
  // The bends are set going first, so that the end of the river has something to stop.
  shader->StartOffset();
  shader->Offset.x = 20;
  // Taken before the marker: the end piece goes 120 past the current exit, where the next piece's
  // middle would have been.
  const float z = river->exit[static_cast<size_t>(river->counter)]->transform().position().z;
  leaveMarker();
  EXPECT_TRUE(river->riverEnd);
  EXPECT_TRUE(end->activeSelf());
  EXPECT_EQ(end->transform().position(), glm::vec3(4, 0, z + 120));
  EXPECT_FALSE(river->enabled());
  EXPECT_FALSE(shader->wandering());
  EXPECT_TRUE(buttonsShown());
  const int counter = river->counter;
  // The handler is called although the river is disabled, so it has to refuse by itself.
  leaveMarker();
  EXPECT_EQ(river->counter, counter) << "a finished river lays nothing more";
}

TEST_F(RiverTest, WithoutPiecesItLogsAndLaysNothing) {
  // Three pieces against four exits no longer pair up, and the counter keeps its starting value.
  river->water.pop_back();  // one exit too many
  river->onTriggerExit(*markers[0]->getComponent<Collider>());
  EXPECT_EQ(river->counter, 2);
}

// The sea past the river's end and its boundaries.
class OpenSeaTest : public testing::RunFixture {
 protected:
  // Both generators start disabled with their pieces hidden, as they are while the river still
  // runs; each test enables the one it needs.
  void SetUp() override {
    RunFixture::SetUp();
    world->build([&] {
      boat = &boatObject();
      // Off-centre and above the water, so the test can tell that the sea takes the boat's x but
      // not its height.
      boat->transform().setPosition({6, 8, 5000});  // mid-jump in the right lane
      sea = &boat->addComponent<Generator>();
      sea->setEnabled(false);
      sea->Ship = Ref<GameObject>(boat);
      bounds = &boat->addComponent<BoundaryGenerate>();
      bounds->setEnabled(false);
      end = &world->createObject("RiverEnd");
      end->transform().setPosition({4, 0, 4960});
      bounds->end = Ref<GameObject>(end);
      tornado = &world->createObject("Tornado").addComponent<Tornado>();
      tornado->setEnabled(false);  // only its switch is wanted here
      for (int i = 0; i < 3; ++i) sea->water.emplace_back(&piece(sea->exit, {0, 0, 0}, 468));
      // The boundaries' own x of -11 is added to the river end's 4, which gives the -7 expected
      // below. They are laid 140 apart, although their exits sit at -5.
      for (int i = 0; i < 4; ++i) bounds->water.emplace_back(&piece(bounds->exit, {-11, 0, 0}, -5));
    });
    frames();
  }
  // Adds the new exit to the list it is given while the caller adds the piece, which keeps both
  // lists in step.
  GameObject& piece(std::vector<Ref<GameObject>>& exits, glm::vec3 at, float exitZ) {
    GameObject& p = world->createObject("Piece");
    p.transform().setPosition(at);
    p.setActive(false);
    GameObject& e = world->createObject("Exit", &p.transform());
    e.transform().setLocalPosition({0, 0, exitZ});
    exits.emplace_back(&e);
    return p;
  }
  float z(const std::vector<Ref<GameObject>>& ring, int i) const {
    return ring[static_cast<size_t>(i)]->transform().position().z;
  }
  GameObject* boat = nullptr;
  GameObject* end = nullptr;
  Generator* sea = nullptr;
  BoundaryGenerate* bounds = nullptr;
  Tornado* tornado = nullptr;
};

TEST_F(OpenSeaTest, TheSeaIsLaidFromTheBoatOnTheWaterAndStepsOnAtEachExit) {
  EXPECT_FALSE(sea->water[0]->activeSelf()) << "nothing before the river's end";
  sea->setEnabled(true);
  EXPECT_TRUE(tornado->enableTornadoes);
  // The pieces are checked only after a frame has passed since enabling.
  frames();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(sea->water[static_cast<size_t>(i)]->activeSelf());
    EXPECT_EQ(sea->water[static_cast<size_t>(i)]->transform().position(),
              glm::vec3(6, 0, 5000 + 468 * i));
  }
  EXPECT_EQ(sea->counter, 0);
  EXPECT_EQ(sea->lastCounter, 2);
  // Kept in a variable so that the same marker can be left twice.
  GameObject& exit = thing("Exit");
  sea->onTriggerExit(*exit.getComponent<Collider>());
  // Three pieces of 468 fill the water up to 6404, so the first piece goes there once its exit is
  // passed.
  EXPECT_FLOAT_EQ(z(sea->water, 0), 5000 + 3 * 468);
  sea->onTriggerExit(*exit.getComponent<Collider>());  // the same marker again: no step
  EXPECT_FLOAT_EQ(z(sea->water, 1), 5000 + 468);
  sea->onTriggerExit(*thing("Exit").getComponent<Collider>());
  // A fresh marker counts again and takes the second piece to 6872.
  EXPECT_FLOAT_EQ(z(sea->water, 1), 5000 + 4 * 468);
}

TEST_F(OpenSeaTest, BoundariesRunFromTheRiversEndAndTheOneBehindMovesToTheFront) {
  bounds->setEnabled(true);
  frames();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(bounds->water[static_cast<size_t>(i)]->transform().position(),
              glm::vec3(-7, 0, 4960 + 140 * i));
  EXPECT_EQ(bounds->counter, 2);
  // The first marker only moves the counter to piece 3, which already stands at 5380. The second
  // brings piece 0 round to 5520.
  bounds->onTriggerExit(*thing("Boundary").getComponent<Collider>());
  EXPECT_EQ(bounds->water[3]->transform().position(), glm::vec3(-7, 0, 4960 + 420));
  bounds->onTriggerExit(*thing("Boundary").getComponent<Collider>());
  EXPECT_EQ(bounds->water[0]->transform().position(), glm::vec3(-7, 0, 4960 + 560));
  // Markers of the river mean nothing to the boundaries, so the counter stays where it was.
  bounds->onTriggerExit(*thing("Generate").getComponent<Collider>());
  EXPECT_EQ(bounds->counter, 0);
}

}  // namespace
}  // namespace tw
