#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "RenderFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/UiDrawList.h"

namespace tw::test {

namespace {

int distance(glm::ivec3 a, glm::ivec3 b) {
  const glm::ivec3 d = glm::abs(a - b);
  return std::max(d.x, std::max(d.y, d.z));
}

glm::ivec3 bytes(glm::vec3 c) {
  return glm::ivec3(glm::round(c * 255.0f));
}

// Centroid (x right, y up from the bottom) of pixels brighter than `threshold`.
struct Blob {
  glm::vec2 centre{0};
  int count = 0;
};
Blob brightBlob(const Texture& t, int threshold = 128) {
  Blob b;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * t.width + x) * 4;
      if (t.rgba[i] > threshold && t.rgba[i + 1] > threshold && t.rgba[i + 2] > threshold) {
        b.centre += glm::vec2(x + 0.5f, t.height - y - 0.5f);
        ++b.count;
      }
    }
  if (b.count) b.centre /= static_cast<float>(b.count);
  return b;
}

}  // namespace

class RendererTest : public RenderTest {
 protected:
  // Black background, no sun, full ambient: a white mesh renders pure white, nothing else does.
  void flatLit() {
    RenderSettings::ensure(world).ambientLight = glm::vec3(1.25f);  // 0.8 of it reaches side faces
    GameObject& sun = world.createObject("Sun");
    sun.addComponent<Light>().intensity = 0;
  }
  glm::vec2 screen() const { return {kWidth, kHeight}; }
};

TEST_F(RendererTest, ASceneWithSkyWaterAndMeshesIsNotABlankClear) {
  addCamera({0, 6, -12}, {0, 1, 20});
  world.build([&] {
    world.createObject("Sky").addComponent<Sky>().timeOfDay = 15;
    world.createObject("Water").addComponent<WaterSurface>();
    world.createObject("Sun").addComponent<Light>();
  });
  addMesh(cubeMesh({0.8f, 0.3f, 0.2f, 1}), material(glm::vec4(1)), {0, 1, 10}, glm::vec3(3));
  world.frame(0.02f, 0.02f);
  const Texture frame = renderFrame();
  std::set<uint32_t> colours;
  for (size_t i = 0; i < frame.rgba.size(); i += 4)
    colours.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
  EXPECT_GT(colours.size(), 200u) << "a gradient sky and faceted water have many shades";
  // The sky is above the water and brighter than it; the cube is redder than both.
  const glm::ivec3 sky = pixel(frame, kWidth / 2, 5);
  const glm::ivec3 sea = pixel(frame, 5, kHeight - 5);
  EXPECT_GT(sky.x + sky.y + sky.z, sea.x + sea.y + sea.z);
  const glm::vec3 cubeAt =
      addCamera({0, 6, -12}, {0, 1, 20}).worldToScreenPoint({0, 1, 10}, screen());
  const glm::ivec3 cube =
      pixel(frame, static_cast<int>(cubeAt.x), kHeight - 1 - static_cast<int>(cubeAt.y));
  EXPECT_GT(cube.x, cube.z + 40);
  EXPECT_GE(renderer_->stats().drawCalls, 3);  // mesh, water, sky
}

// A camera whose near plane reaches past the water right below it, and one that dips under the
// surface: every pixel is still drawn (water, its depth colour or sky), none is the clear.
TEST_F(RendererTest, NoViewOverTheWaterOrUnderItMeetsTheBareClear) {
  world.build([&] {
    world.createObject("Sky").addComponent<Sky>().timeOfDay = 11;
    world.createObject("Water").addComponent<WaterSurface>().waveAmplitude = 10;
  });
  RenderSettings& rs = RenderSettings::ensure(world);
  rs.fog = true;
  rs.fogDensity = 0.004f;
  struct View {
    const char* what;
    glm::vec3 eye, target, up{0, 1, 0};
  };
  const View views[] = {
      {"low and steep, near plane past the water", {0, 4, 0}, {0, 0, 12}},
      {"level with the horizon", {0, 9, 0}, {0, 9, 100}},
      {"rolled, the horizon across the corners", {0, 9, 0}, {0, 9, 100}, {1, 1, 0}},
      {"under the surface, looking up", {0, -3, 0}, {0, 2, 20}},
      {"under the surface, looking down", {0, -3, 0}, {0, -8, 20}}};
  Camera* camera = nullptr;
  world.build([&] { camera = &addCamera({0, 4, 0}, {0, 0, 12}); });
  camera->nearClipPlane = 11;
  const glm::ivec3 magenta(255, 0, 255);
  renderer_->showUncovered(glm::vec4(1, 0, 1, 1));
  for (const View& v : views) {
    camera->transform().setPosition(v.eye);
    camera->transform().lookAt(v.target, v.up);
    const Texture frame = renderFrame();
    int bare = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) bare += pixel(frame, x, y) == magenta;
    EXPECT_EQ(bare, 0) << v.what;
  }
  renderer_->showUncovered(std::nullopt);
}

