#pragma once
// The layer of everything the weapons aim at and the thunder strikes: obstacles, creatures and
// structures. Coins and the boat stay off it, so no shot is wasted on them.
#include <cstdint>

namespace tw::combat {

inline constexpr int kTargetLayer = 8;
inline constexpr uint32_t kTargetMask = 1u << kTargetLayer;

}  // namespace tw::combat
