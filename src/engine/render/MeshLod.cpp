#include "engine/render/MeshLod.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace tw {

namespace {

// Below this many triangles a mesh is cheap at any distance; a level that keeps more than
// this share of the level before it is not worth a batch of its own.
constexpr size_t kMinTriangles = 48;
constexpr double kWorthwhile = 0.8;

struct CellKey {
  int64_t x, y, z;
  bool operator==(const CellKey&) const = default;
};
struct CellHash {
  size_t operator()(const CellKey& k) const {
    return static_cast<size_t>(k.x * 73856093) ^ static_cast<size_t>(k.y * 19349663) ^
           static_cast<size_t>(k.z * 83492791);
  }
};

}  // namespace

MeshPtr MeshLod::simplify(const Mesh& mesh, float cell) {
  const std::vector<Vertex>& in = mesh.vertices;
  std::unordered_map<CellKey, uint32_t, CellHash> clusterOf;
  std::vector<glm::dvec3> sums;
  std::vector<int> counts;
  std::vector<uint32_t> cluster(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const glm::vec3 p = in[i].position / cell;
    const CellKey key{static_cast<int64_t>(std::floor(p.x)), static_cast<int64_t>(std::floor(p.y)),
                      static_cast<int64_t>(std::floor(p.z))};
    auto [it, fresh] = clusterOf.try_emplace(key, static_cast<uint32_t>(sums.size()));
    if (fresh) {
      sums.emplace_back(0);
      counts.push_back(0);
    }
    cluster[i] = it->second;
    sums[it->second] += glm::dvec3(in[i].position);
    ++counts[it->second];
  }
  auto out = std::make_shared<Mesh>();
  out->name = mesh.name;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const uint32_t ca = cluster[a], cb = cluster[b], cc = cluster[c];
    if (ca == cb || cb == cc || ca == cc) continue;
    glm::vec3 p[3];
    const uint32_t cs[3] = {ca, cb, cc};
    for (int k = 0; k < 3; ++k) p[k] = glm::vec3(sums[cs[k]] / static_cast<double>(counts[cs[k]]));
    const glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float len = glm::length(n);
    if (len < 1e-6f) continue;
    for (int k = 0; k < 3; ++k) {
      const Vertex& src = in[mesh.indices[t + k]];
      out->indices.push_back(static_cast<uint32_t>(out->vertices.size()));
      out->vertices.push_back({p[k], n / len, src.color, src.uv});
    }
  }
  out->computeBounds();
  return out;
}

int MeshLod::levelFor(float maxCell) {
  if (!(maxCell >= kFirstCell)) return 0;
  const int level = 1 + static_cast<int>(std::floor(std::log2(maxCell / kFirstCell)));
  return std::min(level, kLevels - 1);
}

const MeshPtr& MeshLod::get(const MeshPtr& mesh, int level) {
  if (level <= 0 || mesh->indices.size() / 3 < kMinTriangles) return mesh;
  Entry& e = entries_[mesh.get()];
  if (e.owner.expired() || e.owner.lock() != mesh || e.version != mesh->version) {
    e = Entry{};
    e.owner = mesh;
    e.version = mesh->version;
  }
  level = std::min(level, kLevels - 1);
  for (int l = 1; l <= level; ++l) {
    if (e.made[l]) continue;
    e.made[l] = true;
    const MeshPtr& before = e.levels[l - 1] ? e.levels[l - 1] : mesh;
    MeshPtr copy = simplify(*mesh, kFirstCell * std::exp2(static_cast<float>(l - 1)));
    const bool worth = !copy->indices.empty() && static_cast<double>(copy->indices.size()) <
                                                     kWorthwhile * before->indices.size();
    e.levels[l] = worth ? std::move(copy) : e.levels[l - 1];
  }
  return e.levels[level] ? e.levels[level] : mesh;
}

void MeshLod::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.owner.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace tw
