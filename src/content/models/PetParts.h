#pragma once
// A pet in parts, so its legs can swing as it walks: the body without legs, and each leg as a
// mesh of its own whose origin is its hip (the leg hangs down from it). Put together at their
// hips, the parts give the pet's whole model. Quadrupeds list their front legs first, then the
// hind ones, left before right; the birds their two legs, left first.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace tw::models {

struct PetRig {
  struct Leg {
    MeshPtr mesh;
    glm::vec3 hip{0};  // in the pet's model space
  };
  MeshPtr body;  // null for a name that is no pet
  std::vector<Leg> legs;
};

// Built afresh on each call; cache the result.
PetRig petRig(std::string_view name);

}  // namespace tw::models
