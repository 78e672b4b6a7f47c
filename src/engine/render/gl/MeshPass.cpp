#include "engine/render/gl/MeshPass.h"

#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

bool MeshPass::init() {
  if (!program_.build("mesh", shaders::meshVertex(), shaders::meshFragment())) return false;
  program_.bindSampler("uTexture", 0);
  return true;
}

void MeshPass::uploadInstances(const FramePlan& plan) {
  instances_.upload(plan.instances.data(), plan.instances.size() * sizeof(InstanceData));
}

void MeshPass::drawOpaque(const FramePlan& plan, GlMeshCache& meshes, GlTextureCache& textures,
                          RenderStats& stats) {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  draw(plan.opaque, meshes, textures, stats);
}

void MeshPass::drawTransparent(const FramePlan& plan, GlMeshCache& meshes, GlTextureCache& textures,
                               RenderStats& stats) {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  draw(plan.transparent, meshes, textures, stats);
  glDepthMask(GL_TRUE);
}

void MeshPass::draw(const std::vector<DrawBatch>& batches, GlMeshCache& meshes,
                    GlTextureCache& textures, RenderStats& stats) {
  if (batches.empty()) return;
  program_.use();
  glActiveTexture(GL_TEXTURE0);
  for (const DrawBatch& b : batches) {
    const GlMesh& gl = meshes.get(*b.mesh, stats);
    if (gl.count == 0) continue;
    glBindTexture(GL_TEXTURE_2D, b.texture ? textures.get(*b.texture, stats) : textures.white());
    glBindVertexArray(gl.vao);
    instances_.bind();
    GlMeshCache::pointInstances(b.firstInstance * sizeof(InstanceData));
    if (gl.indexed)
      glDrawElementsInstanced(GL_TRIANGLES, gl.count, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.instanceCount));
    else
      glDrawArraysInstanced(GL_TRIANGLES, 0, gl.count, static_cast<GLsizei>(b.instanceCount));
    ++stats.drawCalls;
    stats.instances += static_cast<int>(b.instanceCount);
    stats.triangles += static_cast<int64_t>(gl.count / 3) * b.instanceCount;
  }
  glBindVertexArray(0);
}

}  // namespace tw
