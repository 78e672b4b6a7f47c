#pragma once
// A sheet of water heaved by noise: every frame each corner of its grid rises to the noise at
// the game time plus its place, and the facets are lit anew. It keeps its own copy of the mesh
// it was given, so sheets sharing a model move on their own. Out of sight it rests.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace tw {

class WaterWave final : public Behaviour<WaterWave> {
 public:
  float scale = 7;
  float heightScale = 1;
  // Template: beyond this distance from the camera the heave is under a pixel, and the sheet
  // rests (0: it moves at any distance).
  float restBeyond = 0;

  // The sheet as it moves, or null before its first frame.
  const Mesh* mesh() const { return mesh_.get(); }

  void start() override;
  void update() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  // Each vertex's corner of the grid: corners shared by several faces take the noise once.
  std::vector<uint32_t> cornerOf_;
  std::vector<glm::vec2> corners_;  // x, z
  std::vector<float> heights_;
};

}  // namespace tw