TEST_F(RendererTest, FogReachesItsColourTowardTheHorizon) {
  const glm::vec3 fogColor{0.9f, 0.2f, 0.8f};
  addCamera({0, 2, 0}, {0, 2, 100}).backgroundColor = glm::vec4(0, 0, 0, 1);
  flatLit();
  addMesh(planeMesh(4000, {0.2f, 0.6f, 0.3f, 1}), material(glm::vec4(1)), {0, 0, 0});
  RenderSettings& rs = RenderSettings::ensure(world);
  rs.fog = true;
  rs.fogColor = glm::vec4(fogColor, 1);
  rs.fogDensity = 0.02f;
  const Texture frame = renderFrame();
  const glm::ivec3 fog = bytes(fogColor);
  const glm::ivec3 ground = bytes(glm::vec3(0.2f, 0.6f, 0.3f));
  // The horizon is the middle row; just below it the ground is hundreds of units away.
  EXPECT_LE(distance(pixel(frame, kWidth / 2, kHeight / 2 + 2), fog), 4);
  // The nearest ground, at the bottom edge, keeps most of its own colour.
  EXPECT_LT(distance(pixel(frame, kWidth / 2, kHeight - 1), ground), 60);
  // The clear colour above the horizon is the fog colour too, so there is no seam.
  EXPECT_LE(distance(pixel(frame, kWidth / 2, 5), fog), 1);

  // With a sky the dome blends into the fog colour at the horizon and keeps its own above.
  world.createObject("Sky").addComponent<Sky>().timeOfDay = 12;
  const Texture withSky = renderFrame();
  EXPECT_LE(distance(pixel(withSky, kWidth / 2, kHeight / 2 - 2), fog), 8);
  EXPECT_GT(distance(pixel(withSky, kWidth / 2, 2), fog), 60);
}

TEST_F(RendererTest, AMeshDrawsWhereTheCameraMathSays) {
  Camera& camera = addCamera({1, 3, -8}, {0, 0, 10});
  camera.backgroundColor = glm::vec4(0, 0, 0, 1);
  flatLit();
  MeshRenderer& cube = addMesh(cubeMesh(), material(glm::vec4(1)), {0, 0, 0}, glm::vec3(0.6f));
  const glm::vec3 cases[] = {{0, 0, 0}, {-4, 2, 12}, {3, -1, 6}, {1.5f, 4, 20}};
  for (const glm::vec3& at : cases) {
    SCOPED_TRACE(testing::Message() << "cube at " << at.x << "," << at.y << "," << at.z);
    cube.transform().setPosition(at);
    const Blob blob = brightBlob(renderFrame());
    ASSERT_GT(blob.count, 4);
    const glm::vec3 expected = camera.worldToScreenPoint(at, screen());
    EXPECT_NEAR(blob.centre.x, expected.x, 1.5f);
    EXPECT_NEAR(blob.centre.y, expected.y, 1.5f);
  }
}

