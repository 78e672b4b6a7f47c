#pragma once
// The pet arena's scenery: the meadow with its fence, the barn and the trees around it. Built
// once on first use and shared. The meadow is centred on the origin, y up, the barn behind it
// (+z), the camera's side in front (-z).
#include "engine/render/Mesh.h"

namespace tw::content::pets {

// Inside of the fence, from the centre to each side.
inline constexpr float kFenceHalf = 14.5f;

MeshPtr meadowModel();  // grass inside and around the fence, a path, flowers and a trough
MeshPtr fenceModel();   // posts and two rails all round, with a gate at the front
MeshPtr barnModel();    // the red barn with its doors towards the meadow, origin at its foot
MeshPtr groveModel();   // trees, bushes and hay bales outside the fence
// The bonus bar: a dark track one unit wide, and the unit fill drawn in white (tinted by its
// material) just in front of it.
MeshPtr barTrackModel();
MeshPtr barFillModel();

}  // namespace tw::content::pets
