// The older chain of river and sea on fixed timers: three minutes of river with its rapids,
// the river's end and three minutes of sea with tornadoes, the river again with mountains, and
// from then on caves in alternate 20 s spells.
#include <gtest/gtest.h>

#include "PatchPieces.h"
#include "game/track/EnvironmentGeneratorOld.h"
#include "game/track/EnvironmentPatch.h"
#include "game/weather/Tornado.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

constexpr float kLength = 240;

class EnvironmentGeneratorOldTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    world->build([&] {
      boat = &world->createObject("Boat");
      boat->transform().setPosition({0, 0, 1000});
      gen = &world->createObject("Track").addComponent<EnvironmentGeneratorOld>();
      gen->setEnabled(false);
      gen->target = Ref<GameObject>(boat);
      gen->visiblePatchCount = 3;
      for (int i = 0; i < 4; ++i) gen->patches.emplace_back(&patch("Patch", kLength));
      gen->riverStartPatch = Ref<EnvironmentPatch>(&patch("RiverStart", 120));
      gen->riverEndPatch = Ref<EnvironmentPatch>(&patch("RiverEnd", 120));
      islands = &world->createObject("Islands");
      islands->setActive(false);
      gen->islands = Ref<GameObject>(islands);
      tornado = &world->createObject("Tornado").addComponent<Tornado>();
      tornado->setEnabled(false);  // only its switch is wanted here
    });
  }
  EnvironmentPatch& patch(const char* name, float length) {
    return testing::makePatch(*world, name, length, {"base", "Alpha_tree", "Rocks", "Cave"});
  }
  // Sails on at a steady pace for the given seconds, noting what each placed piece showed.
  void sail(float secondsToGo, float speed = 40) {
    const int n = static_cast<int>(secondsToGo / kDt + 0.5f);
    for (int i = 0; i < n; ++i) {
      boat->transform().translate({0, 0, speed * kDt});
      const int before = gen->patchCounter;
      frames();
      if (gen->patchCounter != before) {
        const EnvironmentPatch& p = *gen->patches[static_cast<size_t>((before) % 4)];
        const bool shown = p.gameObject().activeSelf();
        const bool cave = p.gameObject().transform().find("Cave")->gameObject().activeSelf();
        const bool rocks = p.gameObject().transform().find("Rocks")->gameObject().activeSelf();
        if (shown && rocks) ++mountainPieces;
        if (shown && cave) ++cavePieces;
        if (!shown) ++seaPieces;
      }
    }
  }
  void resetCounts() { mountainPieces = cavePieces = seaPieces = 0; }

  GameObject* boat = nullptr;
  GameObject* islands = nullptr;
  EnvironmentGeneratorOld* gen = nullptr;
  Tornado* tornado = nullptr;
  int mountainPieces = 0, cavePieces = 0, seaPieces = 0;
};

TEST_F(EnvironmentGeneratorOldTest, TheFirstRiverHasRapidsButNoMountainsAndEndsInTheSea) {
  gen->setEnabled(true);
  EXPECT_TRUE(gen->isRiver) << "it lays river from the start";
  EXPECT_FLOAT_EQ(gen->currentPatchExit->transform().position().z, 1000 + kLength);
  EXPECT_TRUE(gen->patches[0]->gameObject().activeSelf());
  // A piece every 6 s: the rapid starts with the first piece after a minute and ends with
  // the first one after its twenty seconds.
  sail(59);
  EXPECT_FALSE(gen->isRapid);
  sail(7);
  EXPECT_TRUE(gen->isRapid);
  sail(13);
  EXPECT_TRUE(gen->isRapid);
  sail(14);
  EXPECT_FALSE(gen->isRapid);
  sail(95);
  EXPECT_EQ(mountainPieces, 0) << "no mountains on the first river";
  EXPECT_TRUE(gen->isSea);
  EXPECT_TRUE(tornado->enableTornadoes);
  EXPECT_TRUE(gen->riverEndPatch->gameObject().activeSelf());
  // The boat reaches the sea where the river's end piece ends.
  EXPECT_FLOAT_EQ(gen->environmentExit.z, gen->riverEndPatch->exit->transform().position().z);
  EXPECT_FALSE(islands->activeSelf());
  while (boat->transform().position().z <= gen->environmentExit.z) sail(1);
  EXPECT_EQ(gen->currentEnvironment, Environment::Sea);
  EXPECT_TRUE(islands->activeSelf());
  resetCounts();
  sail(20);
  EXPECT_GT(seaPieces, 0) << "the sea's pieces are laid hidden";
}

TEST_F(EnvironmentGeneratorOldTest, AfterTheFirstSeaMountainsComeWithCavesInAlternateSpells) {
  gen->setEnabled(true);
  while (!gen->isSea) sail(1);    // the river's three minutes
  while (!gen->isRiver) sail(1);  // and the sea's
  EXPECT_FALSE(tornado->enableTornadoes);
  EXPECT_TRUE(gen->riverStartPatch->gameObject().activeSelf());
  // The alternation starts with caves at once and swaps every 20 s.
  EXPECT_EQ(gen->setCounter, 2);
  sail(10);
  EXPECT_EQ(gen->setCounter, 2);
  sail(20);
  EXPECT_EQ(gen->setCounter, 1);
  sail(20);
  EXPECT_EQ(gen->setCounter, 2);
  resetCounts();
  sail(120);  // mountains after 30 s of counting, for two minutes
  EXPECT_GT(mountainPieces, 0);
  EXPECT_GT(cavePieces, 0);
  EXPECT_LT(cavePieces, mountainPieces) << "caves only in alternate spells";
}

TEST_F(EnvironmentGeneratorOldTest, WithoutPiecesItLogsAndLaysNothing) {
  gen->patches.clear();
  gen->setEnabled(true);
  sail(5);
  EXPECT_EQ(gen->currentPatchExit.get(), nullptr);
}

}  // namespace
}  // namespace tw
