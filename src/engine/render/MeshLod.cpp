/*
 * Builds coarser copies of meshes by vertex clustering and caches them per source mesh. levelFor
 * turns a permitted cluster size into a level, get hands out whole copies, and pieceCount and
 * piece serve meshes cut on a grid. Both routes use entry to find or reset the mesh's record, then
 * fill levels from fine to coarse, because each is judged against the one before. sweep drops the
 * records of dead meshes.
 */
#include "engine/render/MeshLod.h"

#include <algorithm>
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

// cell must be above zero, since positions are divided by it. The first pass sums the positions in
// each cluster; the second rebuilds the triangles on the cluster means.
MeshPtr MeshLod::simplify(const Mesh& mesh, float cell) {
  const std::vector<Vertex>& in = mesh.vertices;
  std::unordered_map<CellKey, uint32_t, CellHash> clusterOf;
  std::vector<glm::dvec3> sums;
  std::vector<int> counts;
  std::vector<uint32_t> cluster(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const glm::vec3 p = in[i].position / cell;
    // floor, not a plain cast, keeps the cubes equal around zero: with cell 0.5, x = -0.2 lands in
    // -1 and x = 0.2 in 0, where truncation would merge both.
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
  // Clustering a closed surface leaves it closed: an edge's two sides snap together.
  out->closed = mesh.closed;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const uint32_t ca = cluster[a], cb = cluster[b], cc = cluster[c];
    if (ca == cb || cb == cc || ca == cc) continue;
    glm::vec3 p[3];
    const uint32_t cs[3] = {ca, cb, cc};
    for (int k = 0; k < 3; ++k) p[k] = glm::vec3(sums[cs[k]] / static_cast<double>(counts[cs[k]]));
    const glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float len = glm::length(n);
    // Three distinct means can still lie on one line, which leaves no direction to normalise.
    if (len < 1e-6f) continue;
    for (int k = 0; k < 3; ++k) {
      const Vertex& src = in[mesh.indices[t + k]];
      // Corners are not shared between triangles, since neighbours on one cluster need different
      // normals.
      out->indices.push_back(static_cast<uint32_t>(out->vertices.size()));
      out->vertices.push_back({p[k], n / len, src.color, src.uv});
    }
  }
  out->computeBounds();
  return out;
}

int MeshLod::levelFor(float maxCell) {
  // Written negated so that NaN also yields level 0.
  if (!(maxCell >= kFirstCell)) return 0;
  // For maxCell 3, log2(3 / 0.5) is about 2.58, so the level is 3, whose cluster size is 0.5 * 2^2
  // = 2.
  const int level = 1 + static_cast<int>(std::floor(std::log2(maxCell / kFirstCell)));
  return std::min(level, kLevels - 1);
}

MeshLod::Entry& MeshLod::entry(const MeshPtr& mesh) {
  Entry& e = entries_[mesh.get()];
  // The key is a bare address, which a new mesh may reuse after the old one dies, so the owner is
  // checked too. A changed version also discards the cached levels and pieces.
  if (e.owner.expired() || e.owner.lock() != mesh || e.version != mesh->version) {
    e = Entry{};
    e.owner = mesh;
    e.version = mesh->version;
    const glm::vec3 size = mesh->boundsMax - mesh->boundsMin;
    int longest = 0;
    for (int a = 1; a < 3; ++a)
      if (size[a] > size[longest]) longest = a;
    int second = longest == 0 ? 1 : 0;
    for (int a = 0; a < 3; ++a)
      if (a != longest && size[a] > size[second]) second = a;
    if (mesh->indices.size() / 3 >= kPieceTriangles && size[longest] >= kPieceSpan) {
      // Pieces about square: the longest side gets the most, the other as many as fit.
      const float side = size[longest] / kPiecesPerSide;
      e.axes = {longest, second};
      // With sides 60 and 40 a piece is 15 long, and lround(2.67) gives 3: a 4 by 3 grid.
      e.counts = {kPiecesPerSide, std::clamp(static_cast<int>(std::lround(size[second] / side)), 1,
                                             kPiecesPerSide)};
    }
  }
  return e;
}

