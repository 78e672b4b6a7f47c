#pragma once
// A sheet of water heaved by noise: every frame each corner of its grid rises to the noise at
// the game time plus its place, and the facets are lit anew. It keeps its own copy of the mesh
// it was given, so sheets sharing a model move on their own.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace tw {

class WaterWave final : public Behaviour<WaterWave> {
 public:
  float scale = 7;
  float heightScale = 1;

  // The sheet as it moves, or null before its first frame.
  const Mesh* mesh() const { return mesh_.get(); }

  void start() override;
  void update() override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace tw
