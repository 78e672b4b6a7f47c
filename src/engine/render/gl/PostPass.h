#pragma once
// The high-detail path. The scene is drawn into an offscreen target, bright parts are cut out
// at quarter size and blurred, and one composite pass smooths the edges (when anti-aliasing is
// on), adds the glow, grades the colour and darkens the corners into the window's framebuffer.
// The edges are smoothed from the picture rather than by multisampling: four samples a pixel
// cost a software renderer (and a phone's bandwidth) several times the frame, this one pass a
// fraction of it. Targets follow the drawable size and are only rebuilt when it changes.
#include <glm/vec2.hpp>

#include "engine/render/gl/GlProgram.h"

namespace tw {

class PostProcessVolume;
struct RenderStats;

class PostPass {
 public:
  ~PostPass();
  bool init();
  // Binds the framebuffer the scene goes into. False if the targets cannot be made (the scene
  // is then drawn straight to the window).
  bool begin(glm::ivec2 size);
  // Blooms and composites into framebuffer 0.
  void finish(const PostProcessVolume& volume, RenderStats& stats);

 private:
  struct Target {
    GLuint fbo = 0, texture = 0, depth = 0;
  };
  bool rebuild(glm::ivec2 size);
  void release();
  static bool makeTarget(Target& t, glm::ivec2 size, bool withDepth);
  void fullscreen(RenderStats& stats);

  GlProgram bright_, blur_, composite_;
  GLint brightTexel_ = -1, threshold_ = -1, blurStep_ = -1;
  GLint bloomIntensity_ = -1, exposure_ = -1, contrast_ = -1, saturation_ = -1, filter_ = -1,
        vignette_ = -1, sceneTexel_ = -1, smooth_ = -1;
  GLuint vao_ = 0;
  Target scene_, bloomA_, bloomB_;
  glm::ivec2 size_{0};
};

}  // namespace tw
