#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/FramePlan.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/FrameBlock.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/UiPass.h"
#include "engine/render/gl/WaterPass.h"

namespace tw {

namespace {
// Often enough that a scene change frees its meshes soon, rarely enough to cost nothing.
constexpr uint64_t kSweepEveryFrames = 240;
// Below this many triangles the opaque scene leaves a software rasteriser too little to start
// on early: waking its threads twice in a frame would cost more than the overlap saves.
constexpr int64_t kEarlyStartTriangles = 4000;
}  // namespace

struct Renderer::Impl {
  explicit Impl(Platform& p) : platform(p) {}

  bool init() {
    return meshPass.init() && skyPass.init() && waterPass.init() && effectsPass.init() &&
           uiPass.init() && postPass.init();
  }
  void drawScene(RenderStats& s);

  Platform& platform;
  FramePlan plan;
  RenderStats stats;
  GlMeshCache meshes;
  GlTextureCache textures;
  FrameBlock frame;
  MeshPass meshPass;
  SkyPass skyPass;
  WaterPass waterPass;
  EffectsPass effectsPass;
  UiPass uiPass;
  PostPass postPass;
  uint64_t frames = 0;
  std::optional<glm::vec4> uncovered;
};

std::unique_ptr<Renderer> Renderer::create(Platform& platform) {
  if (!platform.hasGl()) {
    log::warn("no GL context: nothing will be rendered");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(platform);
  if (!impl->init()) {
    log::error("the renderer's shaders do not build on this GPU");
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

const RenderStats& Renderer::stats() const {
  return impl_->stats;
}

void Renderer::showUncovered(std::optional<glm::vec4> color) {
  impl_->uncovered = color;
}

void Renderer::cullWaterTiles(bool on) {
  impl_->waterPass.cullTiles = on;
}

void Renderer::Impl::drawScene(RenderStats& s) {
  frame.upload(plan);
  meshPass.uploadInstances(plan);
  const int64_t before = s.triangles;
  meshPass.drawOpaque(plan, meshes, textures, s);
  // A software rasteriser starts on the opaque scene while this thread still shades and bins
  // the water and the rest: its threads and this one work side by side, not one after the other.
  if (s.triangles - before >= kEarlyStartTriangles) glFlush();
  waterPass.draw(plan, s);
  skyPass.draw(plan, uncovered ? glm::vec4(glm::vec3(*uncovered), 1) : glm::vec4(0), s);
  meshPass.drawTransparent(plan, meshes, textures, s);
  effectsPass.draw(plan, s);
}

void Renderer::render(World& world, const UiDrawList* ui) {
  Impl& m = *impl_;
  const glm::ivec2 drawable = m.platform.drawableSize();
  const glm::ivec2 window = m.platform.windowSize();
  RenderScene& scene = RenderScene::ensure(world);
  scene.settings.screenSize = glm::vec2(drawable);
  ++scene.renderedFrames;
  m.plan.build(world, glm::vec2(drawable), scene.renderedFrames);

  RenderStats s;
  s.culled = m.plan.culled;
  const PostProcessVolume* post = m.plan.hasCamera ? m.plan.post : nullptr;
  const uint64_t frame = m.frames + 1;
  const bool hd = post && m.postPass.begin(drawable, *post, frame, s);
  if (!hd) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const glm::vec4 c = m.uncovered.value_or(m.plan.clearColor);
  glClearColor(c.x, c.y, c.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (m.plan.hasCamera) m.drawScene(s);
  if (hd) m.postPass.finish(*post, frame, s);
  if (ui) m.uiPass.draw(*ui, window, drawable, m.textures, s);
  m.stats = s;

  if (++m.frames % kSweepEveryFrames == 0) {
    m.meshes.sweep();
    m.textures.sweep();
  }
}

Texture Renderer::captureFrame() const {
  return readFramebuffer(impl_->platform.drawableSize());
}

bool Renderer::writeScreenshot(const std::string& path) const {
  return writePng(captureFrame(), path);
}

std::vector<float> Renderer::sampleWaterHeights(const WaterSurface& water,
                                                const std::vector<glm::dvec2>& points,
                                                double time) {
  if (points.empty()) return {};
  // Points go in relative to the first, as grid vertices go in relative to the grid origin.
  const glm::dvec2 origin = points.front();
  std::vector<glm::vec2> local;
  for (glm::dvec2 p : points) local.emplace_back(p - origin);
  return impl_->waterPass.sampleHeights(water, origin, local, time);
}

}  // namespace tw
