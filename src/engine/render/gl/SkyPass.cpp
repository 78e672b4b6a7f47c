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

bool SkyPass::Variant::build(bool withNight) {
  if (!program.build(withNight ? "night sky" : "sky", shaders::skyVertex(),
                     shaders::skyFragment(withNight)))
    return false;
  invViewProj = program.uniform("uInvViewProj");
  sunDir = program.uniform("uSunDirection");
  moonDir = program.uniform("uMoonDirection");
  sunTint = program.uniform("uSunTint");
  night = program.uniform("uNight");
  hasSky = program.uniform("uHasSky");
  water = program.uniform("uWater");
  waterLevel = program.uniform("uWaterLevel");
  uncovered = program.uniform("uUncovered");
  return true;
}

bool SkyPass::init() {
  if (!day_.build(false) || !night_.build(true)) return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

void SkyPass::draw(const FramePlan& plan, glm::vec4 uncovered, RenderStats& stats) {
  if (!plan.sky && !plan.water) return;
  const SkyPalette& p = plan.palette;
  // Directions from the eye: the dome is infinitely far and never comes nearer as the eye moves.
  const glm::mat4 inv = glm::inverse(plan.projection * plan.view);
  // With no night in the sky the moon and the stars add nothing: the day program leaves them out.
  const Variant& v = p.night > 0.0f ? night_ : day_;
  v.program.use();
  glUniformMatrix4fv(v.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
  glUniform3fv(v.sunDir, 1, glm::value_ptr(p.sunDirection));
  glUniform3fv(v.moonDir, 1, glm::value_ptr(p.moonDirection));
  const glm::vec3 tint = glm::mix(p.lightColor, glm::vec3(1.0f, 0.95f, 0.85f), 0.5f);
  glUniform3fv(v.sunTint, 1, glm::value_ptr(tint));
  glUniform1f(v.night, p.night);
  glUniform1f(v.hasSky, plan.sky ? 1.0f : 0.0f);
  glUniform4fv(v.uncovered, 1, glm::value_ptr(uncovered));
  if (plan.water) {
    const WaterSurface& w = *plan.water;
    // The colour of calm water: halfway between the troughs and the shallows.
    const glm::vec3 c = glm::mix(glm::vec3(w.deepColor), glm::vec3(w.shallowColor), 0.5f);
    glUniform4f(v.water, c.x, c.y, c.z, 1.0f);
    glUniform1f(v.waterLevel, w.level());
  } else {
    glUniform4f(v.water, 0, 0, 0, 0);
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
