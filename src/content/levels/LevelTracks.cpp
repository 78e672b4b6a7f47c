// Designer's sheet: track variety per level. The zigzag rivers are the bending ones: bends
// that punish the outer lane and a world that curves away ahead. The mountain and crocodile
// rivers wind too, without bends to take. The sea, the cave and the lightning river stay
// straight: their hazards need a clear line of sight. The calm seas have islands on the
// horizon; the storm seas are too thick with weather to see them. The mountain rivers run
// against the boat: it stalls in their current unless the player pushes.
// The zigzag and mountain rivers are laid by the boat's own generators rather than the run's
// chain: their rapids strew rock rows every minute and take the weapons away for 20 s, their
// banks turn from forest to mountains and back every two minutes with caves in the second
// minute of the mountains, and after four (zigzag) or five (mountains) minutes the river
// runs out between two spurs into an open sea with reefs either side. The mountain rivers
// start in the mountains.
//
// | level                      | laid by        | bends | world bend | islands | push | sea after |
// |----------------------------|----------------|-------|------------|---------|------|-----------|
// | RiverZigzag (day, night)   | boat's river   | yes   | yes        | -       | -    | 240 s     |
// | Mountains (day, night)     | boat's river   | -     | yes        | -       | yes  | 300 s     |
// | RiverCrocodile (day, night)| chain          | -     | yes        | -       | -    | never     |
// | SeaWhale, SeaOctopus (both)| chain          | -     | -          | yes     | -    | from start|
// | Whirlpool, bonus           | chain          | -     | -          | yes     | -    | from start|
// | Cave, RiverLightning, the  | chain          | -     | -          | -       | -    | never /   |
// | tornado seas, Main GamePlay|                |       |            |         |      | from start|
#include "content/levels/LevelTracks.h"

#include <array>

#include "content/run/RunTrackVariety.h"
#include "content/ui/PushPanelTemplates.h"

namespace tw::content {
namespace {

constexpr int kZigzagRiver = 240;
constexpr int kMountainRiver = 300;

constexpr std::array<LevelTrack, 12> kTracks{{
    {"Main GamePlayRiverZigzag", true, true, false, false, kZigzagRiver},
    {"Main GamePlayRiverZigzag - Copy", true, true, false, false, kZigzagRiver},
    {"Main GamePlayMountains", false, true, false, true, kMountainRiver, true},
    {"Main GamePlayMountains - Copy", false, true, false, true, kMountainRiver, true},
    {"Main GamePlayRiverCrocodile", false, true, false, false},
    {"Main GamePlayRiverCrocodile - Copy", false, true, false, false},
    {"Main GamePlaySeaWhale", false, false, true, false},
    {"Main GamePlaySeaWhale - Copy", false, false, true, false},
    {"Main GamePlaySeaOctopus", false, false, true, false},
    {"Main GamePlaySeaOctopus - Copy", false, false, true, false},
    {"Main GamePlayWhirlpool", false, false, true, false},
    {"Main GamePlaySeaTornado BIRD", false, false, true, false},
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
  if (t->islands) addIslands(world);
  if (t->pushPanel) addPushPanel(world);
  if (t->riverSeconds > 0) addRiverGenerators(world, {t->riverSeconds, t->startsInMountains});
}

}  // namespace tw::content
