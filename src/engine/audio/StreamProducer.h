#pragma once
// Makes a streamed sound's next pieces ahead of need, on a worker below the game's threads, so
// that a mixer only ever takes finished ones and the frame never waits for a piece to be made.
// Where there are no worker threads, a piece is made when it is taken.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace tw {

class StreamProducer {
 public:
  // Starts making pieces from the first frame at once, keeping up to `ahead` finished.
  StreamProducer(std::shared_ptr<const StreamedSound> sound, size_t ahead);
  // Asks the piece being made to give up and waits only for that: a part of a piece.
  ~StreamProducer();
  StreamProducer(const StreamProducer&) = delete;
  StreamProducer& operator=(const StreamProducer&) = delete;

  const StreamedSound& sound() const { return *sound_; }
  // Back to the first frame: pieces made before are dropped, unheard.
  void restart();
  // The next finished piece, in order; none while it is still being made. Never waits where
  // workers exist.
  std::optional<std::vector<int16_t>> take();

 private:
  void run();

  std::shared_ptr<const StreamedSound> sound_;
  size_t ahead_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::vector<int16_t>> ready_;
  uint64_t generation_ = 0;  // one more for every restart
  std::atomic<bool> cancelled_{false};
  std::unique_ptr<AudioStream> here_;  // the playing, when pieces are made where taken
  std::thread worker_;
};

}  // namespace tw