TEST_F(RendererTest, TheWorldBendMovesFarThingsSidewaysAndCullingFollowsIt) {
  Camera& camera = addCamera({0, 2, 0}, {0, 2, 10});
  camera.backgroundColor = glm::vec4(0, 0, 0, 1);
  flatLit();
  // Unbent, this cube is far to the left of the view.
  const glm::vec3 at{-60, 2, 100};
  MeshRenderer& cube = addMesh(cubeMesh(), material(glm::vec4(1)), at, glm::vec3(6));
  EXPECT_EQ(brightBlob(renderFrame()).count, 0);
  EXPECT_FALSE(cube.isVisible());

  // A bend of 60 at the bend distance (100) brings it back to the centre line.
  RenderSettings::ensure(world).bend = {60, 0};
  const Blob bent = brightBlob(renderFrame());
  ASSERT_GT(bent.count, 4);
  EXPECT_NEAR(bent.centre.x, kWidth / 2.0f, 3.0f);
  EXPECT_TRUE(cube.isVisible());

  // A material's own "_QOffset" overrides the scene's bend.
  cube.material().setVector("_QOffset", glm::vec4(0, 0, 0, 0));
  EXPECT_EQ(brightBlob(renderFrame()).count, 0);
}

TEST_F(RendererTest, AUiQuadDrawsWhereItsRectSays) {
  addCamera({0, 0, -5}, {0, 0, 0}).backgroundColor = glm::vec4(0, 0, 0, 1);
  UiDrawList ui;
  // A red quad at x 40..100, y 60..140 (top-left origin), then a green one clipped to its left
  // half, then a half-transparent white one over the red.
  auto quad = [&](glm::vec4 r, glm::vec4 color, glm::vec4 clip) {
    const auto base = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({{r.x, r.y}, {0, 0}, color});
    ui.vertices.push_back({{r.z, r.y}, {1, 0}, color});
    ui.vertices.push_back({{r.z, r.w}, {1, 1}, color});
    ui.vertices.push_back({{r.x, r.w}, {0, 1}, color});
    const auto first = static_cast<uint32_t>(ui.indices.size());
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
    ui.batches.push_back({nullptr, clip, first, 6});
  };
  quad({40, 60, 100, 140}, {1, 0, 0, 1}, {});
  quad({120, 200, 200, 260}, {0, 1, 0, 1}, {120, 200, 40, 60});
  quad({40, 60, 70, 100}, {1, 1, 1, 0.5f}, {});
  const Texture frame = renderFrame(&ui);
  const struct {
    int x, y;
    glm::ivec3 expected;
  } probes[] = {
      {41, 120, {255, 0, 0}},    {98, 138, {255, 0, 0}},  {38, 100, {0, 0, 0}},
      {70, 142, {0, 0, 0}},      {140, 230, {0, 255, 0}}, {180, 230, {0, 0, 0}},
      {50, 80, {255, 128, 128}},
  };
  for (const auto& p : probes)
    EXPECT_LE(distance(pixel(frame, p.x, p.y), p.expected), 2) << "at " << p.x << "," << p.y;
}

// Faces turned away from the eye are skipped on closed meshes: the frame must be exactly the
// one drawn with every face, for plain and mirrored instances alike (a wrong winding shows the
// inside's far faces, here of other colours).
TEST_F(RendererTest, CullingTheFarFacesOfClosedMeshesChangesNoPixel) {
  addCamera({0, 3, -6}, {0, 0, 4});
  flatLit();
  auto faces = std::make_shared<Mesh>(*cubeMesh());
  for (size_t i = 0; i < faces->vertices.size(); ++i)
    faces->vertices[i].color = glm::vec4(i / 4 % 2, i / 8 % 2, i / 16 % 2 * 0.5f + 0.5f, 1);
  auto open = std::make_shared<Mesh>(*faces);
  faces->computeClosed();
  ASSERT_TRUE(faces->closed);
  ASSERT_FALSE(open->closed);
  auto m = material(glm::vec4(1));
  std::vector<MeshRenderer*> cubes;
  for (float x : {-1.6f, 1.6f}) {
    MeshRenderer& r = addMesh(faces, m, {x, 0, 4}, {x < 0 ? 1.2f : -1.2f, 1.2f, 1.2f});
    r.transform().setEulerAngles({20, 35, 10});
    cubes.push_back(&r);
  }
  const Texture culled = renderFrame();
  for (MeshRenderer* r : cubes) r->mesh = open;
  const Texture whole = renderFrame();
  ASSERT_EQ(culled.rgba.size(), whole.rgba.size());
  int differing = 0;
  for (size_t i = 0; i < culled.rgba.size(); ++i)
    differing += std::abs(culled.rgba[i] - whole.rgba[i]) > 2;
  EXPECT_EQ(differing, 0);
  int lit = 0;  // and the cubes are there at all
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) lit += pixel(culled, x, y) != glm::ivec3(pixel(culled, 0, 0));
  EXPECT_GT(lit, kWidth * kHeight / 40);
}

