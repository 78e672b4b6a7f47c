/*
 * Draws the scene into an offscreen target and turns it into the window's picture with two
 * full-screen draws. init() must succeed first; then each frame calls begin(), draws the scene
 * into the framebuffer left bound, and calls finish(). begin() reads scene_ for the glow before
 * the new scene overwrites it, and finish() reads both scene_ and glow_. composited_ links the
 * frames: it tells begin() whether scene_ holds the picture of the frame just before.
 */
#include "engine/render/gl/PostPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

PostPass::~PostPass() {
  release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostPass::init() {
  const std::string vs = shaders::fullscreenVertex();
  if (!bloom_.build("bloom", vs, shaders::bloomFragment())) return false;
  if (!composite_.build("composite", vs, shaders::compositeFragment())) return false;
  bloom_.bindSampler("uScene", 0);
  composite_.bindSampler("uScene", 0);
  composite_.bindSampler("uBloom", 1);
  bloomTexel_ = bloom_.uniform("uTexel");
  threshold_ = bloom_.uniform("uThreshold");
  bloomIntensity_ = composite_.uniform("uBloomIntensity");
  exposure_ = composite_.uniform("uExposure");
  contrast_ = composite_.uniform("uContrast");
  saturation_ = composite_.uniform("uSaturation");
  filter_ = composite_.uniform("uFilter");
  vignette_ = composite_.uniform("uVignette");
  sceneTexel_ = composite_.uniform("uTexel");
  glowTexel_ = composite_.uniform("uBloomTexel");
  smooth_ = composite_.uniform("uSmooth");
  glGenVertexArrays(1, &vao_);
  return true;
}

// Also runs on half-built targets, so each id is checked on its own. A zero size_ never equals a
// size begin() accepts, which forces the next begin() to rebuild.
void PostPass::release() {
  for (Target* t : {&scene_, &glow_}) {
    if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
    if (t->texture) glDeleteTextures(1, &t->texture);
    if (t->depth) glDeleteRenderbuffers(1, &t->depth);
    *t = Target{};
  }
  size_ = glm::ivec2(0);
  composited_ = 0;
}

// Each id is stored in t as soon as it is made, so after a failure release() can free what exists.
// The framebuffer stays bound; rebuild() unbinds it.
bool PostPass::makeTarget(Target& t, glm::ivec2 size, bool withDepth) {
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Blur taps near the border read past it; clamping repeats the edge texel instead of bringing in
  // light from the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool PostPass::rebuild(glm::ivec2 size) {
  release();
  const bool ok = makeTarget(scene_, size, true) && makeTarget(glow_, quarterOf(size), false);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    log::error("the high-detail render targets cannot be made at {}x{}", size.x, size.y);
    release();
    return false;
  }
  size_ = size;
  return true;
}

bool PostPass::begin(glm::ivec2 size, const PostProcessVolume& v, uint64_t frame,
                     RenderStats& stats) {
  if (size.x <= 0 || size.y <= 0) return false;
  if (size != size_ && !rebuild(size)) return false;
  // A scissor box left on would clip the clear and the draws into both targets.
  glDisable(GL_SCISSOR_TEST);
  glow(v, frame, stats);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
  glViewport(0, 0, size.x, size.y);
  return true;
}

// With composited_ at 41, frame 42 cuts a glow, while frame 44 only clears the target to black, so
// finish() can add glow_ in either case.
void PostPass::glow(const PostProcessVolume& v, uint64_t frame, RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, glow_.fbo);
  const glm::ivec2 quarter = quarterOf(size_);
  glViewport(0, 0, quarter.x, quarter.y);
  // Only a picture of the frame just before glows: after a pause, or a new size, nothing does.
  if (frame != composited_ + 1) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  bloom_.use();
  glUniform2f(bloomTexel_, 1.0f / size_.x, 1.0f / size_.y);
  // Kept below 1 so that the shader's divisor, 1 - uThreshold, is 0.01 or more.
  glUniform1f(threshold_, std::clamp(v.bloomThreshold, 0.0f, 0.99f));
  glBindTexture(GL_TEXTURE_2D, scene_.texture);
  fullscreen(stats);
  glBindVertexArray(0);
}

// The vertex shader makes the corners from gl_VertexID, so vao_ needs no attributes or buffers.
void PostPass::fullscreen(RenderStats& stats) {
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
}

void PostPass::finish(const PostProcessVolume& v, uint64_t frame, RenderStats& stats) {
  composited_ = frame;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  const glm::ivec2 quarter = quarterOf(size_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  composite_.use();
  glUniform1f(bloomIntensity_, std::max(v.bloomIntensity, 0.0f));
  glUniform1f(exposure_, std::max(v.exposure, 0.0f));
  glUniform1f(contrast_, v.contrast);
  glUniform1f(saturation_, v.saturation);
  glUniform3fv(filter_, 1, glm::value_ptr(v.colorFilter));
  glUniform1f(vignette_, std::clamp(v.vignette, 0.0f, 1.0f));
  glUniform2f(sceneTexel_, 1.0f / size_.x, 1.0f / size_.y);
  // For a 1280x720 window the glow is 320x180, so its texel is 1/320 by 1/180, four times the
  // scene's each way.
  glUniform2f(glowTexel_, 1.0f / quarter.x, 1.0f / quarter.y);
  glUniform1f(smooth_, v.antialiasing ? 1.0f : 0.0f);
  glBindTexture(GL_TEXTURE_2D, scene_.texture);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glow_.texture);
  fullscreen(stats);
  // Unit 0 is made active again so that a later glBindTexture does not replace the texture on the
  // glow's unit.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

}  // namespace tw
