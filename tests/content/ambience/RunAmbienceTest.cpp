// The run as the content dresses it: its hours open where the level says, the cave sections
// count themselves and coat the rock, the rock's faces carry picture coordinates, and the
// torch's flare burns with the night lights.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "content/ambience/Pictures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "game/ambience/CaveTextureManager.h"
#include "game/ambience/ChangeTexture.h"
#include "game/ambience/DayNightChange.h"
#include "game/ambience/WaterSplashManager.h"
#include "game/camera/SmoothFollow.h"
#include "game/session/SceneComponents.h"
#include "game/ship/ShipMovement.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

// Each test gets its own launched game and its own data directory, so nothing saved or left
// running by one test reaches the next.
class RunAmbienceTest : public ::testing::Test {
 protected:
  // The whole game is launched without a window or sound. It has to be running before sail is
  // first called, because a script acts on a live game.
  RunAmbienceTest() {
    GameOptions o;
    o.dataDir = dir.path();
    o.headless = true;
    o.mute = true;
    game = std::make_unique<Game>(o);
    game->launch();
  }
  // Every call makes a new driver on the same game, so a later script goes on from where the
  // earlier one stopped. That is how a test can look at the world, then press or wait, then look
  // again. The world returned still belongs to the game.
  World& sail(const std::string& script) {
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    std::istringstream in(script);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a World. A failed script is reported with its error text, and the test goes on.
    EXPECT_EQ(driver.run(in), 0) << err.str();
    return game->world();
  }

  // The directory is declared before the game so that it is destroyed after it: the game may use
  // its data directory until its own destructor ends.
  TempDir dir;
  std::unique_ptr<Game> game;
};

TEST_F(RunAmbienceTest, DayLevelsOpenByDayAndNightLevelsAtNightWithTheTorchOffered) {
  struct Case {
    const char* scene;
    const char* phase;
    bool torch;
  };
  // The four scenes run one after another in the same game, so the hour must be set afresh on each
  // load. The last day level is followed directly by a night one.
  for (const Case& c :
       {Case{"Main GamePlay", "day", false}, Case{"Main GamePlaySeaWhale", "day", false},
        Case{"Main GamePlaySeaWhale - Copy", "night", true},
        Case{"Main GamePlayCave - Copy", "night", true}}) {
    SCOPED_TRACE(c.scene);
    World& w = sail(std::string("scene ") + c.scene + "\nframes 30\npress InGameStartPanel\n" +
                    "frames 5\n");
    // The instance is looked up again for every scene, since the one found in the scene before
    // need not outlive the change.
    const DayNightChange* d = DayNightChange::instance.get();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(DayNightChange::phaseName(d->phase()), c.phase);
    EXPECT_EQ(d->torchOffered(), c.torch);
    const Sky* sky = w.findObjectOfType<Sky>();
    ASSERT_NE(sky, nullptr);
    EXPECT_FALSE(sky->driveLighting) << "the cycle lights the run, with its floors";
    EXPECT_EQ(d->fogObj->activeSelf(), false) << "the fog bank waits for a change of hour";
  }
}

