// Scenery in motion: the splashes coming round 1000 further on, the floating bob, the heaving
// sheet of water and the turning decor.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ambience/Decor.h"
#include "game/ambience/Floating.h"
#include "game/ambience/WaterSplashManager.h"
#include "game/ambience/WaterWave.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

// The manager stands at z 500 with its two splash sides and one piece of debris as children, so
// they travel with it when it jumps ahead.
class WaterSplashManagerTest : public ComponentFixture<WaterSplashManager> {
 protected:
  void configure(WaterSplashManager& m) override {
    object->transform().setPosition({0, 0, 500});
    boat = &world.createObject("Boat");
    right = &world.createObject("Right", &object->transform());
    left = &world.createObject("Left", &object->transform());
    piece = &world.createObject("Debris", &object->transform());
    // This local position is the piece's home, to which the manager must return it after each
    // move.
    piece->transform().setLocalPosition({8, 0, -100});
    m.boat = Ref<GameObject>(boat);
    m.rightObj = Ref<GameObject>(right);
    m.leftObj = Ref<GameObject>(left);
    m.debris.emplace_back(piece);
  }
  float z() const { return object->transform().position().z; }
  GameObject *boat = nullptr, *right = nullptr, *left = nullptr, *piece = nullptr;
};

// The move needs the boat strictly past: at 500 nothing happens, at 501 the manager goes 1000 on,
// from 500 to 1500. The splash sides wait longer: with frames of 0.02 s, 145 of them make 2.9 s
// and ten more make 3.1 s, so the change has to fall between the two checks.
TEST_F(WaterSplashManagerTest, PassedAt501ItMovesTo1500AtOnceAndItsSplashesChange3sLater) {
  boat->transform().setPosition({0, 0, 500});
  frames(1);
  EXPECT_EQ(z(), 500) << "level with the boat is not yet passed";
  // Moved off its home before the pass, so that the reset can be seen.
  piece->transform().setLocalPosition({3, 0, -100});  // drifted across the river
  boat->transform().setPosition({0, 0, 501});
  frames(1);
  EXPECT_EQ(z(), 1500);
  EXPECT_EQ(piece->transform().localPosition(), glm::vec3(8, 0, -100)) << "back where it was put";
  // Both sides are switched off by hand, so a side showing later can only come from the manager's
  // delayed change.
  right->setActive(false);
  left->setActive(false);
  frames(145);  // 2.9 s
  EXPECT_FALSE(right->activeSelf() || left->activeSelf());
  frames(10);
  EXPECT_TRUE(right->activeSelf() || left->activeSelf()) << "one side at least";
}

TEST_F(WaterSplashManagerTest, RightOnlyBothAndLeftOnlyAllComeRound) {
  std::set<std::pair<bool, bool>> seen;
  for (int lap = 1; lap <= 40; ++lap) {
    // One unit past wherever the manager now stands, so each lap sets off a single move. The 160
    // frames are 3.2 s, enough for the 3 s delay to run out before the sides are read.
    boat->transform().setPosition({0, 0, z() + 1});
    frames(160);
    seen.insert({right->activeSelf(), left->activeSelf()});
  }
  // The sets must match exactly, so a lap that left both sides off would fail the test too. Forty
  // laps leave ample room for the three allowed pairs to turn up.
  EXPECT_EQ(seen, (std::set<std::pair<bool, bool>>{{true, false}, {true, true}, {false, true}}));
}

class FloatingTest : public ComponentFixture<Floating> {
 protected:
  void SetUp() override {
    // The physics world joins before the base set-up, so it is in place when the component and its
    // body start.
    world.addSystem(std::make_unique<PhysicsWorld>());
    ComponentFixture::SetUp();
  }
  // Without gravity, the vertical velocity checked by the tests comes from the bob alone.
  void configure(Floating&) override { object->addComponent<Rigidbody>().useGravity = false; }
  float vy() const { return object->getComponent<Rigidbody>()->velocity.y; }
};

