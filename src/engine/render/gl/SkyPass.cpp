#include "engine/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/FramePlan.h"
#include "engine/render/RenderStats.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::init() {
  if (!program_.build("sky", shaders::skyVertex(), shaders::skyFragment())) return false;
  glGenVertexArrays(1, &vao_);
  invViewProj_ = program_.uniform("uInvViewProj");
  sunDir_ = program_.uniform("uSunDirection");
  moonDir_ = program_.uniform("uMoonDirection");
  sunTint_ = program_.uniform("uSunTint");
  night_ = program_.uniform("uNight");
  hasSky_ = program_.uniform("uHasSky");
  water_ = program_.uniform("uWater");
  waterLevel_ = program_.uniform("uWaterLevel");
  uncovered_ = program_.uniform("uUncovered");
  return true;
}

void SkyPass::draw(const FramePlan& plan, glm::vec4 uncovered, RenderStats& stats) {
  if (!plan.sky && !plan.water) return;
  const SkyPalette& p = plan.palette;
  // Directions from the eye: the dome is infinitely far and never comes nearer as the eye moves.
  const glm::mat4 inv = glm::inverse(plan.projection * plan.view);
  program_.use();
  glUniformMatrix4fv(invViewProj_, 1, GL_FALSE, glm::value_ptr(inv));
  glUniform3fv(sunDir_, 1, glm::value_ptr(p.sunDirection));
  glUniform3fv(moonDir_, 1, glm::value_ptr(p.moonDirection));
  const glm::vec3 tint = glm::mix(p.lightColor, glm::vec3(1.0f, 0.95f, 0.85f), 0.5f);
  glUniform3fv(sunTint_, 1, glm::value_ptr(tint));
  glUniform1f(night_, p.night);
  glUniform1f(hasSky_, plan.sky ? 1.0f : 0.0f);
  glUniform4fv(uncovered_, 1, glm::value_ptr(uncovered));
  if (plan.water) {
    const WaterSurface& w = *plan.water;
    // The colour of calm water: halfway between the troughs and the shallows.
    const glm::vec3 c = glm::mix(glm::vec3(w.deepColor), glm::vec3(w.shallowColor), 0.5f);
    glUniform4f(water_, c.x, c.y, c.z, 1.0f);
    glUniform1f(waterLevel_, w.level());
  } else {
    glUniform4f(water_, 0, 0, 0, 0);
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  ++stats.drawCalls;
  ++stats.triangles;
}

}  // namespace tw