TEST_F(RunAmbienceTest, EveryCaveSectionOfTheTrackCountsItselfAndTheRockCarriesItsPictures) {
  World& w = sail("scene Main GamePlay\nframes 2\n");
  const std::vector<CaveTextureManager*> caves = w.findObjectsOfType<CaveTextureManager>(true);
  ASSERT_GE(caves.size(), 5u) << "one on each piece of the ring";
  EXPECT_EQ(GameConstants::caveActiveCounter, 0) << "the open run sets out on the river";
  const CaveTextureManager& cave = *caves.front();
  ASSERT_TRUE(cave.sharedMaterial);
  EXPECT_EQ(cave.sharedMaterial->mainTexture(), content::ambience::lavaRock());
  // This makes the camera check at the end meaningful: with equal distances, a rig that never
  // moved back would pass too.
  EXPECT_GT(cave.caveDistance, cave.openDistance);
  // The rock under the cave coat maps its pictures across its faces.
  const MeshRenderer* rock = nullptr;
  // The rock is recognised by wearing the very material the cave section coats. If several meshes
  // wear it the last one is kept, and any of them serves.
  for (MeshRenderer* r : w.findObjectsOfType<MeshRenderer>(true))
    if (r->sharedMaterial() == cave.sharedMaterial && r->mesh) rock = r;
  ASSERT_NE(rock, nullptr);
  // A set keeps each coordinate pair once. Faces without mapping would all share one pair, while
  // 3000 vertices need at least 301 different ones to pass.
  std::set<std::pair<float, float>> uvs;
  for (const Vertex& v : rock->mesh->vertices) uvs.insert({v.uv.x, v.uv.y});
  EXPECT_GT(uvs.size(), rock->mesh->vertices.size() / 10);

  // The cave level comes to its caves: they count, the rock wears snow, the camera stands
  // back.
  World& cw = sail("scene Main GamePlayCave\nframes 30\npress InGameStartPanel\nautoplay on\n");
  // The cave's arrival is polled in steps of 5 s, at most 40 times, which gives the 200 s named
  // below. Stopping at the first count leaves the camera and the coat to be read while the boat is
  // in the cave.
  for (int i = 0; i < 40 && GameConstants::caveActiveCounter == 0; ++i) sail("seconds 5\n");
  ASSERT_GT(GameConstants::caveActiveCounter, 0) << "no cave in 200 s of the cave level";
  const CaveTextureManager* c = cw.findObjectOfType<CaveTextureManager>(true);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->sharedMaterial->mainTexture(), content::ambience::snowRock());
  const SmoothFollow* rig = cw.findObjectOfType<SmoothFollow>();
  ASSERT_NE(rig, nullptr);
  EXPECT_FLOAT_EQ(rig->distance, c->caveDistance);
}

TEST_F(RunAmbienceTest, TheTorchFlareBurstsWithTheNightLightsAndPutsItselfAway) {
  sail("scene Main GamePlaySeaWhale - Copy\nframes 30\npress InGameStartPanel\nframes 5\n");
  ShipMovement* ship = ShipMovement::instance.get();
  ASSERT_NE(ship, nullptr);
  GameObject* flare = nullptr;
  // Empty entries are skipped, and the flare is told from the other night lights by its
  // ChangeTexture component.
  for (const Ref<GameObject>& l : ship->nightlights)
    if (l && l->getComponent<ChangeTexture>()) flare = l.get();
  ASSERT_NE(flare, nullptr);
  EXPECT_EQ(flare->getComponent<ChangeTexture>()->tex.size(),
            static_cast<size_t>(content::ambience::kFlareFrames));
  // The flare must start switched off, or the check after the torch is pressed would prove
  // nothing.
  EXPECT_FALSE(flare->activeSelf());
  sail("press Torch\nframes 10\n");
  EXPECT_TRUE(flare->activeSelf());
  EXPECT_FALSE(DayNightChange::instance->isEnabled) << "the lights hold the day fog";
  // Together the two checks bracket the burst: it is still burning 10 frames after the press and
  // is out one second later. The object is only deactivated, so the pointer stays good.
  sail("seconds 1\n");
  EXPECT_FALSE(flare->activeSelf());
}

TEST_F(RunAmbienceTest, TheRockPicturesTileWithoutASeam) {
  for (const TexturePtr& t : {content::ambience::lavaRock(), content::ambience::snowRock(),
                              content::ambience::lavaFlow()}) {
    SCOPED_TRACE(t->name);
    ASSERT_EQ(t->rgba.size(), static_cast<size_t>(t->width * t->height * 4));
    EXPECT_TRUE(t->repeat);
    // The last column runs on into the first as smoothly as any two neighbours do.
    double seam = 0, inside = 0;
    for (int y = 0; y < t->height; ++y) {
      // The factor 4 steps over whole pixels, so the first channel of each is compared. The bytes
      // widen to int before the subtraction, so a negative difference is kept for abs.
      const auto at = [&](int x) { return t->rgba[static_cast<size_t>((y * t->width + x) * 4)]; };
      seam += std::abs(at(t->width - 1) - at(0));
      inside += std::abs(at(t->width / 2) - at(t->width / 2 + 1));
    }
    // The seam may be 2.5 times as rough as the middle, plus 2 levels a row. With 64 rows and an
    // inside sum of 300 the limit is 878. The added part keeps a picture with an even middle from
    // failing over tiny differences.
    EXPECT_LT(seam, inside * 2.5 + t->height * 2);
  }
}

}  // namespace
}  // namespace tw::test
