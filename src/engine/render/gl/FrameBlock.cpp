/*
 * Packs the plan's camera, fog, lights, sky and bend into one uniform buffer, allocated once and
 * overwritten by each upload. The constructor already makes GL calls, so a context must be current
 * by then. Several scalars travel in the last component of a vector.
 */
#include "engine/render/gl/FrameBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FramePlan.h"
#include "engine/render/gl/GlProgram.h"

namespace tw {

FrameBlock::FrameBlock() {
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
}

FrameBlock::~FrameBlock() {
  glDeleteBuffers(1, &buffer_);
}

void FrameBlock::upload(const FramePlan& plan) {
  FrameUniforms& u = values_;
  const RenderSettings& s = plan.settings;
  u.view = plan.view;
  u.proj = plan.projection;
  // Twinkling and other shader clocks only need a slowly repeating time.
  u.eye = glm::vec4(plan.eye, static_cast<float>(std::fmod(plan.time, 3600.0)));
  // Density 0 stands for fog switched off, and negative densities are raised to it.
  u.fog = glm::vec4(glm::vec3(s.fogColor), s.fog ? std::max(s.fogDensity, 0.0f) : 0.0f);
  u.ambient = glm::vec4(s.ambientLight, 1);
  u.sunDir = glm::vec4(plan.sunDirection, std::max(plan.sunIntensity, 0.0f));
  u.sunColor = glm::vec4(plan.sunColor, 1);
  // A bend distance of 100 is sent as 0.01 in z; zero or less sends 0 instead of dividing.
  u.bend = glm::vec4(s.bend, s.bendDistance > 0 ? 1.0f / s.bendDistance : 0.0f, 0);
  const bool sky = plan.sky != nullptr;
  // Without a sky both ends of the gradient get the clear colour.
  u.skyHorizon = sky ? glm::vec4(plan.palette.horizon, 1) : plan.clearColor;
  u.skyZenith = sky ? glm::vec4(plan.palette.zenith, 1) : plan.clearColor;
  // All four slots are copied; counts.x carries how many lights the plan reports.
  for (int i = 0; i < 4; ++i) {
    const PointLightData& p = plan.pointLights[i];
    u.pointPos[i] = glm::vec4(p.position, p.range);
    u.pointColor[i] = glm::vec4(p.color, 1);
  }
  u.counts = glm::vec4(static_cast<float>(plan.pointLightCount), 0, 0, 0);
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameUniforms), &u);
  glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::kFrameBinding, buffer_);
}

}  // namespace tw
