#pragma once
// Hands every AudioSource's state to the mixer once per frame, after the late updates, so the
// mixer sees the frame's final volumes, mutes and positions. A voice exists only while its
// source plays; clips are made (or waited for, when they are made in the background) here.
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace tw {

class AudioListener;
class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Audio; }
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // Adds a system with the backend AudioBackend::open picks for these options.
  static AudioSystem& install(World& world, const AudioOptions& options = {});

  AudioBackend& backend() { return *backend_; }

  // Sources and listeners announce themselves when created; ones made before the system
  // existed are found on its first frame.
  void adopt(AudioSource& source);
  void adopt(AudioListener& listener);

  void afterLateUpdate(World& world) override;

  // Voices currently held, one-shots included.
  size_t voiceCount() const;

 private:
  struct OneShot {
    AudioBackend::Voice voice = 0;
    AudioClipPtr clip;
    float volumeScale = 1;
    float gain = -1;
    bool muted = false;
  };
  // What the mixer was last told about one source.
  struct Tracked {
    Ref<AudioSource> source;
    Handle handle;
    AudioBackend::Voice voice = 0;
    AudioClipPtr clip;
    uint32_t playSerial = 0;
    uint32_t stopSerial = 0;
    bool started = false;
    bool paused = false;
    float gain = -1;
    bool muted = false;
    bool looping = false;
    double elapsed = 0;  // seconds heard of the clip, paused time excluded
    VoicePlacement placement;
    std::vector<OneShot> pendingShots;
    std::vector<OneShot> shots;
  };

  void adoptExisting(World& world);
  void updateListener();
  void sync(Tracked& t, AudioSource& s);
  bool start(Tracked& t, AudioSource& s);
  void pushSettings(Tracked& t, const AudioSource& s, bool force);
  bool ended(Tracked& t, const AudioSource& s) const;
  void syncOneShots(Tracked& t, AudioSource& s);
  void pushShotSettings(OneShot& shot, const AudioSource& s, bool force);
  static VoicePlacement placementOf(const AudioSource& s);
  void release(Tracked& t);
  void releaseShots(Tracked& t);
  bool readyToPlay(const AudioClipPtr& clip) const;
  static uint64_t key(Handle h) { return (uint64_t{h.index} << 32) | h.generation; }

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Tracked> sources_;
  std::unordered_set<uint64_t> known_;
  std::vector<Ref<AudioListener>> listeners_;
  ListenerPose listenerPose_;
  bool listenerSent_ = false;
  bool adoptedExisting_ = false;
  double lastRealTime_ = -1;
  double frameSeconds_ = 0;
};

}  // namespace tw
