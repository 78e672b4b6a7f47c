#pragma once
// A sound emitter on an object. Game code sets the fields and calls play/stop; the AudioSystem
// hands the state to the mixer once per frame, so a change made now is heard from the end of
// this frame. A source plays only while its object is active and it is enabled: deactivating
// it stops the sound, as it would in any engine players know.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tw {

// What a source is set up to play: template data, copied whole when its object is cloned.
struct AudioSourceSettings {
  AudioClipPtr clip;
  float volume = 1;  // 0..1; values outside are clamped when heard
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // play the clip each time the source becomes enabled
  // Flat sources (the default) are heard at full volume wherever they are; spatial ones fade
  // with their distance from the listener.
  bool spatial = false;
  float minDistance = 5;
  float maxDistance = 100;

  bool operator==(const AudioSourceSettings&) const = default;
};

class AudioSource : public Behaviour<AudioSource>, public AudioSourceSettings {
 public:
  AudioSource() = default;
  // A copy keeps the settings but starts silent: what it is playing is runtime state below.
  AudioSource(const AudioSource& other) : Behaviour(other), AudioSourceSettings(other) {}

  // Starts the clip from its beginning; again from the beginning when already playing.
  void play();
  void stop();
  void pause();
  void unPause();
  // Plays a clip over whatever the source plays, at volume × volumeScale, without taking the
  // source's clip; stop() ends these too.
  void playOneShot(AudioClipPtr oneShot, float volumeScale = 1);

  // True from play() until stop(), or until a clip that does not loop has ended. A clip that is
  // still being made counts as playing: it is heard as soon as it is ready.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  struct OneShotRequest {
    AudioClipPtr clip;
    float volumeScale;
  };

  bool canPlay() const;

  bool playing_ = false;
  bool paused_ = false;
  uint32_t playSerial_ = 0;  // bumped by every play(), so a restart is never missed
  uint32_t stopSerial_ = 0;
  std::vector<OneShotRequest> oneShots_;
};

}  // namespace tw
