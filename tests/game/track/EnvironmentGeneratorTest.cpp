/*
 * Checks how the track is chained, dressed and changed from one environment to the next, with
 * rocks as its only units. The fixture's build leaves the generator disabled, so a test can pick
 * the spawners' environments before enabling lays the chain. After that a test drives it in two
 * ways: sail moves the boat past exits, and changeSpawner brings on the next change of spawner
 * without the wait. Results are read from the generator's fields, the pieces' positions and
 * dressings, and the rocks found by tag.
 */
#include <gtest/gtest.h>

#include "PatchPieces.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "game/audio/SoundController.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/EnvironmentPatch.h"
#include "game/track/SpawnController.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

constexpr float kLength = 240;

class EnvironmentGeneratorTest : public testing::RunFixture {
 protected:
  // A boat at z 1000, five track pieces and eleven spawners of the given environments, each
  // placing rocks in all three lanes of every row.
  void build(std::array<Environment, 11> environments) {
    world->build([&] {
      boat = &world->createObject("Boat");
      boat->transform().setPosition({0, 0, 1000});
      GameObject& holder = world->createObject("Templates");
      // The switched-off holder keeps the template out of searches by tag, so the rock counts
      // below cover placed rocks alone.
      holder.setActive(false);
      GameObject& rock = world->createObject("Rock", &holder.transform());
      rock.setTag("Rock");
      Unit& u = rock.addComponent<Unit>();
      u.lanes = {0, 1, 2};
      u.positions = {{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}};
      // The mask holds the four environments these tests use, so the one rock fits whichever of
      // them the spawners are given.
      u.environments =
          Environment::Forest | Environment::Mountains | Environment::Cave | Environment::Sea;
      u.sameUnitDifference = 0;

      GameObject& root = world->createObject("Generator");
      gen = &root.addComponent<EnvironmentGenerator>();
      gen->setEnabled(false);
      gen->target = Ref<GameObject>(boat);
      // One piece fewer than the ring holds: patches[4] stays free at first and is the next to be
      // laid.
      gen->visiblePatchCount = 4;
      for (int i = 0; i < 5; ++i) gen->patches.emplace_back(&patch("Patch", kLength));
      gen->riverStartPatch = Ref<EnvironmentPatch>(&patch("RiverStart", 120));
      islands = &world->createObject("Islands");
      gen->islands = Ref<GameObject>(islands);
      for (Environment e : environments) {
        auto& s = world->createObject("Spawner").addComponent<SpawnController>();
        s.environment = e;
        // The whole weight lies on the entry for three lanes, so the number of rocks in a row does
        // not hang on chance.
        s.laneCountProbabilies = {0, 0, 1};
        s.units.emplace_back(&rock);
        gen->spawners.emplace_back(&s);
      }
    });
  }
  EnvironmentPatch& patch(const char* name, float length) {
    return testing::makePatch(*world, name, length,
                              {"base", "Alpha_tree", "Rocks", "Lava", "Cave"});
  }
  void sail(float z) {
    boat->transform().setPosition({0, 0, z});
    frames();
  }
  // The timer has to be full before PatchEnd runs, since that call is where the change of spawner
  // happens. The same call lays the next piece.
  void changeSpawner() {
    gen->spawnerCounter = EnvironmentGenerator::kSpawnerSeconds;
    gen->PatchEnd();
  }
  // The names come in the order of the children, which is the order given to makePatch. The exit
  // is no dressing and is left out.
  std::vector<std::string> shownDressing(const EnvironmentPatch& p) const {
    std::vector<std::string> out;
    for (Transform* c : p.gameObject().transform().children())
      if (c->gameObject().activeSelf() && c->gameObject().name() != "Exit")
        out.push_back(c->gameObject().name());
    return out;
  }

  GameObject* boat = nullptr;
  GameObject* islands = nullptr;
  EnvironmentGenerator* gen = nullptr;
};

// A lambda builds the array because fill needs an object it can change, while the constant itself
// is fixed from the start.
constexpr std::array<Environment, 11> kAllForest = [] {
  std::array<Environment, 11> a{};
  a.fill(Environment::Forest);
  return a;
}();

TEST_F(EnvironmentGeneratorTest, EnablingLaysTheChainFromTheBoatAndKeepsTheFirstPieceClear) {
  build(kAllForest);
  gen->setEnabled(true);
  gen->setEnabled(true);  // enabling twice changes nothing
  std::vector<float> rocks;
  for (GameObject* r : world->findGameObjectsWithTag("Rock"))
    rocks.push_back(r->transform().position().z);
  ASSERT_FALSE(rocks.empty());
  EXPECT_GE(*std::min_element(rocks.begin(), rocks.end()), 1000 + kLength) << "first piece clear";
  EXPECT_LT(*std::max_element(rocks.begin(), rocks.end()), 1000 + 4 * kLength);
  // The clear piece covers 1000 to 1240 and the other three reach 1960. If the second enabling
  // laid rocks again, there would be more than these 36.
  EXPECT_EQ(rocks.size(), 3u * 4 * 3) << "three further pieces, four rows of three";
  EXPECT_FLOAT_EQ(gen->currentPatchExit->transform().position().z, 1000 + kLength);
  EXPECT_EQ(shownDressing(*gen->patches[0]), (std::vector<std::string>{"base", "Alpha_tree"}));

  sail(1000 + kLength + 1);  // passing an exit moves the oldest piece to the front
  EXPECT_FLOAT_EQ(gen->currentPatchExit->transform().position().z, 1000 + 2 * kLength);
  EXPECT_FLOAT_EQ(gen->patches[4]->gameObject().transform().position().z, 1000 + 4 * kLength);
}

