#include "engine/render/gl/WaterPass.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec4.hpp>

#include "engine/render/FramePlan.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderStats.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/WaveModel.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

WaterPass::~WaterPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
}

WaterPass::Locations WaterPass::locate(const GlProgram& p) {
  Locations l;
  l.origin = p.uniform("uOrigin");
  l.fineCell = p.uniform("uFineCell");
  l.skirt = p.uniform("uSkirt");
  l.level = p.uniform("uLevel");
  l.waveK = p.uniform("uWaveK");
  l.wavePhase = p.uniform("uWavePhase");
  l.waveAmp = p.uniform("uWaveAmp");
  l.deep = p.uniform("uDeep");
  l.shallow = p.uniform("uShallow");
  l.crestColor = p.uniform("uCrestColor");
  l.crestHeight = p.uniform("uCrestHeight");
  return l;
}

bool WaterPass::init() {
  const std::string vs = shaders::waterVertex();
  const std::string fs = shaders::waterFragment();
  if (!program_.build("water", vs, fs)) return false;
  if (!probe_.build("water probe", vs, fs, {"vWorld"})) return false;
  at_ = locate(program_);
  probeAt_ = locate(probe_);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  return true;
}

std::vector<float> WaterPass::gridLines(float cell) {
  const float fine = cell * kFineCells;
  const int coarse = kHalfCells - kFineCells;
  // The growth factor r that makes the coarse cells, cell * r, cell * r^2, ..., add up to the
  // rest of the reach: found by bisection, once per cell size.
  const float rest = std::max(kReach - fine, cell * coarse);
  auto span = [&](double r) {
    double sum = 0, w = cell;
    for (int i = 0; i < coarse; ++i) sum += (w *= r);
    return sum;
  };
  double lo = 1.0, hi = 2.0;
  for (int i = 0; i < 60; ++i) ((span(0.5 * (lo + hi)) < rest) ? lo : hi) = 0.5 * (lo + hi);
  const double r = 0.5 * (lo + hi);
  std::vector<float> half{0};
  for (int i = 1; i <= kFineCells; ++i) half.push_back(cell * static_cast<float>(i));
  double at = fine, w = cell;
  for (int i = 0; i < coarse; ++i) half.push_back(static_cast<float>(at += (w *= r)));
  std::vector<float> lines;
  for (size_t i = half.size() - 1; i > 0; --i) lines.push_back(-half[i]);
  lines.insert(lines.end(), half.begin(), half.end());
  return lines;
}

