#pragma once
// A hidden GL context and a renderer shared by a render test suite, plus small scene parts.
// Suites skip (not fail) on machines where no GL ES 3.0 context can be made.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace tw::test {

// A cube of side 1 centred on the origin, flat shaded, in one colour.
inline MeshPtr cubeMesh(glm::vec4 color = glm::vec4(1)) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "cube";
  const glm::vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& f : n) {
    const glm::vec3 u = std::abs(f.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(f, u);
    const glm::vec3 c = f * 0.5f;
    const glm::vec3 p[4] = {c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f,
                            c + u * 0.5f + v * 0.5f, c - u * 0.5f + v * 0.5f};
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    for (const glm::vec3& q : p) mesh->vertices.push_back({q, f, color, {0, 0}});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  }
  mesh->computeBounds();
  return mesh;
}

// A flat square of side `size` in the xz plane, facing up.
inline MeshPtr planeMesh(float size, glm::vec4 color = glm::vec4(1)) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "plane";
  const float h = size * 0.5f;
  for (glm::vec2 p : {glm::vec2(-h, -h), glm::vec2(h, -h), glm::vec2(h, h), glm::vec2(-h, h)})
    mesh->vertices.push_back(
        {{p.x, 0, p.y}, {0, 1, 0}, color, {p.x / size + 0.5f, p.y / size + 0.5f}});
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->computeBounds();
  return mesh;
}

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    HeadlessOptions o;
    o.size = {kWidth, kHeight};
    o.offscreenGl = true;
    platform_ = Platform::createHeadless(o);
    if (platform_->hasGl()) renderer_ = Renderer::create(*platform_);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    platform_.reset();
  }
  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no GL ES 3.0 context on this machine";
  }

  // A camera tagged "MainCamera" at `position` looking at `target`.
  Camera& addCamera(glm::vec3 position, glm::vec3 target) {
    GameObject& o = world.createObject("Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    o.transform().lookAt(target);
    return o.addComponent<Camera>();
  }
  MeshRenderer& addMesh(const MeshPtr& mesh, const MaterialPtr& material, glm::vec3 position,
                        glm::vec3 scale = glm::vec3(1)) {
    GameObject& o = world.createObject(mesh->name);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    return o.addComponent<MeshRenderer>(mesh, material);
  }
  static MaterialPtr material(glm::vec4 color) { return std::make_shared<Material>(color); }

  // Pixel (x, y) of a frame, y counted from the top.
  static glm::ivec3 pixel(const Texture& t, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * t.width + x) * 4;
    return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
  }
  Texture renderFrame(const UiDrawList* ui = nullptr) {
    renderer_->render(world, ui);
    return renderer_->captureFrame();
  }

  static constexpr int kWidth = 240;
  static constexpr int kHeight = 400;
  static inline std::unique_ptr<Platform> platform_;
  static inline std::unique_ptr<Renderer> renderer_;
  Catalog catalog;
  World world{catalog};
};

}  // namespace tw::test