// The grid comes from original's bounds even when source is a coarser copy, so an index means the
// same region at every level. Pieces without triangles stay null, as removing them would shift the
// indices after them.
std::vector<MeshPtr> MeshLod::cut(const Mesh& source, const Mesh& original, const Entry& e) {
  std::vector<std::shared_ptr<Mesh>> parts(static_cast<size_t>(e.counts[0] * e.counts[1]));
  const glm::vec3 lo = original.boundsMin, size = original.boundsMax - original.boundsMin;
  auto cellOf = [&](float v, int k) {
    const int a = e.axes[k];
    const float t = size[a] > 0 ? (v - lo[a]) / size[a] : 0.0f;
    // A middle on the far bound has t = 1, which would give cell 4 of 4; the clamp puts it in cell
    // 3.
    return std::clamp(static_cast<int>(t * static_cast<float>(e.counts[k])), 0, e.counts[k] - 1);
  };
  // A triangle goes whole to the piece its middle is in: flat-shaded facets need no seam.
  for (size_t t = 0; t + 2 < source.indices.size(); t += 3) {
    const Vertex* v[3] = {&source.vertices[source.indices[t]],
                          &source.vertices[source.indices[t + 1]],
                          &source.vertices[source.indices[t + 2]]};
    const glm::vec3 mid = (v[0]->position + v[1]->position + v[2]->position) / 3.0f;
    const size_t at =
        static_cast<size_t>(cellOf(mid[e.axes[0]], 0) * e.counts[1] + cellOf(mid[e.axes[1]], 1));
    if (!parts[at]) {
      parts[at] = std::make_shared<Mesh>();
      parts[at]->name = original.name;
      // A piece is open where it was cut, but whatever looks through the cut first meets the
      // neighbouring piece's faces, or is out of view with them.
      parts[at]->closed = source.closed;
    }
    for (const Vertex* k : v) {
      parts[at]->indices.push_back(static_cast<uint32_t>(parts[at]->vertices.size()));
      parts[at]->vertices.push_back(*k);
    }
  }
  std::vector<MeshPtr> out;
  for (auto& p : parts) {
    if (p) p->computeBounds();
    out.push_back(std::move(p));
  }
  return out;
}

int MeshLod::pieceCount(const MeshPtr& mesh) {
  if (mesh->indices.size() / 3 < kPieceTriangles) return 1;
  const glm::vec3 size = mesh->boundsMax - mesh->boundsMin;
  if (std::max({size.x, size.y, size.z}) < kPieceSpan) return 1;
  const Entry& e = entry(mesh);
  return e.counts[0] * e.counts[1];
}

const MeshPtr& MeshLod::piece(const MeshPtr& mesh, int index, int level) {
  static const MeshPtr kNone;
  Entry& e = entry(mesh);
  const int count = e.counts[0] * e.counts[1];
  if (index < 0 || index >= count) return kNone;
  level = std::clamp(level, 0, kLevels - 1);
  // The same levels as get() makes, but only their pieces are kept: a big mesh's whole
  // copies would double what its far levels cost in memory.
  for (int l = 0; l <= level; ++l) {
    // cut returns at least one slot, null or not, so an empty vector means the level is not made
    // yet.
    if (!e.pieces[l].empty()) continue;
    if (l == 0) {
      e.pieces[0] = cut(*mesh, *mesh, e);
      e.pieceTriangles[0] = mesh->indices.size() / 3;
      continue;
    }
    const MeshPtr copy = simplify(*mesh, kFirstCell * std::exp2(static_cast<float>(l - 1)));
    const size_t triangles = copy->indices.size() / 3;
    const bool worth =
        triangles > 0 &&
        static_cast<double>(triangles) < kWorthwhile * static_cast<double>(e.pieceTriangles[l - 1]);
    // A level that saves too little shares the previous pieces and count, so the next is measured
    // against the last one kept: after 2000 triangles a copy of 1700 is refused, yet 1500 passes,
    // being under 1600.
    e.pieces[l] = worth ? cut(*copy, *mesh, e) : e.pieces[l - 1];
    e.pieceTriangles[l] = worth ? triangles : e.pieceTriangles[l - 1];
  }
  return e.pieces[level][static_cast<size_t>(index)];
}

// The result refers either to the caller's own pointer or to a slot in the cache, so copy it to
// keep it longer than those.
const MeshPtr& MeshLod::get(const MeshPtr& mesh, int level) {
  if (level <= 0 || mesh->indices.size() / 3 < kMinTriangles) return mesh;
  Entry& e = entry(mesh);
  level = std::min(level, kLevels - 1);
  for (int l = 1; l <= level; ++l) {
    if (e.made[l]) continue;
    // A null level is a valid result, so this flag, not the pointer, records that the work was
    // done.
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
