#pragma once
// The sound controller as the first scene carries it: the sound and music tables filled from
// the game's own recipes, with each sound's level.
#include "content/sounds/SoundLibrary.h"

namespace tw {
class GameObject;
class SoundController;
}  // namespace tw

namespace tw::sounds {

SoundController& attachSoundController(GameObject& host,
                                       SoundLibrary& library = SoundLibrary::shared());

}  // namespace tw::sounds
