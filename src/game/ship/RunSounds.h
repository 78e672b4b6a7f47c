#pragma once
// The run's sounds by name. Every sound of the boat, the track and the pickups goes through
// here, so hooking up the sound controller is one change in RunSounds.cpp; until it is in the
// build the run is silent.
#include <string_view>

namespace tw {

class GameObject;

class RunSounds {
 public:
  // `source` is the object whose own sound source plays the clip (null: the controller's).
  static void PlaySound(std::string_view name, GameObject* source = nullptr);
  static void PlayCollectable(std::string_view name);
  static void StopSource(GameObject& source);
  static void PlayGameMusic();
  static void PlayGameSounds();
  static void StopGameSounds();
};

}  // namespace tw
