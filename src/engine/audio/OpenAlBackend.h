#pragma once
// The real mixer: OpenAL (OpenAL Soft on desktop and Android, the browser's own under
// emscripten). One AL source per voice; one AL buffer per clip, uploaded on first use and kept
// while the clip lives (a long one, the music, as a queue of buffers a piece at a time, so that
// it never exists twice over). Once uploaded, the clip's own samples are released: OpenAL
// holds them.
//
// A streamed clip (the music) plays from a few buffers of its own per voice: a producer makes
// the next pieces on a worker, and each frame's update refills the buffers OpenAL has played
// with finished ones, so the device only ever holds seconds of it. A source that ran dry (a
// long frame, a scene load) is started again as soon as there are pieces.
//
// Hearing a headless run: OpenAL Soft's "wave" driver writes its mix to a file instead of a
// device. Put a config file such as
//     [general]
//     drivers = wave
//     sample-type = int16
//     [wave]
//     file = /tmp/tidewright-mix.wav
// where ALSOFT_CONF points (or in ~/.alsoftrc), then run with ALSOFT_DRIVERS=wave:
//     ALSOFT_CONF=/tmp/alsoft.conf ALSOFT_DRIVERS=wave ./build/audio_bench --wave-check
// The mix is written in real time, as a WAV in the extensible format (float samples unless
// sample-type says otherwise), at the device's rate.
// CI runs with ALSOFT_DRIVERS=null, which opens a device that discards everything.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/StreamProducer.h"

namespace tw {

class OpenAlBackend : public AudioBackend {
 public:
  // Null, with the reason in `why`, when no device or context could be made.
  static std::unique_ptr<OpenAlBackend> open(const std::string& device, std::string& why);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  std::string_view name() const override { return "openal"; }
  // The name of the device that was opened.
  const std::string& deviceName() const { return deviceName_; }

  Voice createVoice(std::string_view label) override;
  void destroyVoice(Voice voice) override;
  bool holds(const AudioClipPtr& clip) const override;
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
  void setListener(const ListenerPose& pose) override;
  // Hands finished pieces of streamed clips to their voices.
  void update(float realSeconds) override;

 private:
  OpenAlBackend(void* device, void* context);

  // A voice's own buffers for a streamed clip, and where it is in the clip.
  struct Streaming {
    std::unique_ptr<StreamProducer> producer;
    std::vector<uint32_t> buffers;  // all of them
    std::vector<uint32_t> idle;     // the ones not queued on the source
    size_t handed = 0;              // frames of the current loop queued
    bool looping = false;
    bool wanted = false;   // playing unless paused or stopped, dry or not
    bool stopped = true;   // stopped, or never played: only play starts it
    bool lastIn = false;   // a voice that does not loop has its loop's last piece queued
    bool started = false;  // a piece was taken since the producer began from the start
  };
  struct VoiceData {
    uint32_t source = 0;
    float gain = 1;
    bool muted = false;
    AudioClipPtr clip;                  // keeps the buffer's clip alive while attached
    std::unique_ptr<Streaming> stream;  // for a streamed clip
  };
  struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    std::vector<uint32_t> buffers;  // played in order; empty for a clip without samples
  };

  VoiceData* find(Voice voice);
  void applyGain(const VoiceData& v);
  const std::vector<uint32_t>& buffersFor(const AudioClipPtr& clip);
  void dropExpiredBuffers();
  void attachStream(VoiceData& v, const AudioClipPtr& clip);
  void detach(VoiceData& v);
  void feed(VoiceData& v);
  void check(const char* what) const;

  void* device_;
  void* context_;
  std::string deviceName_;
  bool floatFormats_ = false;
  Voice next_ = 1;
  std::unordered_map<Voice, VoiceData> voices_;
  std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
  mutable int errorsLogged_ = 0;
};

}  // namespace tw
