/*
 * Passes sound requests by name on to SoundController, after turning a game object into the audio
 * source it carries. Stopping or unmuting an object without a source does nothing.
 */
#include "game/ship/RunSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/SoundController.h"

namespace tw {

namespace {
// Null for a null object as well as for one without the component, so callers test a single
// result.
AudioSource* sourceOf(GameObject* o) {
  return o ? o->getComponent<AudioSource>() : nullptr;
}
}  // namespace

void RunSounds::PlaySound(std::string_view name, GameObject* source) {
  SoundController::PlaySound(name, sourceOf(source));
}

void RunSounds::PlayCollectable(std::string_view name) {
  SoundController::PlayCollectable(name);
}

void RunSounds::StopSource(GameObject& source) {
  if (AudioSource* s = sourceOf(&source)) s->stop();
}

void RunSounds::Unmute(GameObject& source) {
  if (AudioSource* s = sourceOf(&source)) s->mute = false;
}

void RunSounds::PlayGameMusic() {
  SoundController::PlayGameMusic();
}
void RunSounds::PlayGameSounds() {
  SoundController::PlayGameSounds();
}
void RunSounds::StopGameSounds() {
  SoundController::StopGameSounds();
}

}  // namespace tw