TEST_F(EnvironmentGeneratorTest, DoveStretchAlwaysFollowsSpawnerNineAndIsNeverDrawnEarly) {
  build(kAllForest);
  gen->setEnabled(true);
  int nines = 0;
  for (int change = 0; change < 400; ++change) {
    // Both values are read before the change, which may alter them: the rule depends on the
    // spawner being left and on how many were still undrawn.
    const int before = gen->spawnerIndex;
    const size_t left = gen->spawnIndexes.size();
    changeSpawner();
    if (before == EnvironmentGenerator::kDoveLeadIn) {
      ++nines;
      EXPECT_EQ(gen->spawnerIndex, EnvironmentGenerator::kDoveSpawner);
    } else if (gen->spawnerIndex == EnvironmentGenerator::kDoveSpawner) {
      EXPECT_TRUE(left == 1 || left == 0) << "10 drawn with other spawners still unused";
    }
  }
  // The draw is random, so this makes sure the lead-in really came up often enough for the check
  // in the loop to mean something.
  EXPECT_GT(nines, 10);
}

TEST_F(EnvironmentGeneratorTest, SeaAfterSeaKeepsItsSoundAndIslandsUntilTheRiverStarts) {
  std::array<Environment, 11> sea{};
  sea.fill(Environment::Sea);
  build(sea);
  auto backend = std::make_unique<RecordingBackend>();
  // The system takes ownership of the backend, so a plain pointer is kept for reading the events.
  // It stays valid as long as the world keeps the system.
  RecordingBackend* rec = backend.get();
  world->addSystem(std::make_unique<AudioSystem>(std::move(backend)));
  SoundController* sound = nullptr;
  world->build([&] {
    SoundController::Setup setup;
    for (const char* name : {"River", "Sea"})
      setup.sounds.push_back(
          {name, std::make_shared<const AudioClip>(name, PcmData{1000, 1, {}}), 1, true});
    sound = &SoundController::attachTo(world->createObject("SoundController"), std::move(setup));
  });
  const auto scenery = [&] {
    const AudioSource* main = sound->soundSource.get();
    return main && main->isPlaying() ? main->clip->name() : std::string("none");
  };
  SoundController::PlaySound("Sea");  // the boat reached the open water
  gen->setEnabled(true);
  EXPECT_FALSE(gen->patches[1]->gameObject().activeSelf()) << "open water: no piece shown";
  EXPECT_GT(world->countWithTag("Rock"), 0u) << "but the sea still carries its units";

  // Sea → sea, at enabling and again at a change of spawner: nothing changes for the ear.
  sail(1000 + kLength + 1);
  changeSpawner();
  // Each step is one piece long and starts just past an exit, at 1481 after 1480, so no exit is
  // jumped over. The bound is read afresh each time round.
  for (float z = 1000 + 2 * kLength + 1; z < gen->environmentExit.z + kLength; z += kLength)
    sail(z);
  EXPECT_TRUE(gen->isEnvironmentPassed);
  EXPECT_EQ(gen->currentEnvironment, Environment::Sea);
  EXPECT_TRUE(EnvironmentGenerator::isSeaThenWawe);
  EXPECT_EQ(scenery(), "Sea");
  EXPECT_TRUE(islands->activeSelf()) << "the islands stay while the sea goes on";
  // The one event is the PlaySound call made by the test itself.
  EXPECT_EQ(rec->events(RecordingBackend::Kind::Play).size(), 1u) << "the bed never restarted";

  // Sea → forest: the river start piece, and the river's sound where it begins.
  for (auto& s : gen->spawners) s->environment = Environment::Forest;
  changeSpawner();
  // Read after the change of spawner, because that is what puts the start piece in its place.
  const float riverExit = gen->riverStartPatch->exit->transform().position().z;
  EXPECT_TRUE(gen->riverStartPatch->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gen->environmentExit.z, riverExit);
  for (float z = boat->transform().position().z + kLength; z < riverExit; z += kLength) sail(z);
  EXPECT_EQ(gen->currentEnvironment, Environment::Sea) << "still at sea before the river";
  EXPECT_EQ(scenery(), "Sea");
  sail(riverExit + 1);
  EXPECT_EQ(gen->currentEnvironment, Environment::Forest);
  EXPECT_EQ(scenery(), "River");
  EXPECT_FALSE(islands->activeSelf());
  frames();
  EXPECT_FALSE(EnvironmentGenerator::isSeaThenWawe);
}

TEST_F(EnvironmentGeneratorTest, PiecesAreDressedForTheirEnvironment) {
  std::array<Environment, 11> mountains{};
  mountains.fill(Environment::Mountains);
  build(mountains);
  gen->setEnabled(true);
  EXPECT_EQ(shownDressing(*gen->patches[0]), (std::vector<std::string>{"Rocks", "Lava"}));
  for (auto& s : gen->spawners) s->environment = Environment::Cave;
  // Four pieces were laid as mountains; the forced change lays the fifth, which is the first to
  // show the cave.
  changeSpawner();
  EXPECT_EQ(shownDressing(*gen->patches[4]), (std::vector<std::string>{"Rocks", "Cave"}));
}

}  // namespace
}  // namespace tw
