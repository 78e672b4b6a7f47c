#pragma once
// Flat cut-out shapes (sails, fins, wings, signs): a 2D outline extruded to a thin plate, set in
// one of the two planes models need most.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshBuilder.h"

namespace tw::models::parts {

// Outline (u, v) = (z forward, y up): a plate seen from the side, `thickness` along x.
inline void sideShape(MeshBuilder& b, const glm::vec3& at, const MeshBuilder::Outline& outline,
                      float thickness, const glm::vec4& color) {
  b.extrude(place(at, {1, 1, thickness}, {0, -90, 0}), outline, color);
}

// Outline (u, v) = (x right, y up): a plate seen from the front, `thickness` along z.
inline void frontShape(MeshBuilder& b, const glm::vec3& at, const MeshBuilder::Outline& outline,
                       float thickness, const glm::vec4& color) {
  b.extrude(place(at, {1, 1, thickness}), outline, color);
}

// Outline (u, v) = (x right, z forward): a plate seen from above, `thickness` along y.
inline void topShape(MeshBuilder& b, const glm::vec3& at, const MeshBuilder::Outline& outline,
                     float thickness, const glm::vec4& color) {
  b.extrude(place(at, {1, 1, thickness}, {90, 0, 0}), outline, color);
}

}  // namespace tw::models::parts
