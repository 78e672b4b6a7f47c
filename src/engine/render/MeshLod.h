#pragma once
// Coarser copies of a mesh for far away, where its small facets cover less than a few pixels.
// A copy is made by vertex clustering: every corner snaps to the mean of the corners in its
// cube of the given size, and triangles that collapse are dropped. Flat shading survives it:
// each remaining triangle keeps its colour and gets its new face normal.
//
//   MeshLod lods;
//   const MeshPtr& far = lods.get(mesh, level);   // level 0: the mesh itself
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace tw {

class MeshLod {
 public:
  static constexpr int kLevels = 7;
  // Cluster size of level 1; each level after it doubles. Units of the mesh's own space.
  static constexpr float kFirstCell = 0.5f;

  static MeshPtr simplify(const Mesh& mesh, float cell);
  // The level (0 … kLevels - 1) whose cluster size stays under `maxCell`.
  static int levelFor(float maxCell);

  // The mesh at `level`, made on first use and kept while the mesh lives. A level that would
  // save too little is the mesh itself (or the level before it).
  const MeshPtr& get(const MeshPtr& mesh, int level);
  // Forgets the copies of meshes that no longer exist.
  void sweep();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    uint64_t version = 0;
    // Level l's copy; empty where a level is no coarser than the mesh itself. Never the mesh:
    // a copy must not keep its source alive.
    std::array<MeshPtr, kLevels> levels;
    std::array<bool, kLevels> made{};
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace tw
