#pragma once
// Fields that the game's design calls static stay static members. Each class registers a reset
// here so that a new session, and every test, starts from the initial values.

namespace tw {

using StaticReset = void (*)();

// Returns true so it can initialise a namespace-scope constant in the class's own file.
bool registerStaticReset(StaticReset reset);
void resetAllStatics();

}  // namespace tw