void WaterPass::buildGrid(float cell) {
  if (cell == gridCell_) return;
  gridCell_ = cell;
  const std::vector<float> lines = gridLines(cell);
  const int n = static_cast<int>(lines.size()) - 1;  // cells along one axis
  // A vertex: xy its offset from the middle, z the size of the cells around it (what the
  // shader fades short waves by), w 1 for the skirt ring, pushed out along its offset.
  auto cellAt = [&](int i) {
    const int a = std::max(i - 1, 0), b = std::min(i + 1, n);
    return std::max(lines[i] - lines[a], lines[b] - lines[i]);
  };
  std::vector<glm::vec4> v;
  v.reserve(static_cast<size_t>((n + 1) * (n + 1) + 4 * n));
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      v.emplace_back(lines[i], lines[j], std::max(cellAt(i), cellAt(j)), 0);
  std::vector<uint32_t> idx;
  auto at = [n](int i, int j) { return static_cast<uint32_t>(j * (n + 1) + i); };
  // Cells go in tile by tile, so each tile is one run of indices the draw can skip whole.
  tiles_.clear();
  auto edge = [n](int k) { return k * n / kTilesPerSide; };
  for (int tj = 0; tj < kTilesPerSide; ++tj)
    for (int ti = 0; ti < kTilesPerSide; ++ti) {
      Tile t;
      t.first = idx.size();
      t.min = {lines[edge(ti)], lines[edge(tj)]};
      t.max = {lines[edge(ti + 1)], lines[edge(tj + 1)]};
      for (int j = edge(tj); j < edge(tj + 1); ++j)
        for (int i = edge(ti); i < edge(ti + 1); ++i)
          for (uint32_t k :
               {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)})
            idx.push_back(k);
      t.count = idx.size() - t.first;
      tiles_.push_back(t);
    }
  skirtFirst_ = idx.size();
  // The border walked once around, each vertex copied into the skirt.
  std::vector<glm::ivec2> border;
  for (int i = 0; i < n; ++i) border.emplace_back(i, 0);
  for (int j = 0; j < n; ++j) border.emplace_back(n, j);
  for (int i = n; i > 0; --i) border.emplace_back(i, n);
  for (int j = n; j > 0; --j) border.emplace_back(0, j);
  const uint32_t skirtBase = static_cast<uint32_t>(v.size());
  for (glm::ivec2 b : border) {
    glm::vec4 e = v[at(b.x, b.y)];
    e.w = 1;
    v.push_back(e);
  }
  const uint32_t m = static_cast<uint32_t>(border.size());
  for (uint32_t k = 0; k < m; ++k) {
    const uint32_t a = at(border[k].x, border[k].y);
    const uint32_t b = at(border[(k + 1) % m].x, border[(k + 1) % m].y);
    const uint32_t sa = skirtBase + k, sb = skirtBase + (k + 1) % m;
    for (uint32_t i : {a, sa, sb, a, sb, b}) idx.push_back(i);
  }
  // A facet is lit once, by its last (provoking) vertex, which knows the other two corners;
  // its other corners only place it. So each triangle gets one vertex of its own and borrows
  // the latest copy of its other two points: about two vertices to a point, not six.
  struct FacetVertex {
    glm::vec4 self, next, last;
  };
  std::vector<FacetVertex> facets;
  std::vector<int64_t> latest(v.size(), -1);  // each point's newest copy
  std::vector<uint32_t> order;
  facets.reserve(idx.size() / 3 + v.size());
  order.reserve(idx.size());
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
    for (uint32_t corner : {a, b}) {
      if (latest[corner] < 0) {
        latest[corner] = static_cast<int64_t>(facets.size());
        facets.push_back({v[corner], v[corner], v[corner]});
      }
      order.push_back(static_cast<uint32_t>(latest[corner]));
    }
    latest[c] = static_cast<int64_t>(facets.size());
    order.push_back(static_cast<uint32_t>(facets.size()));
    facets.push_back({v[c], v[a], v[b]});
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(facets.size() * sizeof(FacetVertex)),
               facets.data(), GL_STATIC_DRAW);
  for (GLuint k = 0; k < 3; ++k) {
    glEnableVertexAttribArray(k);
    glVertexAttribPointer(k, 4, GL_FLOAT, GL_FALSE, sizeof(FacetVertex),
                          reinterpret_cast<const void*>(k * sizeof(glm::vec4)));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(uint32_t)),
               order.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(order.size());
}

void WaterPass::setWaves(const Locations& at, const WaterSurface& water, glm::dvec2 origin,
                         double time) const {
  glm::vec2 k[WaveModel::kCount];
  float phase[WaveModel::kCount];
  float amp[WaveModel::kCount];
  const float crest = water.crestHeight();
  for (int i = 0; i < WaveModel::kCount; ++i) {
    k[i] = WaveModel::waves()[i].k;
    phase[i] = WaveModel::phaseAt(i, origin, time);
    amp[i] = WaveModel::waves()[i].weight * crest;
  }
  // The origin goes in as float for positions; the waves already took it in double.
  glUniform2f(at.origin, static_cast<float>(origin.x), static_cast<float>(origin.y));
  glUniform1f(at.fineCell, gridCell_);
  glUniform1f(at.level, water.level());
  glUniform2fv(at.waveK, WaveModel::kCount, glm::value_ptr(k[0]));
  glUniform1fv(at.wavePhase, WaveModel::kCount, phase);
  glUniform1fv(at.waveAmp, WaveModel::kCount, amp);
  glUniform3fv(at.deep, 1, glm::value_ptr(water.deepColor));
  glUniform3fv(at.shallow, 1, glm::value_ptr(water.shallowColor));
  glUniform3fv(at.crestColor, 1, glm::value_ptr(water.crestColor));
  glUniform1f(at.crestHeight, crest);
}

