#include "game/ambience/WaterWave.h"

#include <map>
#include <utility>

#include <glm/geometric.hpp>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

void WaterWave::start() {
  MeshRenderer* r = gameObject().getComponent<MeshRenderer>();
  if (!r || !r->mesh) return;
  mesh_ = std::make_shared<Mesh>(*r->mesh);
  r->mesh = mesh_;
  std::map<std::pair<float, float>, uint32_t> seen;
  for (const Vertex& v : mesh_->vertices) {
    const auto [it, added] =
        seen.try_emplace({v.position.x, v.position.z}, static_cast<uint32_t>(corners_.size()));
    if (added) corners_.emplace_back(v.position.x, v.position.z);
    cornerOf_.push_back(it->second);
  }
  heights_.resize(corners_.size());
}

void WaterWave::update() {
  if (!mesh_) return;
  // A sheet no camera sees keeps its last shape: moving it would only cost the frame an upload.
  if (const MeshRenderer* r = gameObject().getComponent<MeshRenderer>(); r && !r->isVisible())
    return;
  if (restBeyond > 0)
    if (const Camera* cam = Camera::main(world());
        cam && glm::distance(cam->transform().position(), transform().position()) > restBeyond)
      return;
  // The noise repeats every 256 units; wrapping the clock keeps its precision in long runs.
  const auto now = static_cast<float>(std::fmod(world().time().time, 256.0));
  std::vector<Vertex>& v = mesh_->vertices;
  for (Vertex& p : v)
    p.position.y = heightScale * stb_perlin_noise3(now + p.position.x * scale,
                                                   now + p.position.z * scale, 0, 256, 256, 0);
  // Flat-shaded facets: each triangle's three corners carry its own normal.
  const std::vector<uint32_t>& idx = mesh_->indices;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float len = glm::length(n);
    a.normal = b.normal = c.normal = len > 0 ? n / len : glm::vec3(0, 1, 0);
  }
  mesh_->computeBounds();
  ++mesh_->version;
}

}  // namespace tw
