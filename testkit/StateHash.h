#pragma once
// The state hash: one number for everything the simulation decides, so two runs (two builds,
// two compilers, before and after a change) can be compared without keeping their dumps.
#include <cstdint>

namespace tw {

class Game;

// A hash of the dump (less its log lines) and every object's name, active flag and transform,
// in creation order.
uint64_t stateHash(Game& game);

}  // namespace tw