TEST_F(RendererTest, SkippingTheWaterTilesOutOfViewChangesNoPixel) {
  world.build([&] {
    world.createObject("Sky").addComponent<Sky>().timeOfDay = 11;
    world.createObject("Water").addComponent<WaterSurface>().waveAmplitude = 6;
  });
  Camera* camera = nullptr;
  world.build([&] { camera = &addCamera({0, 8, 0}, {0, 0, 40}); });
  struct View {
    const char* what;
    glm::vec3 eye, target;
    glm::vec2 bend;
    bool skipsSome;  // a strong bend may bring any tile into view: then all are drawn
  };
  // The grid's middle sits ahead of the eye: looking back or steeply down sees its far side.
  const View views[] = {{"ahead, as a run looks", {0, 8, 0}, {0, 0, 40}, {0, 0}, true},
                        {"back over the stern", {0, 8, 0}, {0, 0, -40}, {0, 0}, true},
                        {"straight down", {0, 60, 0}, {0, 0, 1}, {0, 0}, true},
                        {"ahead, gently bent", {0, 8, 0}, {0, 0, 40}, {6, 2}, true},
                        {"across, with the world bent", {0, 5, 0}, {40, 0, 30}, {-60, 20}, false},
                        {"low toward the horizon, bent", {0, 2, 0}, {0, 2, 100}, {80, 0}, false}};
  for (const View& v : views) {
    camera->transform().setPosition(v.eye);
    camera->transform().lookAt(v.target);
    RenderSettings::ensure(world).bend = v.bend;
    renderer_->cullWaterTiles(true);
    const Texture culled = renderFrame();
    const int64_t culledTriangles = renderer_->stats().triangles;
    renderer_->cullWaterTiles(false);
    const Texture whole = renderFrame();
    ASSERT_EQ(culled.rgba.size(), whole.rgba.size());
    int differing = 0;
    for (size_t i = 0; i < culled.rgba.size(); ++i)
      differing += std::abs(culled.rgba[i] - whole.rgba[i]) > 2;
    EXPECT_EQ(differing, 0) << v.what;
    if (v.skipsSome) {
      EXPECT_LT(culledTriangles, renderer_->stats().triangles) << v.what;
    }
  }
  renderer_->cullWaterTiles(true);
}

TEST_F(RendererTest, ACoverageTextureTintsItsColourAndFullColourOnesStayAsTheyAre) {
  addCamera({0, 0, -5}, {0, 0, 0}).backgroundColor = glm::vec4(1, 0, 0, 1);
  auto texture = [](int channels, std::vector<uint8_t> bytes) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 1;
    t->channels = channels;
    t->rgba = std::move(bytes);
    t->linearFilter = false;
    return t;
  };
  UiDrawList ui;
  auto quad = [&](float x, const TexturePtr& t, glm::vec4 color) {
    const auto base = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({{x, 20}, {0, 0}, color});
    ui.vertices.push_back({{x + 40, 20}, {1, 0}, color});
    ui.vertices.push_back({{x + 40, 60}, {1, 1}, color});
    ui.vertices.push_back({{x, 60}, {0, 1}, color});
    const auto first = static_cast<uint32_t>(ui.indices.size());
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
    ui.batches.push_back({t, {}, first, 6});
  };
  // Over the red clear: text-like coverage at half, a full-colour image after it (the switch
  // back), a coverage texture of the wrong size (drawn as plain white), and coverage again.
  quad(0, texture(1, {128}), {0, 0, 1, 1});
  quad(50, texture(4, {0, 255, 0, 255}), {1, 1, 1, 1});
  quad(100, texture(1, {1, 2, 3}), {1, 1, 1, 1});
  quad(150, texture(1, {255}), {0, 1, 0, 1});
  const Texture frame = renderFrame(&ui);
  const struct {
    int x;
    glm::ivec3 expected;
  } probes[] = {{20, {127, 0, 128}}, {70, {0, 255, 0}}, {120, {255, 255, 255}}, {170, {0, 255, 0}}};
  for (const auto& p : probes)
    EXPECT_LE(distance(pixel(frame, p.x, 40), p.expected), 2) << "at " << p.x;
}