void WaterPass::draw(const FramePlan& plan, RenderStats& stats) {
  if (!plan.water) return;
  const WaterSurface& water = *plan.water;
  const float cell = std::clamp(water.cellSize, 0.5f, 32.0f);
  buildGrid(cell);
  // The middle a little ahead of the eye, where the boat sails; snapped to whole fine cells.
  glm::vec2 ahead(plan.cameraForward.x, plan.cameraForward.z);
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec2(0, 1);
  const glm::dvec2 centre =
      glm::dvec2(plan.eye.x, plan.eye.z) + glm::dvec2(ahead) * static_cast<double>(kAhead);
  const glm::dvec2 origin =
      glm::round(centre / static_cast<double>(cell)) * static_cast<double>(cell);
  program_.use();
  setWaves(at_, water, origin, plan.time);
  glUniform1f(at_.skirt, kSkirt);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(vao_);
  drawVisibleTiles(plan, water, origin, stats);
  glBindVertexArray(0);
}

void WaterPass::drawVisibleTiles(const FramePlan& plan, const WaterSurface& water,
                                 glm::dvec2 origin, RenderStats& stats) const {
  const Frustum frustum(plan.projection * plan.view);
  // No wave rises or falls further than all of them together.
  float reach = 0;
  for (const Wave& w : WaveModel::waves()) reach += std::abs(w.weight);
  reach *= water.crestHeight();
  const glm::vec2 o(origin);
  const RenderSettings& rs = plan.settings;
  auto visible = [&](const Tile& t) {
    Aabb box{{o.x + t.min.x, water.level() - reach, o.y + t.min.y},
             {o.x + t.max.x, water.level() + reach, o.y + t.max.y}};
    return frustum.intersects(Frustum::bent(box, plan.eye, rs.bend, rs.bendDistance));
  };
  // Neighbouring visible tiles are neighbours in the index buffer too: one draw for each run.
  size_t runFirst = 0, runCount = 0;
  auto flush = [&] {
    if (runCount == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(runCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(runFirst * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(runCount / 3);
    runCount = 0;
  };
  for (const Tile& t : tiles_) {
    if (cullTiles && !visible(t)) {
      flush();
      continue;
    }
    if (runCount == 0) runFirst = t.first;
    runCount += t.count;
  }
  flush();
  // The skirt rings the whole grid and carries the sea to the horizon: always drawn.
  runFirst = skirtFirst_;
  runCount = static_cast<size_t>(indexCount_) - skirtFirst_;
  flush();
}

std::vector<float> WaterPass::sampleHeights(const WaterSurface& water, glm::dvec2 origin,
                                            const std::vector<glm::vec2>& local, double time) {
  std::vector<glm::vec4> in;
  // Cell size 0: every wave at full height, as the CPU sampler has them.
  for (glm::vec2 p : local) in.emplace_back(p.x, p.y, 0, 0);
  GLuint vao = 0, buffers[2] = {};
  glGenVertexArrays(1, &vao);
  glGenBuffers(2, buffers);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(in.size() * sizeof(glm::vec4)), in.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
  // A point has no facet: any two corners off it keep the lighting finite, unused.
  glVertexAttrib4f(1, 1, 0, 0, 0);
  glVertexAttrib4f(2, 0, 1, 0, 0);
  const GLsizeiptr outBytes = static_cast<GLsizeiptr>(in.size() * sizeof(glm::vec3));
  glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, buffers[1]);
  glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, outBytes, nullptr, GL_STREAM_READ);
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, buffers[1]);

  probe_.use();
  setWaves(probeAt_, water, origin, time);
  glUniform1f(probeAt_.skirt, 0.0f);
  glEnable(GL_RASTERIZER_DISCARD);
  glBeginTransformFeedback(GL_POINTS);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(in.size()));
  glEndTransformFeedback();
  glDisable(GL_RASTERIZER_DISCARD);

  std::vector<float> heights;
  if (const auto* out = static_cast<const glm::vec3*>(
          glMapBufferRange(GL_TRANSFORM_FEEDBACK_BUFFER, 0, outBytes, GL_MAP_READ_BIT))) {
    for (size_t i = 0; i < in.size(); ++i) heights.push_back(out[i].y);
    glUnmapBuffer(GL_TRANSFORM_FEEDBACK_BUFFER);
  }
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
  glBindVertexArray(0);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vao);
  return heights;
}

}  // namespace tw