// The velocity is sin(2 sine) while sine runs from 0 to pi, so the body rises for the first half
// and sinks for the second, ending near where it began. At 0.02 a step, pi takes about 158 steps.
TEST_F(FloatingTest, TheBobFollowsAHalfSineThenPausesAStepAndStartsAgain) {
  frames(1);  // its start draws the drift and the spin
  const float drift = object->getComponent<Rigidbody>()->velocity.x;
  EXPECT_LE(std::abs(drift), 0.5f);
  // Step k of the rise: sine = 0.02 k, velocity sin(2 sine).
  float sine = subject->sine;
  // Ends when sw leaves 0. The limit of 200 lies above the 158 steps expected, so a bob that never
  // ended would stop here and fail the check on sine below.
  for (int k = 0; k < 200 && subject->sw == 0; ++k) {
    EXPECT_NEAR(vy(), std::sin(2 * sine), 1e-4f);
    EXPECT_NEAR(object->getComponent<Rigidbody>()->velocity.x, drift, 1e-6f);
    frames(1);
    sine = subject->sine;
  }
  // sine reached pi: the half period is over, the bob rests one step at 0 and starts again.
  EXPECT_EQ(subject->sine, 0);
  EXPECT_NEAR(vy(), 0, 1e-6f);
  frames(1);
  EXPECT_EQ(subject->sw, 0);
  EXPECT_NEAR(vy(), 0, 1e-6f) << "the pause step";
  // The first step of the new rise has sine at 0.02, so the velocity is sin(0.04), about 0.04.
  frames(1);
  EXPECT_NEAR(vy(), std::sin(2 * 0.02f), 1e-4f);
}

TEST_F(FloatingTest, ItTumblesAndIsNudgedAgainEveryTenSeconds) {
  frames(2);
  Rigidbody& body = *object->getComponent<Rigidbody>();
  EXPECT_GT(glm::length(body.angularVelocity), 0);
  // The water slows the tumble; one fresh nudge comes at 10 s.
  std::vector<int> nudges;
  float last = glm::length(body.angularVelocity);
  // Frame 560 is 11.2 s, so the nudge at 10 s, frame 500, fits in the window and the one at 20 s
  // does not.
  for (int f = 3; f <= 560; ++f) {
    frames(1);
    const float now = glm::length(body.angularVelocity);
    // Between nudges the spin only slows, so a gain in speed marks a nudge; the small margin
    // ignores rounding.
    if (now > last + 1e-6f) nudges.push_back(f);
    last = now;
  }
  ASSERT_EQ(nudges.size(), 1u);
  EXPECT_NEAR(nudges[0], 500, 3);
}

class WaterWaveTest : public ComponentFixture<WaterWave> {
 protected:
  void configure(WaterWave& w) override {
    auto m = std::make_shared<Mesh>();
    // Builds a strip of four square cells, each with its own four vertices. Neighbours therefore
    // hold separate copies of their common corners: vertex 3 of the first cell and vertex 4, the
    // first of the second cell, both lie at (1, 0, 0). The separate copies let each cell have its
    // own normals.
    for (int i = 0; i < 4; ++i) {
      const auto base = static_cast<uint32_t>(m->vertices.size());
      const float x = static_cast<float>(i);
      for (glm::vec3 p :
           {glm::vec3(x, 0, 0), glm::vec3(x, 0, 1), glm::vec3(x + 1, 0, 1), glm::vec3(x + 1, 0, 0)})
        m->vertices.push_back({p});
      // Two triangles for each cell, shifted by the count of vertices that were there before it.
      for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + k);
    }
    source = m;
    object->addComponent<MeshRenderer>(m, nullptr);
    // A sheet moves only while a camera sees it.
    camera = &world.createObject("Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>();
    camera->transform().setPosition({2, 5, -8});
    camera->transform().lookAt({2, 0, 0.5f});
    w.scale = 0.3f;
    w.heightScale = 2;
  }
  MeshPtr source;
  GameObject* camera = nullptr;
};

