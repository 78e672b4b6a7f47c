#include "game/ship/RunSounds.h"

namespace tw {

void RunSounds::PlaySound(std::string_view, GameObject*) {}
void RunSounds::PlayCollectable(std::string_view) {}
void RunSounds::StopSource(GameObject&) {}
void RunSounds::PlayGameMusic() {}
void RunSounds::PlayGameSounds() {}
void RunSounds::StopGameSounds() {}

}  // namespace tw
