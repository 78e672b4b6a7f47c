// The high-detail setting: stored by its buttons, shown in green, applied by the camera at its
// start and at once when it changes.
#include <gtest/gtest.h>

#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Text.h"
#include "game/ambience/HDSettingController.h"
#include "support/RunFixture.h"

namespace tw {
namespace {

class HDSettingTest : public testing::RunFixture {
 protected:
  // Called by each test rather than from SetUp, so that a test can store a setting before the
  // camera starts and reads it.
  void makeCamera() {
    world->build([&] {
      GameObject& cam = world->createObject("Camera");
      volume = &cam.addComponent<PostProcessVolume>();
      cam.addComponent<HDCameraControl>().PPvolumn = Ref<Component>(volume);
      GameObject& row = world->createObject("HighDetail");
      on = &world->createObject("On", &row.transform()).addComponent<Text>();
      off = &world->createObject("Off", &row.transform()).addComponent<Text>();
      hd = &row.addComponent<HDSettingController>();
      hd->OnText = Ref<Text>(on);
      hd->OffText = Ref<Text>(off);
    });
    frames();
  }
  PostProcessVolume* volume = nullptr;
  HDSettingController* hd = nullptr;
  Text *on = nullptr, *off = nullptr;
};

TEST_F(HDSettingTest, TheCameraTakesTheStoredSettingAndEachButtonSwitchesItAtOnce) {
  makeCamera();
  EXPECT_FALSE(volume->enabled()) << "a fresh install plays without the high-detail pass";
  EXPECT_EQ(on->color, HDSettingController::kOther);
  EXPECT_EQ(off->color, HDSettingController::kChosen);

  // The volume is checked before any frame runs, so the button must reach the camera directly. The
  // label colours are checked only after frames have passed.
  hd->TurnOnHD();
  // The fallback of -1 is neither setting, so a value that was never stored cannot pass for on or
  // off.
  EXPECT_EQ(store->getInt("HD", -1), 1);
  EXPECT_TRUE(volume->enabled());
  frames();
  EXPECT_EQ(on->color, HDSettingController::kChosen);
  EXPECT_EQ(off->color, HDSettingController::kOther);

  hd->TurnOffHD();
  EXPECT_EQ(store->getInt("HD", -1), 0);
  EXPECT_FALSE(volume->enabled());
}

TEST_F(HDSettingTest, ANewSceneOpensWithTheStoredChoiceAndAnOddStoredValueMeansOn) {
  // Stored before the scene is built, since the camera takes the setting at its start. The value 7
  // is neither 0 nor 1 and must count as on.
  store->setInt("HD", 7);
  makeCamera();
  EXPECT_TRUE(volume->enabled());
  EXPECT_EQ(on->color, HDSettingController::kChosen);
}

}  // namespace
}  // namespace tw
