#pragma once
// A sound as the mixer sees it: interleaved PCM, mono or stereo, 16-bit or float.
//
// Our clips are made by code, so a clip may be created before its samples exist: it holds the
// recipe and makes the samples once, either on first use (short effects, a fraction of a
// millisecond) or on a worker thread (the minute-long music loop), so start-up never waits for
// synthesis. Every making of a clip gives the same samples. A mixer that keeps its own copy
// (OpenAL) releases the clip's: the clip is then no longer ready, and is made again, the same
// way, only if another mixer in the same process asks for it.
//
// A streamed clip (see AudioStream.h) never holds its samples: making it finds what a playing
// needs (the music's level and the start of its loop), and each mixer then plays it through a
// stream of pieces.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace tw {

// A browser page built without shared memory has one thread: what a worker would make is made
// where it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveWorkerThreads = false;
#else
inline constexpr bool kHaveWorkerThreads = true;
#endif

struct PcmData {
  int sampleRate = 44100;
  int channels = 1;  // 1 or 2, interleaved
  std::variant<std::vector<int16_t>, std::vector<float>> samples;

  bool isFloat() const { return samples.index() == 1; }
  size_t sampleCount() const;
  size_t frames() const { return channels > 0 ? sampleCount() / static_cast<size_t>(channels) : 0; }
  double seconds() const;

  // 16-bit samples from float ones, clamped to full scale.
  static std::vector<int16_t> toInt16(const std::vector<float>& samples);
};

class AudioClip {
 public:
  using Recipe = std::function<PcmData()>;
  using StreamRecipe = std::function<std::shared_ptr<const StreamedSound>()>;
  enum class Making { OnFirstUse, InBackground };

  AudioClip(std::string name, PcmData pcm);
  AudioClip(std::string name, Recipe recipe, Making making = Making::OnFirstUse);
  // A streamed clip: made in the background, like every long sound.
  AudioClip(std::string name, StreamRecipe stream);
  // Asks a worker that is still making the samples to give up, and waits for it to stop.
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  Making making() const { return making_; }

  // True while the samples exist. Never blocks.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Makes the samples on this thread; returns at once when ready, waits if a worker is on it.
  void prepare() const;
  // Starts a worker that makes the samples; does nothing while they exist or one is at it.
  void prepareAsync() const;

  // Asks a recipe that is still running to give up: the clip is going away (the game is
  // closing) and nobody will hear it. The clip then holds no samples.
  void cancel() const { cancelled_.store(true, std::memory_order_release); }
  // For a long recipe to ask between its pieces: true when the clip it is making on this
  // thread was cancelled, so it may return at once with what it has.
  static bool cancelRequested();
  // Points cancelRequested on this thread at `flag` while it lives, so that a worker making
  // samples for something else than a clip's recipe (a stream's next pieces) stops the same way.
  class CancelScope {
   public:
    explicit CancelScope(const std::atomic<bool>& flag);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

   private:
    const std::atomic<bool>* outer_;
  };
  // Puts the calling worker thread below the game's own threads, where the system allows it,
  // so that making sounds never competes with drawing the first frames.
  static void lowerWorkerPriority();
  // The samples, made here first if need be (again, after a release). A streamed clip has
  // none: its format, and no samples.
  const PcmData& pcm() const;
  bool streamed() const { return static_cast<bool>(streamRecipe_); }
  // What a mixer plays a streamed clip from, made here first if need be; null for other clips
  // and for one whose making was cancelled.
  std::shared_ptr<const StreamedSound> stream() const;
  // Length in seconds, made first if it never was; kept when the samples are released.
  double seconds() const;

  // Drops the samples once a mixer holds its own copy (a device's buffer): the clip keeps its
  // name, length and recipe, and is made again if anyone asks. Only for a clip that is ready
  // and made by a recipe; other calls do nothing.
  void releaseSamples() const;
  bool samplesReleased() const { return made_.load(std::memory_order_acquire) && !ready(); }
  // A mixer that copies a long clip a piece at a time says which samples it has copied; when
  // the clip will release its samples (see releaseSamples), their memory goes back to the
  // system at once, so the clip and the mixer never both hold all of it.
  void samplesCopied(size_t firstSample, size_t count) const;

 private:
  std::string name_;
  Making making_ = Making::OnFirstUse;
  mutable Recipe recipe_;
  StreamRecipe streamRecipe_;
  mutable PcmData pcm_;
  mutable std::shared_ptr<const StreamedSound> stream_;
  mutable std::atomic<bool> ready_{false};  // the samples exist now
  mutable std::atomic<bool> made_{false};   // they were made once: the length is known
  mutable std::atomic<bool> cancelled_{false};
  mutable std::mutex making_mutex_;
  mutable std::mutex worker_mutex_;
  mutable double seconds_ = 0;
  mutable std::future<void> worker_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace tw
