#pragma once
// What the last frame cost the GPU side: for the benchmark, the tests and an on-screen readout.
#include <cstdint>

namespace tw {

struct RenderStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  int instances = 0;  // mesh renderers drawn
  int culled = 0;     // mesh renderers outside the view
  int particles = 0;
  int trailSegments = 0;
  int uiBatches = 0;
  int meshUploads = 0;  // meshes sent to the GPU this frame (0 once everything is cached)
  int textureUploads = 0;
};

}  // namespace tw
