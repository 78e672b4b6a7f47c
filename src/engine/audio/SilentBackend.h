#pragma once
// Plays nothing, but keeps each voice's state and clock, so a sound that does not loop still
// ends after its length and the game sees the same isPlaying answers as with a device.
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace tw {

class SilentBackend : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }

  Voice createVoice(std::string_view label) override;
  void destroyVoice(Voice voice) override;
  void setClip(Voice voice, const AudioClipPtr& clip) override;
  void setGain(Voice voice, float gain) override;
  void setMuted(Voice voice, bool muted) override;
  void setLooping(Voice voice, bool looping) override;
  void setPlacement(Voice voice, const VoicePlacement& placement) override;
  void play(Voice voice) override;
  void pause(Voice voice) override;
  void resume(Voice voice) override;
  void stop(Voice voice) override;
  bool isPlaying(Voice voice) const override;
  void setListener(const ListenerPose& pose) override { listener_ = pose; }
  void update(float realSeconds) override;

  struct VoiceState {
    std::string label;
    AudioClipPtr clip;
    float gain = 1;
    bool muted = false;
    bool looping = false;
    bool playing = false;
    bool paused = false;
    double cursor = 0;  // seconds into the clip
    VoicePlacement placement;
  };
  // Null for an unknown or destroyed voice.
  const VoiceState* voice(Voice voice) const;
  size_t voiceCount() const { return voices_.size(); }
  const ListenerPose& listener() const { return listener_; }

 protected:
  VoiceState* find(Voice voice);

 private:
  std::unordered_map<Voice, VoiceState> voices_;
  Voice next_ = 1;
  ListenerPose listener_;
};

}  // namespace tw
