/*
 * Draws the frame's trail ribbons and then its particles from arrays already prepared in the plan.
 * init() must succeed with a GL context current before the first draw(), as it builds both
 * programs and the vertex arrays. draw() sets the blend and depth state that both helpers rely on;
 * each helper then streams its data, points its vertex array at it and adds to the frame's
 * counters.
 */
#include "engine/render/gl/EffectsPass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/FramePlan.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

EffectsPass::~EffectsPass() {
  if (quad_) glDeleteBuffers(1, &quad_);
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
  if (trailVao_) glDeleteVertexArrays(1, &trailVao_);
}

bool EffectsPass::init() {
  if (!particles_.build("particles", shaders::particleVertex(), shaders::particleFragment()))
    return false;
  if (!trails_.build("trails", shaders::trailVertex(), shaders::trailFragment())) return false;
  right_ = particles_.uniform("uRight");
  up_ = particles_.uniform("uUp");
  // In strip order the second and third corners form the shared edge, so four vertices make two
  // triangles.
  const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenBuffers(1, &quad_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glGenVertexArrays(1, &particleVao_);
  glGenVertexArrays(1, &trailVao_);
  return true;
}

void EffectsPass::draw(const FramePlan& plan, RenderStats& stats) {
  if (plan.particles.empty() && plan.trailIndices.empty()) return;
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one: half-opaque over opaque gives 0.5 + 0.5 = 1, where the
  // colour factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  // Nearer depth still hides these fragments, but they write none, so overlapping sprites don't
  // cut each other out. The mask must be restored afterwards, since it also blocks depth clears.
  glDepthMask(GL_FALSE);
  drawTrails(plan, stats);
  drawParticles(plan, stats);
  glDepthMask(GL_TRUE);
}

void EffectsPass::drawParticles(const FramePlan& plan, RenderStats& stats) {
  if (plan.particles.empty()) return;
  particles_.use();
  glUniform3fv(right_, 1, glm::value_ptr(plan.cameraRight));
  glUniform3fv(up_, 1, glm::value_ptr(plan.cameraUp));
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // glVertexAttribPointer records the buffer bound when it is called, so the corners are pointed
  // before this upload binds another one.
  particleData_.upload(plan.particles.data(), plan.particles.size() * sizeof(ParticleInstance));
  const GLsizei stride = sizeof(ParticleInstance);
  // Divisor 1 advances these two vec4s, at bytes 0 and 16, once per particle instead of once per
  // corner.
  for (GLuint i = 1; i <= 2; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
    glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>((i - 1) * sizeof(glm::vec4)));
  }
  const GLsizei n = static_cast<GLsizei>(plan.particles.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, n);
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.particles += n;
  stats.triangles += 2 * static_cast<int64_t>(n);
}

void EffectsPass::drawTrails(const FramePlan& plan, RenderStats& stats) {
  if (plan.trailIndices.empty()) return;
  trails_.use();
  glBindVertexArray(trailVao_);
  trailVertices_.upload(plan.trailVertices.data(), plan.trailVertices.size() * sizeof(TrailVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                        reinterpret_cast<const void*>(offsetof(TrailVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                        reinterpret_cast<const void*>(offsetof(TrailVertex, color)));
  // The element buffer binding belongs to the vertex array, so this upload needs trailVao_ bound.
  trailIndices_.upload(plan.trailIndices.data(), plan.trailIndices.size() * sizeof(uint32_t));
  const GLsizei count = static_cast<GLsizei>(plan.trailIndices.size());
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++stats.drawCalls;
  // Six indices are one segment of two triangles: 12 give 2 segments and 4 triangles.
  stats.trailSegments += count / 6;
  stats.triangles += count / 3;
}

}  // namespace tw
