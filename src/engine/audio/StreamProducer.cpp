#include "engine/audio/StreamProducer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace tw {

StreamProducer::StreamProducer(std::shared_ptr<const StreamedSound> sound, size_t ahead)
    : sound_(std::move(sound)), ahead_(std::max<size_t>(ahead, 1)) {
  if constexpr (kHaveWorkerThreads)
    worker_ = std::thread([this] { run(); });
  else
    here_ = sound_->open();
}

StreamProducer::~StreamProducer() {
  {
    std::lock_guard lock(mutex_);
    cancelled_.store(true, std::memory_order_release);
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void StreamProducer::restart() {
  if constexpr (!kHaveWorkerThreads) {
    here_ = sound_->open();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    ready_.clear();
    ++generation_;
  }
  wake_.notify_all();
}

std::optional<std::vector<int16_t>> StreamProducer::take() {
  if constexpr (!kHaveWorkerThreads) return here_->next();
  std::optional<std::vector<int16_t>> piece;
  {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return piece;
    piece = std::move(ready_.front());
    ready_.pop_front();
  }
  wake_.notify_all();
  return piece;
}

void StreamProducer::run() {
  AudioClip::lowerWorkerPriority();
  const AudioClip::CancelScope scope(cancelled_);
  std::unique_ptr<AudioStream> stream;
  uint64_t playing = 0;  // the generation `stream` plays
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] {
      return cancelled_.load() || !stream || playing != generation_ || ready_.size() < ahead_;
    });
    if (cancelled_.load()) return;
    const uint64_t generation = generation_;
    lock.unlock();
    // The piece is made outside the lock, so taking one never waits for the making.
    if (!stream || playing != generation) stream = sound_->open();
    playing = generation;
    std::vector<int16_t> piece = stream->next();
    lock.lock();
    if (cancelled_.load()) return;
    if (piece.empty()) {
      // Only a broken stream gives nothing: it stays silent rather than spin a core.
      log::error("audio: a stream gave an empty piece; it stays silent");
      return;
    }
    // A restart while it was made: it belongs to the old playing.
    if (generation == generation_) ready_.push_back(std::move(piece));
  }
}

}  // namespace tw
