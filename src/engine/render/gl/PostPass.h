#pragma once
// The high-detail path. The scene is drawn into an offscreen target; its bright parts are cut
// out at quarter size and blurred across while the next frame is drawn, and that frame's
// composite pass blurs them down as it reads them, smooths the edges (when anti-aliasing is
// on), adds the glow, grades the colour and darkens the corners into the window's framebuffer.
// The edges are smoothed from the picture rather than by multisampling: four samples a pixel
// cost a software renderer (and a phone's bandwidth) several times the frame, this one pass a
// fraction of it. Targets follow the drawable size and are only rebuilt when it changes.
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/render/gl/GlProgram.h"

namespace tw {

class PostProcessVolume;
struct RenderStats;

class PostPass {
 public:
  ~PostPass();
  bool init();
  // Cuts the glow out of the scene of frame - 1 (when that frame was composited), then binds the
  // framebuffer this frame's scene goes into. False if the targets cannot be made (the scene is
  // then drawn straight to the window).
  //
  // The glow is a frame old: made from the current scene, the software rasteriser would have to
  // finish the scene, then the glow, before the composite could start, twice stopping the
  // frame. A soft halo a frame behind its source does not show.
  bool begin(glm::ivec2 size, const PostProcessVolume& volume, uint64_t frame, RenderStats& stats);
  // Composites the scene and the glow into framebuffer 0.
  void finish(const PostProcessVolume& volume, uint64_t frame, RenderStats& stats);

 private:
  struct Target {
    GLuint fbo = 0, texture = 0, depth = 0;
  };
  // The glow's target: a quarter of the scene's each way.
  static glm::ivec2 quarterOf(glm::ivec2 size) { return glm::max(size / 4, glm::ivec2(1)); }
  bool rebuild(glm::ivec2 size);
  void release();
  static bool makeTarget(Target& t, glm::ivec2 size, bool withDepth);
  void glow(const PostProcessVolume& volume, uint64_t frame, RenderStats& stats);
  void fullscreen(RenderStats& stats);

  GlProgram bloom_, composite_;
  GLint bloomTexel_ = -1, threshold_ = -1;
  GLint bloomIntensity_ = -1, exposure_ = -1, contrast_ = -1, saturation_ = -1, filter_ = -1,
        vignette_ = -1, sceneTexel_ = -1, glowTexel_ = -1, smooth_ = -1;
  GLuint vao_ = 0;
  Target scene_, glow_;
  glm::ivec2 size_{0};
  uint64_t composited_ = 0;  // the last frame composited; 0 none since the targets were made
};

}  // namespace tw
