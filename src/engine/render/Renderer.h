#pragma once
// The GL ES 3.0 forward renderer. It reads a world and draws it; it never changes game state
// (it only records which mesh renderers were seen, for MeshRenderer::isVisible).
//
//   auto renderer = Renderer::create(*platform);   // null without a GL context
//   renderer->render(world, &uiDrawList);           // the main camera's view, then the UI
//   renderer->writeScreenshot("shot.png");          // before swapBuffers
//   platform->swapBuffers();
//   const RenderStats& s = renderer->stats();       // draw calls, triangles, instances
//
// A frame: mesh batches (opaque), water, sky, transparent batches far to near, particles and
// trails, then the high-detail post pass when a PostProcessVolume is live, then the UI list.
// What the scene holds decides the look: Camera (tag "MainCamera"), MeshRenderer, Light, Sky,
// WaterSurface, PostProcessVolume, RenderSettings::ensure(world) for fog, ambient and bend.
//
// The renderer owns GPU objects: destroy it before the platform that holds the context.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace tw {

class Platform;
class World;
class WaterSurface;
struct UiDrawList;

class Renderer {
 public:
  static std::unique_ptr<Renderer> create(Platform& platform);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame into the platform's back buffer. ui may be null.
  void render(World& world, const UiDrawList* ui = nullptr);
  const RenderStats& stats() const;

  // Clears with `color` instead of the scene's clear colour, and shows the sky dome below the
  // horizon in it too, so any pixel that nothing but the clear or that fallback filled shows
  // it: a check that no view ever meets a bare backdrop. Null restores the scene's own.
  void showUncovered(std::optional<glm::vec4> color);
  // Off draws every tile of the water grid, seen or not: the check that skipping the unseen
  // ones changes no pixel.
  void cullWaterTiles(bool on);

  // The frame just rendered, as RGBA rows top to bottom. Call before swapBuffers.
  Texture captureFrame() const;
  // Writes that frame as a PNG. False (and a log line) if it cannot be written.
  bool writeScreenshot(const std::string& path) const;

  // The heights the water's vertex shader produces at the given world points (x, z): the GPU
  // half of the promise that WaterSurface::heightAt matches what is drawn.
  std::vector<float> sampleWaterHeights(const WaterSurface& water,
                                        const std::vector<glm::dvec2>& points, double time);

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tw
