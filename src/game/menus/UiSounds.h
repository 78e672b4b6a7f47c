#pragma once
// The screens' sounds by name, in one place so the screens never care whether the sound
// controller of this launch is up yet.
#include <string_view>

namespace tw {

class UiSounds {
 public:
  static void ButtonClick();
  static void PlaySound(std::string_view name);
  static void PlaySpecialSound(std::string_view name);
  static void StopSource(std::string_view name);
  static void PlayGameMusic();
  // The background music from its start.
  static void RestartMusic();
  static void StopGameSounds();
  static void PlayGameSounds();
};

}  // namespace tw
