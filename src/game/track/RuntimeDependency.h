#pragma once
// The run-time rule that can veto a lane unit as it is drawn.

namespace tw {

class Unit;

class RuntimeDependency {
 public:
  // First aid only appears while the boat is hurt; everything else always may.
  static bool CanUnitSpawn(const Unit& unit);
};

}  // namespace tw
