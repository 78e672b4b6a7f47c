#pragma once
// Everything one frame will draw, gathered from the world on the CPU: the camera, the lights,
// the visible mesh renderers grouped into instanced batches, the particles and the trail
// ribbons. It only reads the world (it does stamp each mesh renderer's visibility). One plan is
// reused frame after frame, so its buffers stop growing once the scene is steady.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshLod.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"

namespace tw {

class World;
class MeshRenderer;
class Material;
class WaterSurface;
class PostProcessVolume;
class ParticleSystem;
class TrailRenderer;

// One instance as the GPU reads it: 7 vec4s.
struct InstanceData {
  glm::mat4 model{1};
  glm::vec4 color{1};
  glm::vec4 uvTransform{1, 1, 0, 0};  // xy scale, zw offset
  glm::vec4 extra{0};                 // xy bend, z emission
};

struct DrawBatch {
  const MeshPtr* mesh = nullptr;
  const TexturePtr* texture = nullptr;  // null: untextured
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
  // Its instances' transforms turn the mesh inside out (a negative scale): its front faces
  // wind the other way on screen.
  bool mirrored = false;
};

struct ParticleInstance {
  glm::vec4 positionSize{0};  // xyz world position, w size
  glm::vec4 color{1};
};

struct TrailVertex {
  glm::vec3 position{0};
  glm::vec4 color{1};
};

struct PointLightData {
  glm::vec3 position{0};
  float range = 0;
  glm::vec3 color{0};  // times intensity
};

class FramePlan {
 public:
  // A far mesh draws a coarser copy whose facets stay under this many pixels across.
  static constexpr float kLodPixels = 6.0f;
  // The same for a piece of a mesh so big it was cut up (the banks, forests and walls along the
  // track): backdrop, where no one reads a shape the way one reads an obstacle's far ahead.
  static constexpr float kBackdropLodPixels = 14.0f;

  // frameStamp marks the mesh renderers found visible (RenderScene::renderedFrames).
  void build(World& world, glm::vec2 drawableSize, uint64_t frameStamp);

  bool hasCamera = false;
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::vec3 eye{0};
  glm::vec3 cameraRight{1, 0, 0};
  glm::vec3 cameraUp{0, 1, 0};
  glm::vec3 cameraForward{0, 0, 1};
  glm::vec4 clearColor{0, 0, 0, 1};
  RenderSettings settings;
  double time = 0;

  glm::vec3 sunDirection{0, 1, 0};  // towards the light
  glm::vec3 sunColor{1};
  float sunIntensity = 0;
  std::array<PointLightData, 4> pointLights{};
  int pointLightCount = 0;

  const Sky* sky = nullptr;
  SkyPalette palette;
  const WaterSurface* water = nullptr;
  const PostProcessVolume* post = nullptr;

  std::vector<InstanceData> instances;
  std::vector<DrawBatch> opaque;
  std::vector<DrawBatch> transparent;  // far to near
  int culled = 0;

  std::vector<ParticleInstance> particles;
  std::vector<TrailVertex> trailVertices;
  std::vector<uint32_t> trailIndices;

 private:
  struct Item {
    const MeshRenderer* renderer;
    const MeshPtr* mesh;  // the renderer's mesh, or a coarser copy of it
    const Material* material;
    const glm::mat4* model;
    float depth;
    bool mirrored;
  };

  void gatherCamera(World& world, glm::vec2 drawableSize);
  void gatherLights(World& world);
  void gatherMeshes(World& world, uint64_t frameStamp);
  void batch(std::vector<Item>& items, std::vector<DrawBatch>& out);
  void gatherEffects(World& world);
  void addParticles(const ParticleSystem& system);
  void addTrail(const TrailRenderer& trail);

  MeshLod lods_;
  uint64_t builds_ = 0;
  float drawableHeight_ = 960;
  std::vector<Item> opaqueItems_;
  std::vector<Item> transparentItems_;
};

}  // namespace tw
