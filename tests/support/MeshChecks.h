#pragma once
// Geometry checks shared by the mesh builder's and the models' tests.
#include <string>

#include "engine/render/Mesh.h"

namespace tw::meshcheck {

// Empty when every triangle is well formed: indices in range, finite positions, a unit normal
// perpendicular to the triangle and pointing the way its winding says. Else the first fault.
std::string flatShadingFault(const Mesh& mesh);
// Empty when every edge is shared by exactly two triangles running it in opposite directions
// (a closed, consistently wound surface).
std::string closedSurfaceFault(const Mesh& mesh);
// Enclosed volume, positive when the faces point outward.
double signedVolume(const Mesh& mesh);

}  // namespace tw::meshcheck