TEST_F(RendererTest, InstancingKeepsDrawCallsLowForManyCopies) {
  addCamera({0, 20, -30}, {0, 0, 60});
  auto coin = cubeMesh({1, 0.85f, 0.2f, 1});
  auto rock = cubeMesh({0.5f, 0.5f, 0.5f, 1});
  auto shared = material(glm::vec4(1));
  auto tex = std::make_shared<Texture>();
  tex->width = tex->height = 2;
  tex->rgba.assign(16, 200);
  auto textured = material(glm::vec4(1));
  textured->setMainTexture(tex);
  for (int i = 0; i < 300; ++i) {
    // Every coin has its own colour, yet they still share one batch.
    MeshRenderer& r = addMesh(coin, shared, {(i % 20) - 10.0f, 0, i / 20 * 3.0f});
    r.material().color = glm::vec4(1, i / 300.0f, 0, 1);
  }
  for (int i = 0; i < 200; ++i)
    addMesh(rock, i % 2 ? shared : textured, {(i % 10) - 5.0f, 2, i / 10 * 4.0f});
  renderFrame();
  const RenderStats& s = renderer_->stats();
  EXPECT_EQ(s.instances + s.culled, 500);
  EXPECT_GT(s.instances, 400);
  EXPECT_EQ(s.drawCalls, 3) << "coins; rocks; textured rocks";
  EXPECT_EQ(s.triangles, 12 * s.instances);
}

TEST_F(RendererTest, TransparentSurfacesBlendAndFullyFadedOnesAreSkipped) {
  addCamera({0, 0, -5}, {0, 0, 0}).backgroundColor = glm::vec4(0, 0, 0, 1);
  flatLit();
  addMesh(cubeMesh(), material(glm::vec4(1)), {0, 0, 2}, glm::vec3(3));
  auto glass = material({1, 0, 0, 0.5f});
  glass->transparent = true;
  MeshRenderer& front = addMesh(cubeMesh(), glass, {0, 0, 0}, glm::vec3(1));
  const glm::ivec3 centre = pixel(renderFrame(), kWidth / 2, kHeight / 2);
  EXPECT_LE(distance(centre, {255, 128, 128}), 3);
  front.material().color.w = 0;
  EXPECT_LE(distance(pixel(renderFrame(), kWidth / 2, kHeight / 2), {255, 255, 255}), 2);
  EXPECT_EQ(renderer_->stats().instances, 1);
}

TEST_F(RendererTest, GpuCopiesAreMadeOnceAndFollowVersions) {
  addCamera({0, 0, -5}, {0, 0, 0});
  auto tex = std::make_shared<Texture>();
  tex->width = tex->height = 1;
  tex->rgba = {255, 255, 255, 255};
  auto m = material(glm::vec4(1));
  m->setMainTexture(tex);
  auto mesh = std::const_pointer_cast<Mesh>(cubeMesh());
  addMesh(mesh, m, {0, 0, 0});
  renderFrame();
  EXPECT_EQ(renderer_->stats().meshUploads, 1);
  EXPECT_EQ(renderer_->stats().textureUploads, 1);
  renderFrame();
  EXPECT_EQ(renderer_->stats().meshUploads, 0);
  EXPECT_EQ(renderer_->stats().textureUploads, 0);
  tex->rgba = {255, 0, 0, 255};
  ++tex->version;
  ++mesh->version;
  const glm::ivec3 c = pixel(renderFrame(), kWidth / 2, kHeight / 2);
  EXPECT_EQ(renderer_->stats().meshUploads, 1);
  EXPECT_EQ(renderer_->stats().textureUploads, 1);
  EXPECT_LT(c.y, 20) << "the red texel is what is drawn now";
}

