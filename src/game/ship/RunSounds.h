#pragma once
// The run's sounds by name, played by the sound controller. A sound named with an object plays
// on that object's own source when it has one (the boat's "Sink", "Hit"), else on the
// controller's.
#include <string_view>

namespace tw {

class GameObject;

class RunSounds {
 public:
  // `source` is the object whose own sound source plays the clip (null: the controller's).
  static void PlaySound(std::string_view name, GameObject* source = nullptr);
  static void PlayCollectable(std::string_view name);
  static void StopSource(GameObject& source);
  static void Unmute(GameObject& source);
  static void PlayGameMusic();
  static void PlayGameSounds();
  static void StopGameSounds();
};

}  // namespace tw
