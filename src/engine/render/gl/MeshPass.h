#pragma once
// Draws the plan's mesh batches: one instanced draw call per batch, all instances of the frame
// in one stream buffer uploaded once.
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/GlTextureCache.h"

namespace tw {

struct RenderStats;

class MeshPass {
 public:
  bool init();
  // Uploads every instance of the frame; call before drawing either list.
  void uploadInstances(const FramePlan& plan);
  void drawOpaque(const FramePlan& plan, GlMeshCache& meshes, GlTextureCache& textures,
                  RenderStats& stats);
  void drawTransparent(const FramePlan& plan, GlMeshCache& meshes, GlTextureCache& textures,
                       RenderStats& stats);

 private:
  void draw(const std::vector<DrawBatch>& batches, GlMeshCache& meshes, GlTextureCache& textures,
            RenderStats& stats, bool cull);

  GlProgram program_;  // textured
  GlProgram plain_;    // vertex colours only: most meshes, and no texture read per pixel
  GlStreamBuffer instances_;
};

}  // namespace tw
