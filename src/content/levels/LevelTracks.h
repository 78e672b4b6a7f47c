#pragma once
// Which level scenes carry which track variety (see LevelTracks.cpp).
#include <string_view>

namespace tw {
class World;
namespace content {

struct LevelTrack {
  std::string_view scene;
  bool bends;          // river bends that wreck the outer lane
  bool wanderingBend;  // the world ahead curves out and back
  bool islands;        // islands stand on the horizon
  bool pushPanel;      // the boat stalls against the current unless the player pushes
  // The boat lays the river itself, with rapids, mountains and caves, for this many seconds
  // before it opens into the sea; 0: the run's chain lays the track.
  int riverSeconds = 0;
  bool startsInMountains = false;
};

// The level's row of the table, or null for a level on the plain track.
const LevelTrack* levelTrack(std::string_view scene);
// Adds the level's track variety to its freshly built run.
void layLevelTrack(World& world, std::string_view scene);

}  // namespace content
}  // namespace tw