TEST_F(RendererTest, MalformedMeshesAndTexturesDrawSafely) {
  addCamera({0, 0, -5}, {0, 0, 0}).backgroundColor = glm::vec4(0, 0, 0, 1);
  flatLit();
  auto broken = std::make_shared<Mesh>(*cubeMesh());
  broken->indices.push_back(9999);  // past the vertices
  addMesh(broken, material(glm::vec4(1)), {-1, 0, 0});
  auto badTex = std::make_shared<Texture>();
  badTex->width = badTex->height = 64;  // but no pixels
  auto m = material(glm::vec4(1));
  m->setMainTexture(badTex);
  addMesh(cubeMesh(), m, {1, 0, 0}, glm::vec3(0.8f));
  UiDrawList ui;
  ui.vertices.resize(3);
  ui.indices = {0, 1, 7};
  ui.batches.push_back({nullptr, {}, 0, 3});
  const Blob blob = brightBlob(renderFrame(&ui));
  // Only the well-formed cube with the malformed texture shows (as white), on the right.
  ASSERT_GT(blob.count, 4);
  EXPECT_GT(blob.centre.x, kWidth / 2.0f);
  EXPECT_EQ(renderer_->stats().uiBatches, 0);
}

TEST_F(RendererTest, TheHighDetailPassChangesTheFrameOnlyWhileItsVolumeIsLive) {
  addCamera({0, 6, -12}, {0, 1, 20});
  world.build([&] {
    world.createObject("Sky").addComponent<Sky>();
    world.createObject("Water").addComponent<WaterSurface>();
  });
  PostProcessVolume* volume = nullptr;
  world.build([&] { volume = &world.createObject("HD").addComponent<PostProcessVolume>(); });
  volume->vignette = 1;
  const Texture hd = renderFrame();
  volume->setEnabled(false);
  const Texture plain = renderFrame();
  const glm::ivec3 hdCorner = pixel(hd, 0, 0), plainCorner = pixel(plain, 0, 0);
  EXPECT_LT(hdCorner.x + hdCorner.y + hdCorner.z,
            plainCorner.x + plainCorner.y + plainCorner.z - 30)
      << "the vignette darkens the corners";
  const int centreDiff =
      distance(pixel(hd, kWidth / 2, kHeight / 2), pixel(plain, kWidth / 2, kHeight / 2));
  EXPECT_LT(centreDiff, 60) << "the same scene underneath";
}

// The glow comes from the frame before: none on the first frame of the pass, or on the first
// one after it was off (the offscreen picture is stale then), and a halo on the frames after.
TEST_F(RendererTest, TheGlowSpreadsFromTheFrameBeforeAndNeverFromAStalePicture) {
  addCamera({0, 0, -5}, {0, 0, 0}).backgroundColor = glm::vec4(0, 0, 0, 1);
  flatLit();
  addMesh(cubeMesh(), material(glm::vec4(1)), {0, 0, 0});
  PostProcessVolume* volume = nullptr;
  world.build([&] { volume = &world.createObject("HD").addComponent<PostProcessVolume>(); });
  volume->vignette = 0;
  volume->contrast = 1;
  volume->bloomThreshold = 0.5f;
  volume->bloomIntensity = 1;
  // Just right of the cube, in the dark: where a halo shows.
  const Texture first = renderFrame();
  int edge = kWidth / 2;
  while (edge < kWidth - 1 && pixel(first, edge, kHeight / 2).x > 128) ++edge;
  ASSERT_LT(edge, kWidth - 8);
  auto halo = [&](const Texture& t) { return pixel(t, edge + 4, kHeight / 2).x; };
  EXPECT_LT(halo(first), 8) << "no frame before this one";
  EXPECT_GT(halo(renderFrame()), 24) << "the glow of the frame before";
  volume->setEnabled(false);
  renderFrame();
  volume->setEnabled(true);
  EXPECT_LT(halo(renderFrame()), 8) << "the picture from before the pause does not glow";
  EXPECT_GT(halo(renderFrame()), 24);
}

