#include "engine/render/gl/MeshPass.h"

#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderSources.h"

namespace tw {

bool MeshPass::init() {
  if (!program_.build("mesh", shaders::meshVertex(), shaders::meshFragment(true))) return false;
  program_.bindSampler("uTexture", 0);
  return plain_.build("plain mesh", shaders::meshVertex(), shaders::meshFragment(false));
}

void MeshPass::uploadInstances(const FramePlan& plan) {
  instances_.upload(plan.instances.data(), plan.instances.size() * sizeof(InstanceData));
}

void MeshPass::drawOpaque(const FramePlan& plan, GlMeshCache& meshes, GlTextureCache& textures,
                          RenderStats& stats) {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  draw(plan.opaque, meshes, textures, stats, true);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

void MeshPass::drawTransparent(const FramePlan& plan, GlMeshCache& meshes, GlTextureCache& textures,
                               RenderStats& stats) {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Through a see-through surface its far side shows: nothing is culled here.
  draw(plan.transparent, meshes, textures, stats, false);
  glDepthMask(GL_TRUE);
}

void MeshPass::draw(const std::vector<DrawBatch>& batches, GlMeshCache& meshes,
                    GlTextureCache& textures, RenderStats& stats, bool cull) {
  if (batches.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  const GlProgram* current = nullptr;
  int culling = -1;  // unknown, off, on
  GLenum front = 0;
  for (const DrawBatch& b : batches) {
    const GlMesh& gl = meshes.get(*b.mesh, stats);
    if (gl.count == 0) continue;
    const GlProgram* program = b.texture ? &program_ : &plain_;
    if (program != current) {
      program->use();
      current = program;
    }
    if (b.texture) glBindTexture(GL_TEXTURE_2D, textures.get(*b.texture, stats));
    // A closed mesh never shows the faces turned away from the eye: they go before any
    // pixel is shaded.
    const int wantCulling = cull && (*b.mesh)->closed ? 1 : 0;
    if (wantCulling != culling) {
      if (wantCulling)
        glEnable(GL_CULL_FACE);
      else
        glDisable(GL_CULL_FACE);
      culling = wantCulling;
    }
    // The world is left-handed and the camera looks down +z: a face wound outward turns
    // clockwise on screen when it faces the eye.
    const GLenum wantFront = b.mirrored ? GL_CCW : GL_CW;
    if (culling && wantFront != front) {
      glFrontFace(wantFront);
      front = wantFront;
    }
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
