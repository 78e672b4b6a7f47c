/*
 * Returns references, so callers can write the values as well as read them; a registered static
 * reset restores both to 1.
 */
#include "game/audio/SessionVolumes.h"

#include "engine/core/StaticRegistry.h"

namespace tw {
namespace {

float gSoundValue = 1;
float gMusicValue = 1;

const bool kReset = registerStaticReset([] {
  gSoundValue = 1;
  gMusicValue = 1;
});

}  // namespace

float& SessionVolumes::soundValue() {
  return gSoundValue;
}
float& SessionVolumes::musicValue() {
  return gMusicValue;
}

}  // namespace tw
