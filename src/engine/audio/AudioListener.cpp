/*
 * Registers the listener with the world's audio system on awake, if there is one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace tw {

void AudioListener::awake() {
  if (AudioSystem* system = world().system<AudioSystem>()) system->adopt(*this);
}

}  // namespace tw