TEST_F(WaterWaveTest, TheSheetHeavesOnItsOwnCopyAndItsFacetsAreLitAnew) {
  frames(1);
  const Mesh* m = subject->mesh();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m, source.get()) << "the model others share stays flat";
  EXPECT_EQ(source->vertices[0].position.y, 0);
  const uint64_t version = m->version;
  // Starting far outside the possible heights makes the first vertex set both limits.
  float lo = 1e9f, hi = -1e9f;
  for (int f = 0; f < 100; ++f) {
    frames(1);
    for (const Vertex& v : m->vertices) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
      ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
      // The bound is the heightScale of 2 with a tenth to spare, so no vertex may go beyond 2.2
      // either way.
      ASSERT_LE(std::abs(v.position.y), 2.0f * 1.1f);
    }
  }
  EXPECT_GT(hi - lo, 0.3f) << "the sheet moves";
  EXPECT_GT(m->version, version) << "so the drawn copy follows";
  // Corners shared by two cells rise together: the sheet never tears.
  EXPECT_EQ(m->vertices[3].position.y, m->vertices[4].position.y);

  camera->transform().lookAt({2, 0, -50});  // looking away
  // One frame passes before the version is noted, so the sheet has met the turned camera before it
  // is expected to rest.
  frames(1);
  const uint64_t resting = m->version;
  frames(10);
  EXPECT_EQ(m->version, resting) << "out of sight it rests";

  camera->transform().lookAt({2, 0, 0.5f});
  // From the camera at (2, 5, -8) to the sheet's near edge is the root of 25 + 64, about 9.4. A
  // limit of 5 therefore rests the sheet and the limit of 20 below wakes it.
  subject->restBeyond = 5;  // the camera stands about 9 away
  frames(10);
  EXPECT_EQ(m->version, resting) << "too far off to show its heave";
  subject->restBeyond = 20;
  frames(1);
  EXPECT_GT(m->version, resting);
}

TEST(DecorTest, EachTurnsAboutItsOwnAxisAtItsRate) {
  Catalog catalog;
  World world{catalog, 7};
  GameObject *ship = nullptr, *shine = nullptr, *beacon = nullptr, *ticking = nullptr;
  world.build([&] {
    ship = &world.createObject("Ship");
    ship->addComponent<RotateShipInMEnu>();
    shine = &world.createObject("Shine");
    shine->addComponent<RotateShineBehindShip>();
    beacon = &world.createObject("Beacon");
    beacon->addComponent<RotateLight>();
    ticking = &world.createObject("Sparkle");
    ticking->addComponent<Rotate>();
  });
  for (int i = 0; i < 52; ++i) world.frame(0.02f, 0.02f);  // 1.04 s
  // Recovers the signed angle about the axis from the quaternion, whose vector part holds the sine
  // of half the angle and whose w holds the cosine. Using atan2 on both keeps turns past 180
  // degrees: the beacon's 240 gives a half angle of 120, with a negative cosine.
  const auto turned = [](const GameObject& o, glm::vec3 axis) {
    const glm::quat q = o.transform().rotation();
    return glm::degrees(2 * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
  };
  // These two turn smoothly with time, 7 and 6 degrees a second, so 1.04 s gives 7.28 and 6.24
  // degrees.
  EXPECT_NEAR(turned(*ship, {0, 1, 0}), 7 * 1.04f, 0.05f);
  EXPECT_NEAR(turned(*shine, {0, 0, 1}), 6 * 1.04f, 0.05f);
  // Ticks every 0.1 s from 0.1 s: ten by now, of 1200 and 360 times a 0.02 s frame.
  EXPECT_NEAR(turned(*beacon, {0, 1, 0}), 10 * 24, 0.5f);
  // One tick turns 360 * 0.02 = 7.2 degrees, so ten ticks make 72.
  EXPECT_NEAR(turned(*ticking, {0, 1, 0}), 10 * 7.2f, 0.5f);
}

}  // namespace
}  // namespace tw
