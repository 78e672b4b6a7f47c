// A clone (a projectile from the shown weapon, a marker that copies itself) carries every
// template value of its components and none of what the original was doing at the time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace tw {
namespace {

constexpr float kStep = 0.02f;

class CloneTest : public ::testing::Test {
 protected:
  // With the fixed step as long as the frame, world.frame(kStep, kStep) runs one physics step,
  // which the velocity sums below rely on.
  CloneTest() { world.time().fixedDeltaTime = kStep; }
  Catalog catalog;
  World world{catalog};
  PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
};

TEST_F(CloneTest, ASourceKeepsItsSettingsAndStartsSilent) {
  GameObject& original = world.createObject("Horn");
  AudioSource& a = original.addComponent<AudioSource>();
  a.clip = std::make_shared<AudioClip>("Horn", PcmData{44100, 1, std::vector<int16_t>(441)});
  a.volume = 0.3f;
  a.loop = a.mute = a.spatial = true;
  a.minDistance = 2;
  a.maxDistance = 50;
  a.play();
  ASSERT_TRUE(a.isPlaying());

  const AudioSource& copy = *world.instantiate(original).getComponent<AudioSource>();
  // The cast selects the comparison of the settings part alone. Whether a source is playing lies
  // outside it and is checked separately.
  EXPECT_TRUE(static_cast<const AudioSourceSettings&>(copy) == a);
  EXPECT_FALSE(copy.isPlaying());
}

TEST_F(CloneTest, ABodyKeepsItsSettingsAndVelocityButNotTheForcesWaitingOnTheOriginal) {
  GameObject& original = world.createObject("Debris");
  Rigidbody& b = original.addComponent<Rigidbody>();
  b.mass = 3;
  b.angularDrag = 0.1f;
  b.useGravity = false;
  b.constraints = RigidbodyConstraints::FreezeRotation;
  b.velocity = {1, 2, 3};
  b.addForce({0, 0, 30});  // acts over the next step: the original's alone

  // Cloned while the force is still waiting, before any step has used it up. A copy that took the
  // force along would end at the original's speed.
  Rigidbody& copy = *world.instantiate(original).getComponent<Rigidbody>();
  EXPECT_TRUE(static_cast<const RigidbodySettings&>(copy) == b);
  world.frame(kStep, kStep);
  // 30 / 3 is an acceleration of 10, and over 0.02 s that adds 0.2, so the original reaches 3.2
  // while the copy stays at 3.
  EXPECT_FLOAT_EQ(b.velocity.z, 3 + 30.0f / 3 * kStep);
  EXPECT_FLOAT_EQ(copy.velocity.z, 3);
}

TEST_F(CloneTest, ARendererSharesTheMeshAndMaterialAsAssigned) {
  GameObject& original = world.createObject("Barrel");
  auto mesh = std::make_shared<Mesh>();
  auto material = std::make_shared<Material>();
  original.addComponent<MeshRenderer>(mesh, material);

  const MeshRenderer& copy = *world.instantiate(original).getComponent<MeshRenderer>();
  // These compare pointers: the copy must refer to the very same mesh and material, not to equal
  // duplicates.
  EXPECT_EQ(copy.mesh, mesh);
  EXPECT_EQ(copy.sharedMaterial(), material);
}

}  // namespace
}  // namespace tw
