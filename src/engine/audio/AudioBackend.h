#pragma once
// The mixer behind the AudioSystem. A voice is one playing channel (an OpenAL source); the
// system makes one for each AudioSource while it plays. Backends: OpenAL for players, a silent
// one for machines without a device or runs with --mute, and a recording one for tests.
// A game that lost its audio device keeps running silently; nothing above this interface ever
// checks which backend it got.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace tw {

// World-space pose of the ear (left-handed: +x right, +y up, +z forward).
struct ListenerPose {
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 up{0, 1, 0};
  friend bool operator==(const ListenerPose&, const ListenerPose&) = default;
};

// How a voice sits in space. Flat voices play at the listener at full volume; spatial ones
// fade with distance (full up to minDistance, quieter beyond, no further fall-off past
// maxDistance).
struct VoicePlacement {
  bool spatial = false;
  glm::vec3 position{0};
  float minDistance = 5;
  float maxDistance = 100;
  friend bool operator==(const VoicePlacement&, const VoicePlacement&) = default;
};

struct AudioOptions {
  bool mute = false;   // --mute: never open a device
  std::string device;  // empty: the system's default output
};

class AudioBackend {
 public:
  using Voice = uint32_t;  // 0 is "no voice": every call on it does nothing
  virtual ~AudioBackend() = default;

  // OpenAL when it opens, else the silent backend after one log line saying why.
  static std::unique_ptr<AudioBackend> open(const AudioOptions& options);

  virtual std::string_view name() const = 0;

  // The label names the voice in logs and recordings (the source's object name).
  virtual Voice createVoice(std::string_view label) = 0;
  virtual void destroyVoice(Voice voice) = 0;
  // True when the backend keeps its own copy of the clip's samples, so it can play the clip
  // even once the clip has released them.
  virtual bool holds(const AudioClipPtr& /*clip*/) const { return false; }
  // The clip must be ready, or held. Setting a clip stops the voice.
  virtual void setClip(Voice voice, const AudioClipPtr& clip) = 0;
  virtual void setGain(Voice voice, float gain) = 0;
  virtual void setMuted(Voice voice, bool muted) = 0;
  virtual void setLooping(Voice voice, bool looping) = 0;
  virtual void setPlacement(Voice voice, const VoicePlacement& placement) = 0;
  // From the start of the clip.
  virtual void play(Voice voice) = 0;
  virtual void pause(Voice voice) = 0;
  // Continues a paused voice where it stopped.
  virtual void resume(Voice voice) = 0;
  virtual void stop(Voice voice) = 0;
  // False once a voice that does not loop reached the end of its clip.
  virtual bool isPlaying(Voice voice) const = 0;

  virtual void setListener(const ListenerPose& pose) = 0;
  // Once per frame with the real time that passed; backends without a device keep their
  // voices' clocks with it so that sounds still end on time, and a device's is handed the
  // next pieces of its streamed clips here, never in between.
  virtual void update(float /*realSeconds*/) {}
};

}  // namespace tw
