#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLod.h"
#include "engine/render/RenderScene.h"

namespace tw::test {

// The CPU half of a frame, headless: what gets drawn, in which batches, what counts as seen.
class FramePlanTest : public ::testing::Test {
 protected:
  FramePlanTest() {
    GameObject& cam = world.createObject("Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 5, -10});
    cam.transform().lookAt({0, 0, 30});
    camera = &cam.addComponent<Camera>();
  }
  MeshRenderer& add(const MeshPtr& mesh, const MaterialPtr& m, glm::vec3 at) {
    GameObject& o = world.createObject("Thing");
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(mesh, m);
  }
  void build() { plan.build(world, {540, 960}, ++stamp); }

  Catalog catalog;
  World world{catalog};
  Camera* camera = nullptr;
  FramePlan plan;
  uint64_t stamp = 0;
};

TEST_F(FramePlanTest, VisibleRenderersGroupByMeshAndTextureWhateverTheirColours) {
  std::vector<MeshPtr> kinds;
  for (int k = 0; k < 5; ++k) kinds.push_back(cubeMesh());
  auto coin = cubeMesh();
  auto shared = std::make_shared<Material>(glm::vec4(1));
  for (int i = 0; i < 200; ++i)
    add(kinds[i % 5], shared, {(i % 3 - 1) * 6.0f, 0, 25.0f + i}).material().color.x = i / 200.0f;
  for (int i = 0; i < 300; ++i) add(coin, shared, {(i % 3 - 1) * 6.0f, 1, 25.0f + i * 0.5f});
  build();
  EXPECT_EQ(plan.opaque.size(), 6u);
  EXPECT_EQ(plan.instances.size(), 500u);
  uint32_t total = 0;
  for (const DrawBatch& b : plan.opaque) {
    EXPECT_EQ(b.firstInstance, total) << "batches own consecutive instance ranges";
    total += b.instanceCount;
  }
  EXPECT_EQ(total, 500u);
}

// A negative scale turns a mesh inside out on screen: such instances draw apart, with their
// front faces wound the other way.
TEST_F(FramePlanTest, MirroredInstancesDrawInABatchOfTheirOwn) {
  auto mesh = cubeMesh();
  auto m = std::make_shared<Material>(glm::vec4(1));
  for (float x : {-3.0f, 0.0f, 3.0f}) add(mesh, m, {x, 0, 20});
  add(mesh, m, {0, 2, 20}).transform().setLocalScale({-1, 1, 1});
  build();
  ASSERT_EQ(plan.opaque.size(), 2u);
  EXPECT_FALSE(plan.opaque[0].mirrored);
  EXPECT_EQ(plan.opaque[0].instanceCount, 3u);
  EXPECT_TRUE(plan.opaque[1].mirrored);
  EXPECT_EQ(plan.opaque[1].instanceCount, 1u);
}

TEST_F(FramePlanTest, TransparentRenderersComeFarToNearAfterTheOpaqueOnes) {
  auto mesh = cubeMesh();
  auto glass = std::make_shared<Material>(glm::vec4(1, 1, 1, 0.5f));
  glass->transparent = true;
  for (float z : {20.0f, 60.0f, 5.0f, 40.0f}) add(mesh, glass, {0, 0, z});
  add(mesh, std::make_shared<Material>(glm::vec4(1)), {0, 0, 30});
  build();
  ASSERT_EQ(plan.opaque.size(), 1u);
  // Same mesh and texture, so neighbours in depth order still share a draw.
  ASSERT_EQ(plan.transparent.size(), 1u);
  ASSERT_EQ(plan.transparent[0].instanceCount, 4u);
  std::vector<float> zs;
  for (uint32_t i = 0; i < 4; ++i)
    zs.push_back(plan.instances[plan.transparent[0].firstInstance + i].model[3].z);
  EXPECT_EQ(zs, (std::vector<float>{60, 40, 20, 5}));
}

TEST_F(FramePlanTest, WhatIsOutOfViewIsCulledAndReportsInvisible) {
  auto mesh = cubeMesh();
  auto m = std::make_shared<Material>(glm::vec4(1));
  const struct {
    glm::vec3 at;
    bool visible;
  } cases[] = {
      {{0, 0, 10}, true},    {{0, 0, -30}, false},  // behind the camera
      {{200, 0, 30}, false}, {{0, 0, 900}, true},   // beside the view; far but before far clip
      {{0, 0, 1200}, false},                        // past the far clip
  };
  std::vector<MeshRenderer*> rs;
  for (const auto& c : cases) rs.push_back(&add(mesh, m, c.at));

  // Headless: nothing renders this world, so the question is answered against the camera now.
  for (size_t i = 0; i < rs.size(); ++i) EXPECT_EQ(rs[i]->isVisible(), cases[i].visible) << i;

  // After a frame: the answer is what the frame found, and a disabled renderer is not seen.
  RenderScene::ensure(world).renderedFrames = 1;
  plan.build(world, {540, 960}, 1);
  for (size_t i = 0; i < rs.size(); ++i) EXPECT_EQ(rs[i]->isVisible(), cases[i].visible) << i;
  EXPECT_EQ(plan.culled, 3);
  rs[0]->setEnabled(false);
  EXPECT_FALSE(rs[0]->isVisible());
}

// A track piece starts under the camera and runs far into the view: its pieces behind the eye
// are culled and the far ones are drawn coarser than the near ones.
TEST_F(FramePlanTest, ALongMeshIsDrawnByPiecesCoarserWithDistance) {
  MeshBuilder b;
  // Rocks 3 units wide every 10, from 200 behind the camera to 400 ahead of it.
  for (int i = 0; i <= 60; ++i)
    b.icoSphere(glm::scale(glm::translate(glm::mat4(1), {0, 0, i * 10.0f - 200}), glm::vec3(3)), 2,
                glm::vec4(1));
  const MeshPtr row = b.buildShared("row");
  add(row, std::make_shared<Material>(glm::vec4(1)), {4, 0, 0});
  build();
  std::vector<size_t> triangles;
  for (const DrawBatch& batch : plan.opaque) triangles.push_back((*batch.mesh)->indices.size() / 3);
  ASSERT_GE(triangles.size(), 2u);
  EXPECT_LT(triangles.size(), static_cast<size_t>(MeshLod::kPiecesPerSide)) << "one piece behind";
  MeshLod cut;
  std::vector<size_t> whole;
  for (int p = 0; p < cut.pieceCount(row); ++p)
    whole.push_back(cut.piece(row, p, 0)->indices.size() / 3);
  size_t nearest = 0, farthest = SIZE_MAX;
  for (size_t t : triangles) nearest = std::max(nearest, t), farthest = std::min(farthest, t);
  EXPECT_NE(std::find(whole.begin(), whole.end(), nearest), whole.end())
      << "the piece at the eye keeps every facet";
  EXPECT_LT(farthest * 2, nearest) << "the far end is coarser";
}

TEST_F(FramePlanTest, TheNearestPointLightsAreKeptAndTheFirstDirectionalIsTheSun) {
  auto addLight = [&](LightType type, glm::vec3 at, float intensity) -> Light& {
    GameObject& o = world.createObject("Light");
    o.transform().setPosition(at);
    o.transform().lookAt(at + glm::vec3(0, -1, 0.01f));
    Light& l = o.addComponent<Light>();
    l.type = type;
    l.intensity = intensity;
    return l;
  };
  addLight(LightType::Directional, {0, 10, 0}, 0.7f);
  for (float z : {500.0f, 12.0f, 300.0f, 3.0f, 80.0f, 40.0f})
    addLight(LightType::Point, {0, 1, z}, z);  // intensity tells them apart
  build();
  EXPECT_NEAR(plan.sunDirection.y, 1, 1e-3f);
  EXPECT_FLOAT_EQ(plan.sunIntensity, 0.7f);
  ASSERT_EQ(plan.pointLightCount, 4);
  const float nearest[] = {3, 12, 40, 80};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(plan.pointLights[i].position.z, nearest[i]);
}

TEST_F(FramePlanTest, NothingIsPlannedWithoutACameraAndSceneLoadsResetTheLook) {
  add(cubeMesh(), nullptr, {0, 0, 10});
  camera->setEnabled(false);
  build();
  EXPECT_FALSE(plan.hasCamera);
  EXPECT_TRUE(plan.instances.empty());

  catalog.addScene("Next", [](World&) {});
  RenderSettings::ensure(world).fog = true;
  RenderSettings::ensure(world).bend = {40, 0};
  world.loadSceneNow("Next");
  EXPECT_FALSE(RenderSettings::ensure(world).fog);
  EXPECT_EQ(RenderSettings::ensure(world).bend, glm::vec2(0));
}

}  // namespace tw::test
