#pragma once
// A silent backend that also writes down what it was told: which clip played on which voice,
// at what volume, looped or muted, and when voices stopped. Tests read the record.
#include <vector>

#include "engine/audio/SilentBackend.h"

namespace tw {

class RecordingBackend : public SilentBackend {
 public:
  enum class Kind { Play, Stop, Pause, Resume, Clip, Gain, Mute, Loop };
  // What happened and the voice's state just after it.
  struct Event {
    Kind kind;
    Voice voice;
    std::string label;
    std::string clip;  // empty without a clip
    float gain;
    bool muted;
    bool looping;
  };

  std::string_view name() const override { return "recording"; }

  void setClip(Voice voice, const AudioClipPtr& clip) override;
  void setGain(Voice voice, float gain) override;
  void setMuted(Voice voice, bool muted) override;
  void setLooping(Voice voice, bool looping) override;
  void play(Voice voice) override;
  void pause(Voice voice) override;
  void resume(Voice voice) override;
  void stop(Voice voice) override;

  const std::vector<Event>& events() const { return events_; }
  // Events of one kind, optionally only those on voices with this label.
  std::vector<Event> events(Kind kind, std::string_view label = {}) const;
  // The newest live voice with this label, or null.
  const VoiceState* voiceLabelled(std::string_view label) const;
  void clear() { events_.clear(); }

 private:
  void record(Kind kind, Voice voice);

  std::vector<Event> events_;
};

}  // namespace tw
