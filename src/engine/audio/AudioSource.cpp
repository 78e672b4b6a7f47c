/*
 * Records what game code asks for as flags, serial numbers and a queue of one-shots, without
 * calling the mixer. The AudioSystem reads them once per frame and clears playing_ itself when a
 * clip ends.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace tw {

bool AudioSource::canPlay() const {
  return enabled() && gameObject().activeInHierarchy() && !gameObject().isDestroying();
}

void AudioSource::play() {
  if (!canPlay()) return;
  playing_ = clip != nullptr;
  paused_ = false;
  ++playSerial_;
}

void AudioSource::stop() {
  playing_ = paused_ = false;
  oneShots_.clear();
  // A stop() and play() within one frame leave playing_ true, so only this number tells the system
  // to end the one-shots already sounding.
  ++stopSerial_;
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unPause() {
  paused_ = false;
}

void AudioSource::playOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!oneShot || !canPlay()) return;
  oneShots_.push_back({std::move(oneShot), std::max(volumeScale, 0.0f)});
}

void AudioSource::awake() {
  if (AudioSystem* system = world().system<AudioSystem>()) system->adopt(*this);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

}  // namespace tw
