#include "engine/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/FramePlan.h"
#include "engine/render/RenderStats.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

namespace {
// One triangle over the whole screen: the rasteriser clips what lies off it.
const SkyPass::Polygon kScreen{{{{-1.0f, -1.0f}, {3.0f, -1.0f}, {-1.0f, 3.0f}}}, 3};
constexpr int kMaxCorners = 6;  // uCorner[]: a quad, the most a cut triangle leaves, as two
}  // namespace

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Variant::build(bool withNight, bool backdrop) {
  const char* name = withNight ? (backdrop ? "night sky over water" : "night sky")
                               : (backdrop ? "sky over water" : "sky");
  if (!program.build(name, shaders::skyVertex(), shaders::skyFragment(withNight, backdrop)))
    return false;
  invViewProj = program.uniform("uInvViewProj");
  corner = program.uniform("uCorner");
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
  for (int i = 0; i < 4; ++i)
    if (!variants_[i].build(i >= 2, i % 2 == 1)) return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

const SkyPass::Variant& SkyPass::variant(const FramePlan& plan, bool backdrop) const {
  // With no night in the sky the moon and the stars add nothing.
  return variants_[(plan.palette.night > 0.0f ? 2 : 0) + (backdrop ? 1 : 0)];
}

std::pair<SkyPass::Polygon, SkyPass::Polygon> SkyPass::splitAtHorizon(const glm::mat4& invViewProj,
                                                                      float eyeY) {
  // How far a far-plane point lies above the eye, before the divide by w: affine across the
  // screen, so the horizon is a straight line on it (and w keeps one sign over the far plane).
  const float sign = (invViewProj * glm::vec4(0, 0, 1, 1)).w < 0.0f ? -1.0f : 1.0f;
  auto height = [&](glm::vec2 p) {
    const glm::vec4 f = invViewProj * glm::vec4(p, 1, 1);
    return (f.y - eyeY * f.w) * sign;
  };
  Polygon above, below;
  for (size_t i = 0; i < kScreen.size(); ++i) {
    const glm::vec2 a = kScreen[i], b = kScreen[(i + 1) % kScreen.size()];
    const float ha = height(a), hb = height(b);
    (ha >= 0.0f ? above : below).add(a);
    if ((ha >= 0.0f) != (hb >= 0.0f)) {
      // Both pieces take the very same corner on the cut, so no pixel falls between them.
      const glm::vec2 cut = a + (b - a) * (ha / (ha - hb));
      above.add(cut);
      below.add(cut);
    }
  }
  return {above, below};
}

void SkyPass::draw(const FramePlan& plan, glm::vec4 uncovered, RenderStats& stats) {
  if (!plan.sky && !plan.water) return;
  // Directions from the eye: the dome is infinitely far and never comes nearer as the eye moves.
  const glm::mat4 inv = glm::inverse(plan.projection * plan.view);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  if (!plan.water) {
    drawPiece(variant(plan, false), plan, inv, uncovered, kScreen, stats);
  } else if (plan.eye.y <= plan.water->level()) {
    // From under the surface all of it is the water's depth colour.
    drawPiece(variant(plan, true), plan, inv, uncovered, kScreen, stats);
  } else {
    const auto [above, below] = splitAtHorizon(inv, plan.eye.y);
    // Without a sky nothing shows above the horizon but what was drawn there.
    if (plan.sky && !above.empty())
      drawPiece(variant(plan, false), plan, inv, uncovered, above, stats);
    if (!below.empty()) drawPiece(variant(plan, true), plan, inv, uncovered, below, stats);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void SkyPass::drawPiece(const Variant& v, const FramePlan& plan, const glm::mat4& inv,
                        glm::vec4 uncovered, const Polygon& piece, RenderStats& stats) const {
  // The convex piece as a fan of triangles.
  glm::vec2 corners[kMaxCorners];
  int count = 0;
  for (size_t i = 1; i + 1 < piece.size() && count + 3 <= kMaxCorners; ++i) {
    corners[count++] = piece[0];
    corners[count++] = piece[i];
    corners[count++] = piece[i + 1];
  }
  const SkyPalette& p = plan.palette;
  v.program.use();
  glUniformMatrix4fv(v.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
  glUniform2fv(v.corner, count, glm::value_ptr(corners[0]));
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
  glDrawArrays(GL_TRIANGLES, 0, count);
  ++stats.drawCalls;
  stats.triangles += count / 3;
}

}  // namespace tw
