#pragma once
// Coarser copies of a mesh for far away, where its small facets cover less than a few pixels.
// A copy is made by vertex clustering: every corner snaps to the mean of the corners in its
// cube of the given size, and triangles that collapse are dropped. Flat shading survives it:
// each remaining triangle keeps its colour and gets its new face normal.
//
//
// A big mesh (a track piece reaching from under the boat into the fog) is also cut into pieces
// on a grid over its two longest sides, so each piece is culled and coarsened by its own
// distance instead of the whole taking the detail its nearest end needs.
//
//   MeshLod lods;
//   const MeshPtr& far = lods.get(mesh, level);   // level 0: the mesh itself
//   for (int p = 0; p < lods.pieceCount(mesh); ++p)
//     const MeshPtr& part = lods.piece(mesh, p, level);  // may be empty: nothing there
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

  // A mesh is cut into pieces when it has at least this many triangles and its longest side
  // is at least kPieceSpan long (its own units), into at most kPiecesPerSide along a side.
  static constexpr size_t kPieceTriangles = 1024;
  static constexpr float kPieceSpan = 30.0f;
  static constexpr int kPiecesPerSide = 4;

  static MeshPtr simplify(const Mesh& mesh, float cell);
  // The level (0 … kLevels - 1) whose cluster size stays under `maxCell`.
  static int levelFor(float maxCell);

  // The mesh at `level`, made on first use and kept while the mesh lives. A level that would
  // save too little is the mesh itself (or the level before it).
  const MeshPtr& get(const MeshPtr& mesh, int level);
  // How many pieces the mesh is drawn as: 1 for a mesh drawn whole.
  int pieceCount(const MeshPtr& mesh);
  // Piece `index` of the mesh's copy at `level` (0: of the mesh itself); empty where that
  // piece holds no triangle. Only for meshes of more than one piece.
  const MeshPtr& piece(const MeshPtr& mesh, int index, int level);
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
    // The piece grid, from the mesh's own bounds: along axes[0] and axes[1], counts[k] cells.
    std::array<int, 2> axes{0, 2};
    std::array<int, 2> counts{1, 1};
    std::array<std::vector<MeshPtr>, kLevels> pieces;  // made on first use, per level
    std::array<size_t, kLevels> pieceTriangles{};      // all pieces of a level together
  };
  Entry& entry(const MeshPtr& mesh);
  static std::vector<MeshPtr> cut(const Mesh& source, const Mesh& original, const Entry& e);
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace tw
