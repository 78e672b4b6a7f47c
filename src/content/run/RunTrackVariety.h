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

}  // namespace content
}  // namespace tw
