#pragma once
// The game's sounds by name. Clips exist from the start but are made only when first needed:
// building the library costs microseconds, and warmUp() makes everything on one worker thread
// (the first screen's sounds first), so neither the launch nor a first coin waits for synthesis.
#include <atomic>
#include <future>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace tw::sounds {

struct SoundRecipe {
  std::string_view name;
  PcmData (*make)();  // the whole clip
  bool loops;         // made to be played looping, without a seam
  AudioClip::Making making;
  // Where there is one, the clip is made as it plays wherever workers can make it: the same
  // samples, never held whole.
  std::shared_ptr<const StreamedSound> (*stream)() = nullptr;
};

class SoundLibrary {
 public:
  SoundLibrary();
  // Stops the warm-up and any clip still being made (which then stays silent) without waiting
  // for it to finish.
  ~SoundLibrary();
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  // The one the game uses; tests and benchmarks may make their own.
  static SoundLibrary& shared();

  // Every sound the game knows, in the order the warm-up makes them.
  static const std::vector<SoundRecipe>& recipes();
  // What the first screen plays, so it is made first.
  static const std::vector<std::string_view>& firstScreenSounds();

  // Null, with a log line, for a name that is not in the catalogue.
  AudioClipPtr clip(std::string_view name) const;

  // Starts the worker; later calls do nothing.
  void warmUp();
  // True once every clip in the list is ready (all clips when empty).
  bool ready(const std::vector<std::string_view>& names = {}) const;

 private:
  std::vector<std::pair<std::string_view, AudioClipPtr>> clips_;
  std::atomic<bool> stopping_{false};
  std::future<void> worker_;
};

}  // namespace tw::sounds
