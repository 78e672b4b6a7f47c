/*
 * Offers static sound calls with empty bodies; RestartMusic() merely calls two of them, stop
 * before play, so nothing sounds.
 */
#include "game/menus/UiSounds.h"

namespace tw {

void UiSounds::ButtonClick() {}
void UiSounds::PlaySound(std::string_view) {}
void UiSounds::PlaySpecialSound(std::string_view) {}
void UiSounds::StopSource(std::string_view) {}
void UiSounds::PlayGameMusic() {}
void UiSounds::RestartMusic() {
  StopSource("Music");
  PlayGameMusic();
}
void UiSounds::StopGameSounds() {}
void UiSounds::PlayGameSounds() {}

}  // namespace tw