TEST_F(RendererTest, AScreenshotIsADecodablePngOfTheFrame) {
  addCamera({0, 0, -5}, {0, 0, 0}).backgroundColor = glm::vec4(0.2f, 0.4f, 0.6f, 1);
  flatLit();
  addMesh(cubeMesh(), material(glm::vec4(1)), {0, 0, 0});
  renderer_->render(world);
  const Texture frame = renderer_->captureFrame();
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tw_shot_" + std::to_string(::getpid()) + ".png"))
          .string();
  ASSERT_TRUE(renderer_->writeScreenshot(path));
  const Texture png = readPng(path);
  std::filesystem::remove(path);
  EXPECT_EQ(png.width, kWidth);
  EXPECT_EQ(png.height, kHeight);
  EXPECT_EQ(png.rgba, frame.rgba);
  EXPECT_EQ(pixel(png, 0, 0), glm::ivec3(51, 102, 153));  // top-left: the background
  EXPECT_FALSE(renderer_->writeScreenshot("/nonexistent-dir/shot.png"));
  EXPECT_EQ(readPng("/nonexistent-dir/shot.png").width, 0);
}

// Particles are soft billboards where the simulation puts them; a trail is a ribbon along the
// path its object took, and it is gone once its points have aged out.
TEST_F(RendererTest, ParticlesAndTrailsDrawWhereTheSimulationPutsThem) {
  Camera& camera = addCamera({0, 0, -10}, {0, 0, 0});
  camera.backgroundColor = glm::vec4(0, 0, 0, 1);
  world.build([&] {
    ParticleSystem& ps = world.createObject("Puff").addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startSpeed = 0;
    ps.startSize = 1.5f;
    ps.startLifetime = 100;
    ps.shape = EmitterShape::Point;
    ps.transform().setPosition({2, 1, 0});
  });
  world.findObjectOfType<ParticleSystem>()->emit(3);
  world.frame(0.02f, 0.02f);
  const Blob puff = brightBlob(renderFrame(), 200);
  ASSERT_GT(puff.count, 4);
  const glm::vec3 expected = camera.worldToScreenPoint({2, 1, 0}, screen());
  EXPECT_NEAR(puff.centre.x, expected.x, 1.5f);
  EXPECT_NEAR(puff.centre.y, expected.y, 1.5f);
  EXPECT_EQ(renderer_->stats().particles, 3);

  world.findObjectOfType<ParticleSystem>()->clear();
  GameObject& mover = world.createObject("Mover");
  mover.transform().setPosition({-3, -1, 0});
  TrailRenderer& trail = mover.addComponent<TrailRenderer>();
  trail.time = 1;
  trail.startWidth = trail.endWidth = 0.6f;
  trail.startColor = trail.endColor = glm::vec4(1, 0, 0, 1);
  for (int i = 0; i <= 30; ++i) {
    mover.transform().setPosition({-3 + i * 0.2f, -1, 0});
    world.frame(0.02f, 0.02f);
  }
  const Texture ribbon = renderFrame();
  EXPECT_GT(renderer_->stats().trailSegments, 10);
  // Red along the path, between where the object started and where it is now.
  for (float x : {-2.5f, 0.0f, 2.5f}) {
    const glm::vec3 at = camera.worldToScreenPoint({x, -1, 0}, screen());
    const glm::ivec3 c =
        pixel(ribbon, static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
    EXPECT_GT(c.x, 200) << "at x " << x;
    EXPECT_LT(c.y + c.z, 40) << "at x " << x;
  }
  const glm::vec3 above = camera.worldToScreenPoint({0, 0.5f, 0}, screen());
  EXPECT_LT(pixel(ribbon, static_cast<int>(above.x), kHeight - 1 - static_cast<int>(above.y)).x,
            10);

  for (int i = 0; i < 60; ++i) world.frame(0.02f, 0.02f);  // the object rests; its points age
  renderFrame();
  EXPECT_EQ(renderer_->stats().trailSegments, 0);
}

}  // namespace tw::test
