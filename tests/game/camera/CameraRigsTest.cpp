// The two smaller camera components: the follow that climbs for a clear view of the boat, and
// the nudge of the yaw as the boat crosses the middle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFollow.h"

namespace tw {
namespace {

// Fifty frames a second, so 100 steps are 2 s.
constexpr float kDt = 0.02f;

// The rig is not handed the boat, so the Ship tag is what it can find it by. The physics world and
// the colliders are there because the camera's view can be blocked by a wall.
class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.addSystem(std::make_unique<PhysicsWorld>());
    world.build([&] {
      boat = &world.createObject("Boat");
      boat->setTag("Ship");
      boat->transform().setPosition({0, 0, 100});
      boat->addComponent<BoxCollider>().size = {2, 2, 4};
      boat->addComponent<Rigidbody>().isKinematic = true;
      cam = &world.createObject("Camera");
      cam->transform().setPosition({0, 6, 92});  // 10 behind and above: a 3-4-5 triangle
      rig = &cam->addComponent<CameraController>();
    });
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt, kDt);
  }
  GameObject& wall(glm::vec3 at, glm::vec3 size) {
    GameObject* w = nullptr;
    world.build([&] {
      w = &world.createObject("Wall");
      w->transform().setPosition(at);
      w->addComponent<BoxCollider>().size = size;
    });
    return *w;
  }
  Catalog catalog;
  World world{catalog, 7};
  GameObject* boat = nullptr;
  GameObject* cam = nullptr;
  CameraController* rig = nullptr;
};

// The offset is the camera's start less the boat's: (0, 6, 92) - (0, 0, 100) = (0, 6, -8). Its
// length is 10, and the stored magnitude is half a unit less.
TEST_F(CameraControllerTest, WithAClearViewItEasesTowardsItsPlaceBehindTheBoat) {
  EXPECT_EQ(rig->relCameraPos, glm::vec3(0, 6, -8));
  EXPECT_FLOAT_EQ(rig->relCameraPosMag, 9.5f);
  // The boat also moves sideways, to show that x is not followed: the goal is x = 0 and z = 200 -
  // 8 = 192.
  boat->transform().setPosition({6, 0, 200});
  steps(1);
  // The place behind the boat, held on the centre line at a fixed height.
  EXPECT_EQ(rig->newPos, glm::vec3(0, CameraController::kHeight, 192));
  const float before = 192 - 92;
  steps(100);
  const float left = 192 - cam->transform().position().z;
  // Both bounds matter: the camera must have closed at least 90 of the 100 units, yet not have
  // reached or passed its goal.
  EXPECT_GT(left, 0);
  EXPECT_LT(left, before * 0.1f) << "most of the way there after 2 s";
}

TEST_F(CameraControllerTest, AnythingBetweenItAndTheBoatSendsItUpTheSearch) {
  struct Case {
    const char* name;
    glm::vec3 wallAt, wallSize;
    float expectedZ;  // the newPos chosen: standard 92, quarter 94, half 96, above 100
  };
  // A line from (0, 6, 92) to the boat is 3.75 high at z = 95, below the low wall's top of 5, so
  // the first place is blocked. The taller wall ends at z = 95.5, so the half-way place at 96 is
  // already past it. The roof spans z = 85 to 99.5, which leaves just the place straight above the
  // boat.
  const Case cases[] = {
      {"nothing in the way", {0, 0, -500}, {1, 1, 1}, 92},
      {"a low wall behind the boat", {0, 2.5f, 95}, {10, 5, 1}, 94},
      {"a taller one", {0, 3.5f, 95}, {10, 7, 1}, 96},
      {"a roof over the whole way back", {0, 4.5f, 92.25f}, {10, 1, 14.5f}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& w = wall(c.wallAt, c.wallSize);
    steps(1);
    EXPECT_FLOAT_EQ(rig->newPos.z, c.expectedZ);
    world.destroy(w);
    // A step without the wall, so that the next case meets its own wall alone.
    steps(1);
  }
}

class CameraFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.build([&] {
      ship = &world.createObject("Boat");
      cam = &world.createObject("Camera");
      nudge = &cam->addComponent<CameraFollow>();
      nudge->Ship = Ref<GameObject>(ship);
    });
  }
  float yaw() const {
    // Angles are read as 0 to 360, so a turn of -4 comes back as 356 and is folded to -4 here.
    float y = cam->transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt, kDt);
  }
  Catalog catalog;
  World world{catalog, 7};
  GameObject* ship = nullptr;
  GameObject* cam = nullptr;
  CameraFollow* nudge = nullptr;
};

TEST_F(CameraFollowTest, CrossingTheMiddleNudgesTheYawAwayAndBack) {
  struct Case {
    float x, nudged;
  };
  // A boat just right of the middle turns the camera left and the other way round. Exactly 0 does
  // nothing, and 1.5 is already too far out.
  for (const Case c : {Case{1, -4}, Case{-1, 4}, Case{0, 0}, Case{1.5f, 0}, Case{-3, 0}}) {
    SCOPED_TRACE(c.x);
    ship->transform().setPosition({c.x, 0, 0});
    frames(1);
    EXPECT_NEAR(yaw(), c.nudged, 1e-3);
    // rotate is up while a new nudge may start and down while one is running.
    EXPECT_EQ(nudge->rotate, c.nudged == 0);
    frames(22);  // 0.44 s: still nudged, and no second nudge meanwhile
    EXPECT_NEAR(yaw(), c.nudged, 1e-3);
    // At x = 20 no new nudge can begin once the old one ends. The two frames below bring the total
    // to 25, which is 0.5 s.
    ship->transform().setPosition({20, 0, 0});  // on across the middle
    frames(2);
    EXPECT_NEAR(yaw(), 0, 1e-3);
    EXPECT_TRUE(nudge->rotate);
  }
}

}  // namespace
}  // namespace tw
