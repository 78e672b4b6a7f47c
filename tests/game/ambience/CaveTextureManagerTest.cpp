// Cave sections coat the shared rock in snow and stand the camera back while any is out; the
// counters follow every section in and out, also when the scene goes.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/ambience/CaveTextureManager.h"
#include "game/camera/SmoothFollow.h"
#include "game/session/SceneComponents.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

// Two cave sections share one rock material and one camera rig. The open values given to each
// section equal the rig's and camera's starting values, so a return to them can be told from the
// cave values 26 and 3.
class CaveTextureManagerTest : public testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    lava = std::make_shared<Texture>();
    lava->name = "Lava";
    snow = std::make_shared<Texture>();
    snow->name = "Snow";
    rock = std::make_shared<Material>();
    rock->setMainTexture(lava);
    world->build([&] {
      world->createObject("GameConstants").addComponent<GameConstants>();
      GameObject& cam = world->createObject("Camera");
      camera = &cam.addComponent<Camera>();
      camera->nearClipPlane = 0.3f;
      rig = &cam.addComponent<SmoothFollow>();
      rig->distance = 20;
      rig->height = 8;
      // The loop variable is a reference to the pointer, so each pass fills its slot in the
      // sections array.
      for (GameObject*& s : sections) {
        s = &world->createObject("Cave");
        auto& c = s->addComponent<CaveTextureManager>();
        c.lavaTexture = lava;
        c.snowTexture = snow;
        c.sharedMaterial = rock;
        c.followCamera = Ref<SmoothFollow>(rig);
        c.caveDistance = 26;
        c.caveHeight = 8;
        c.caveNear = 3;
        c.openDistance = 20;
        c.openHeight = 8;
        c.openNear = 0.3f;
        // Hidden while the world is still being built, so a test begins with no section out and
        // the rock in lava.
        s->setActive(false);
      }
    });
  }
  // Compares the texture on the shared material by pointer; whatever is not the snow texture reads
  // as lava.
  const char* coat() const { return rock->mainTexture() == snow ? "snow" : "lava"; }
  // Needs a living GameConstants. The last test destroys that object, so it reads the static
  // caveActiveCounter instead.
  int sectionsOut() const { return GameConstants::Instance->mountainCounter; }

  TexturePtr lava, snow;
  MaterialPtr rock;
  Camera* camera = nullptr;
  SmoothFollow* rig = nullptr;
  GameObject* sections[2]{};
};

TEST_F(CaveTextureManagerTest, TwoCavesOverlappingKeepTheSnowAndTheCameraBackUntilBothAreGone) {
  EXPECT_STREQ(coat(), "lava");
  sections[0]->setActive(true);
  frames();
  EXPECT_STREQ(coat(), "snow");
  EXPECT_FLOAT_EQ(rig->distance, 26);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 3);
  // No frame runs before the two counts are checked, so setActive itself must move both from 1 to
  // 2.
  sections[1]->setActive(true);
  EXPECT_EQ(sectionsOut(), 2);
  EXPECT_EQ(GameConstants::caveActiveCounter, 2);

  // One section leaving takes the count from 2 to 1, and the coat and camera may change back only
  // at 0.
  sections[0]->setActive(false);
  frames();
  EXPECT_STREQ(coat(), "snow") << "the second cave is still out";
  EXPECT_FLOAT_EQ(rig->distance, 26);
  EXPECT_EQ(GameConstants::caveActiveCounter, 1);

  // The last section restores the coat, the camera and both counts inside setActive; there is
  // again no frame before the checks.
  sections[1]->setActive(false);
  EXPECT_STREQ(coat(), "lava");
  EXPECT_FLOAT_EQ(rig->distance, 20);
  EXPECT_FLOAT_EQ(rig->height, 8);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
  EXPECT_EQ(sectionsOut(), 0);
  EXPECT_EQ(GameConstants::caveActiveCounter, 0);
}

TEST_F(CaveTextureManagerTest, ASectionGoneWithItsSceneLeavesNoCountBehind) {
  sections[0]->setActive(true);
  sections[1]->setActive(true);
  sections[0]->setActive(true);  // shown twice, counted once
  EXPECT_EQ(GameConstants::caveActiveCounter, 2);
  // Destroying a section that is still showing has to give back its count just as hiding it does:
  // 2 becomes 1.
  world->destroy(*sections[0]);
  frames();
  EXPECT_EQ(GameConstants::caveActiveCounter, 1);
  world->destroy(*sections[1]);
  world->destroy(GameConstants::Instance->gameObject());  // the scene going, in either order
  frames();
  EXPECT_EQ(GameConstants::caveActiveCounter, 0);
  EXPECT_STREQ(coat(), "lava");
}

}  // namespace
}  // namespace tw
