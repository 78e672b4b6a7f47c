// Designer's sheet: track variety per level. The zigzag rivers are the bending ones: bends
// that punish the outer lane and a world that curves away ahead. The mountain and crocodile
// rivers wind too, without bends to take. The sea, the cave and the lightning river stay
// straight: their hazards need a clear line of sight.
#include "content/levels/LevelTracks.h"

#include <array>

#include "content/run/RunTrackVariety.h"

namespace tw::content {
namespace {

constexpr std::array<LevelTrack, 6> kTracks{{
    {"Main GamePlayRiverZigzag", true, true},
    {"Main GamePlayRiverZigzag - Copy", true, true},
    {"Main GamePlayMountains", false, true},
    {"Main GamePlayMountains - Copy", false, true},
    {"Main GamePlayRiverCrocodile", false, true},
    {"Main GamePlayRiverCrocodile - Copy", false, true},
}};

}  // namespace

const LevelTrack* levelTrack(std::string_view scene) {
  for (const LevelTrack& t : kTracks)
    if (t.scene == scene) return &t;
  return nullptr;
}

void layLevelTrack(World& world, std::string_view scene) {
  const LevelTrack* t = levelTrack(scene);
  if (!t) return;
  if (t->bends) addBends(world);
  if (t->wanderingBend) addWanderingBend(world);
}

}  // namespace tw::content
