/*
 * Draws a UiDrawList over what the framebuffer already holds, in list order and with no depth
 * test. init needs a current GL context and must succeed before draw. Each draw checks the whole
 * list first, so one bad index or range drops all of it, then uploads both arrays and walks the
 * batches, resolving textures through the caller's cache.
 */
#include "engine/render/gl/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/ui/UiDrawList.h"

namespace tw {

namespace {

// Only index ranges that touch can merge: a batch at 0 with 6 indices joins one starting at 6, not
// one at 12.
bool sameState(const UiBatch& a, const UiBatch& b) {
  return a.texture == b.texture && a.clip == b.clip && a.firstIndex + a.indexCount == b.firstIndex;
}

}  // namespace

UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiPass::init() {
  if (!program_.build("ui", shaders::uiVertex(), shaders::uiFragment())) return false;
  program_.bindSampler("uTexture", 0);
  window_ = program_.uniform("uWindow");
  coverage_ = program_.uniform("uCoverage");
  glGenVertexArrays(1, &vao_);
  return true;
}

// Checks every index on every call, but logs only the first failure so a bad list can't flood the
// log each frame. The sum is taken in size_t so that 32-bit values don't wrap where it is wider.
bool UiPass::valid(const UiDrawList& list) {
  const size_t n = list.vertices.size();
  bool ok =
      std::all_of(list.indices.begin(), list.indices.end(), [n](uint32_t i) { return i < n; });
  for (const UiBatch& b : list.batches)
    ok = ok && static_cast<size_t>(b.firstIndex) + b.indexCount <= list.indices.size();
  if (!ok && !warned_) {
    log::error("the interface draw list points past its vertices or indices; not drawn");
    warned_ = true;
  }
  return ok;
}

void UiPass::draw(const UiDrawList& list, glm::ivec2 window, glm::ivec2 drawable,
                  GlTextureCache& textures, RenderStats& stats) {
  if (list.batches.empty() || list.indices.empty() || window.x <= 0 || window.y <= 0) return;
  if (!valid(list)) return;
  program_.use();
  glUniform2f(window_, static_cast<float>(window.x), static_cast<float>(window.y));
  glBindVertexArray(vao_);
  vertices_.upload(list.vertices.data(), list.vertices.size() * sizeof(UiVertex));
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  indices_.upload(list.indices.data(), list.indices.size() * sizeof(uint32_t));

  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 =
  // 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  // Mirrors the uniform, which keeps its value between frames, hence the reset.
  bool coverage = false;
  glUniform1i(coverage_, 0);
  const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(window);
  for (size_t i = 0; i < list.batches.size();) {
    const UiBatch& first = list.batches[i];
    uint32_t count = first.indexCount;
    size_t j = i + 1;
    // Compares with the previous batch, not the run's first, because the ranges must chain.
    for (; j < list.batches.size() && sameState(list.batches[j - 1], list.batches[j]); ++j)
      count += list.batches[j].indexCount;
    i = j;
    if (count == 0) continue;
    if (first.clip.z > 0) {
      // Clip rectangles are top-left window pixels; scissor wants bottom-left framebuffer ones.
      const float x0 = std::floor(first.clip.x * scale.x);
      const float x1 = std::ceil((first.clip.x + first.clip.z) * scale.x);
      // With a window 600 high, scale 2, clip y 10 and height 50, y runs from 1080 to 1180.
      // Rounding outwards keeps partly covered pixels.
      const float y0 = std::floor((window.y - first.clip.y - first.clip.w) * scale.y);
      const float y1 = std::ceil((window.y - first.clip.y) * scale.y);
      // glScissor rejects negative sizes, and an empty rectangle shows nothing.
      if (x1 <= x0 || y1 <= y0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
                static_cast<GLsizei>(y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const GLuint texture = textures.get(first.texture, stats);
    // A malformed texture comes back as the white one, which has all four channels.
    const bool isCoverage = texture != textures.white() && first.texture->channels == 1;
    if (isCoverage != coverage) glUniform1i(coverage_, isCoverage ? 1 : 0);
    coverage = isCoverage;
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first.firstIndex * sizeof(uint32_t)));
    ++stats.drawCalls;
    ++stats.uiBatches;
    stats.triangles += count / 3;
  }
  // A scissor or depth mask left set would also limit a later glClear.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace tw
