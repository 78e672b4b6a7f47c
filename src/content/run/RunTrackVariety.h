#pragma once
// The run's track variety, added to a run scene by the levels that carry it: river bends
// and the wandering bend of the world ahead.
namespace tw {
class World;
namespace content {

// Bends laid ahead of the boat, each turning left or right with a warning arrow before it.
void addBends(World& world);
// The world ahead curves out to a side and back while the boat is on the river.
void addWanderingBend(World& world);
// Four islands on the horizon at sea, placed ahead on both sides of the track.
void addIslands(World& world);

// The river laid by the boat's own generators in place of the run's track: rapids every
// minute, forest and mountain banks by turns, caves, and after `riverSeconds` the river's end,
// past which the open sea and its boundaries are laid. The run's chain still brings the rows
// of obstacles and coins, on pieces of its own that show nothing.
struct RiverSheet {
  int riverSeconds;
  bool startInMountains;
};
void addRiverGenerators(World& world, const RiverSheet& river);

}  // namespace content
}  // namespace tw
