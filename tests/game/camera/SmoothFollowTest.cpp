/*
 * Places the boat, runs frames and reads back where the chase camera stands and looks. Swings are
 * requested through the static flags isRight and isLeft, which the camera itself lowers when a
 * swing is over, so the tests use them both to start a swing and to wait for its end. The shake
 * depends on the hit flag of a HealthBar that the individual test attaches, and reduced motion on
 * a stored setting. As the swing flags outlive a world, the statics are reset for each test.
 */
#include <glm/geometric.hpp>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/access/AccessSettings.h"
#include "game/camera/SmoothFollow.h"
#include "game/damage/HealthBar.h"
#include "game/session/Global.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

class SmoothFollowTest : public ComponentFixture<SmoothFollow> {
 protected:
  GameObject* boat = nullptr;
  GameObject* cam = nullptr;
  SmoothFollow* rig = nullptr;

  // The camera component sits on the fixture's own object, and the boat serves as both target and
  // ship. The reset is done before anything else, since a swing flag still raised would start the
  // test in the middle of a turn.
  void configure(SmoothFollow& r) override {
    resetAllStatics();
    boat = &world.createObject("Boat");
    cam = object;
    rig = &r;
    r.target = Ref<GameObject>(boat);
    r.ship = Ref<GameObject>(boat);
    r.distance = 20;
    r.height = 8.5f;
    r.fixedx = 1.5f;
    r.lookAhead = 20;
  }
  // Folded to -180..180 so that a left swing reads as -90 and not 270, which lets the tests take a
  // plain minimum or maximum.
  float yaw() const {
    float y = cam->transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
};

TEST_F(SmoothFollowTest, SitsBehindTheBoatOnTheBoatsSideOfTheTrack) {
  struct Case {
    float boatX, cameraX;
  };
  // The side offset takes the sign of the boat's x, with 0 counted as right, so -0.01 already puts
  // the camera at -1.5. One frame is enough because the position is set and not eased: z = 100 -
  // 20 = 80.
  for (const Case c : {Case{0, 1.5f}, Case{6, 1.5f}, Case{-6, -1.5f}, Case{-0.01f, -1.5f}}) {
    boat->transform().setPosition({c.boatX, 0, 100});
    frames(1);
    const glm::vec3 p = cam->transform().position();
    EXPECT_FLOAT_EQ(p.x, c.cameraX) << "boat at x = " << c.boatX;
    EXPECT_FLOAT_EQ(p.y, 8.5f);
    EXPECT_NEAR(p.z, 80, 1e-3f);
  }
}

TEST_F(SmoothFollowTest, StandsStillWhilePausedButASwingStillRuns) {
  frames(2);
  const glm::vec3 before = cam->transform().position();
  // A time scale of exactly 0 holds the camera even though the boat jumps to z = 500. Any check
  // for slow time in place of zero would break the start panel below.
  world.time().timeScale = 0;
  boat->transform().setPosition({0, 0, 500});
  frames(10);
  EXPECT_EQ(cam->transform().position(), before);
  // The crawl of the start panel is not a pause: the camera keeps up with the boat.
  world.time().timeScale = 0.01f;
  frames(1);
  EXPECT_NEAR(cam->transform().position().z, 480, 1e-3f);
}

TEST_F(SmoothFollowTest, RightSwingTurnsAboutEightyDegreesThenLooksDownTheTrackAgain) {
  frames(2);
  const float straight = yaw();
  SmoothFollow::isRight = true;
  float widest = 0;
  int swingFrames = 0;
  // The limit of 100 frames turns a swing that never ends into a failed check instead of a hang.
  while (SmoothFollow::isRight && swingFrames < 100) {
    frames(1);
    widest = std::max(widest, yaw());
    ++swingFrames;
  }
  EXPECT_FALSE(SmoothFollow::isRight);
  // The yaw is sampled once a frame and can miss the true peak, hence the wide tolerance. The
  // return to straight has to be exact to a thousandth of a degree.
  EXPECT_NEAR(widest, 80, 4.5f);
  EXPECT_NEAR(yaw(), straight, 1e-3f);
  frames(30);  // the later swing ends each set the yaw back once more
  EXPECT_NEAR(yaw(), straight, 1e-3f);
  EXPECT_NEAR(cam->transform().position().x, 1.5f, 1e-3f);
}

TEST_F(SmoothFollowTest, LeftSwingTurnsTheOtherWayForLonger) {
  frames(2);
  SmoothFollow::isLeft = true;
  float widest = 0;
  while (SmoothFollow::isLeft) {
    frames(1);
    widest = std::min(widest, yaw());
  }
  EXPECT_NEAR(widest, -90, 4.5f);
}

TEST_F(SmoothFollowTest, ShakesWithinItsRadiusOnlyWhileTheBoatIsHit) {
  HealthBar* health = nullptr;
  world.build([&] { health = &boat->addComponent<HealthBar>(); });
  // The camera shakes for the health bar it is given, so adding one to the boat is not enough.
  rig->hel = Ref<HealthBar>(health);
  frames(2);
  const glm::vec3 rest = cam->transform().position();
  health->hit = true;
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    // Measured from the resting place and not from the last frame, so shakes that piled up into a
    // drift would fail.
    const float off = glm::length(cam->transform().position() - rest);
    EXPECT_LE(off, SmoothFollow::kShakeRadius + 1e-4f);
    moved = moved || off > 1e-4f;
  }
  // Without this a camera that never shook would pass the radius check.
  EXPECT_TRUE(moved);
  health->hit = false;
  frames(1);
  EXPECT_EQ(cam->transform().position(), rest);
}

// A player who asked for reduced motion: the bend's swing is a cut and a hit does not shake.
TEST_F(SmoothFollowTest, ReducedMotionCutsTheSwingAndHoldsStillThroughAHit) {
  PrefStore store = PrefStore::inMemory();
  world.setService<PrefStore>(&store);
  HealthBar* health = nullptr;
  world.build([&] {
    world.createObject("Global").addComponent<Global>();
    health = &boat->addComponent<HealthBar>();
  });
  // The bar is connected here too, so that the hit at the end is one the camera would otherwise
  // shake for.
  rig->hel = Ref<HealthBar>(health);
  AccessSettings::setReducedMotion(true);
  frames(2);
  const glm::vec3 rest = cam->transform().position();
  const float straight = yaw();
  SmoothFollow::isRight = true;
  int swingFrames = 0;
  while (SmoothFollow::isRight && swingFrames < 100) {
    frames(1);
    EXPECT_NEAR(yaw(), straight, 1e-3f) << "no swing round the boat";
    EXPECT_EQ(cam->transform().position(), rest);
    ++swingFrames;
  }
  EXPECT_FALSE(SmoothFollow::isRight) << "the swing still ends, as the bend expects";
  health->hit = true;
  frames(10);
  EXPECT_EQ(cam->transform().position(), rest);
}

}  // namespace
}  // namespace tw
