#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"

namespace tw {
namespace {

// The cancel flag of the clip whose recipe runs on this thread.
thread_local const std::atomic<bool>* tMaking = nullptr;

}  // namespace

bool AudioClip::cancelRequested() {
  return tMaking && tMaking->load(std::memory_order_acquire);
}

AudioClip::CancelScope::CancelScope(const std::atomic<bool>& flag) : outer_(tMaking) {
  tMaking = &flag;
}

AudioClip::CancelScope::~CancelScope() {
  tMaking = outer_;
}

size_t PcmData::sampleCount() const {
  return std::visit([](const auto& v) { return v.size(); }, samples);
}

double PcmData::seconds() const {
  return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
}

std::vector<int16_t> PcmData::toInt16(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    const float v = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(v + (v < 0 ? -0.5f : 0.5f));
  });
  return out;
}

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {
  seconds_ = pcm_.seconds();
  made_.store(true, std::memory_order_release);
  ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, Recipe recipe, Making making)
    : name_(std::move(name)), making_(making), recipe_(std::move(recipe)) {}

AudioClip::AudioClip(std::string name, StreamRecipe stream)
    : name_(std::move(name)), making_(Making::InBackground), streamRecipe_(std::move(stream)) {}

AudioClip::~AudioClip() {
  cancel();
  if (worker_.valid()) worker_.wait();
}

void AudioClip::prepare() const {
  if (ready()) return;
  std::lock_guard lock(making_mutex_);
  if (ready()) return;  // a worker made them while this thread waited
  {
    const CancelScope scope(cancelled_);
    // The recipe is kept: a clip whose samples were released makes them again from it.
    if (streamRecipe_) stream_ = streamRecipe_();
    if (recipe_) pcm_ = recipe_();
  }
  // A recipe that gave up left a part; nobody is to hear it.
  if (cancelled_.load(std::memory_order_acquire)) {
    pcm_.samples = std::vector<int16_t>{};
    stream_.reset();
  }
  if (stream_) pcm_ = PcmData{stream_->sampleRate(), stream_->channels(), std::vector<int16_t>{}};
  if (pcm_.channels < 1 || pcm_.channels > 2 || pcm_.sampleRate <= 0) {
    log::error("sound '{}' came out malformed ({} channels at {} Hz); it stays silent", name_,
               pcm_.channels, pcm_.sampleRate);
    pcm_ = PcmData{};
    stream_.reset();
  }
  seconds_ = stream_ ? static_cast<double>(stream_->frames()) / pcm_.sampleRate : pcm_.seconds();
  made_.store(true, std::memory_order_release);
  ready_.store(true, std::memory_order_release);
}

void AudioClip::lowerWorkerPriority() {
#if defined(__linux__)
  // On Linux (and so Android) the nice value belongs to the thread, not the process.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  if (setpriority(PRIO_PROCESS, tid, 10) != 0) log::debug("audio: worker keeps its priority");
#endif
}

void AudioClip::prepareAsync() const {
  if (ready()) return;
  if constexpr (!kHaveWorkerThreads) {
    prepare();
    return;
  }
  std::lock_guard lock(worker_mutex_);
  // One worker at a time; a finished one is replaced only when the samples are gone again.
  if (worker_.valid() && worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  if (ready()) return;
  worker_ = std::async(std::launch::async, [this] {
    lowerWorkerPriority();
    prepare();
  });
}

const PcmData& AudioClip::pcm() const {
  prepare();
  return pcm_;
}

std::shared_ptr<const StreamedSound> AudioClip::stream() const {
  prepare();
  return stream_;
}

double AudioClip::seconds() const {
  if (!made_.load(std::memory_order_acquire)) prepare();
  return seconds_;
}

void AudioClip::samplesCopied(size_t firstSample, size_t count) const {
#if defined(__linux__)
  if (!ready() || !recipe_) return;
  const auto [data, size] = std::visit(
      [](const auto& v) {
        return std::pair{reinterpret_cast<uintptr_t>(v.data()), sizeof(v[0])};
      },
      pcm_.samples);
  const size_t total = pcm_.sampleCount();
  if (firstSample >= total) return;
  count = std::min(count, total - firstSample);
  // Whole pages inside the range only: the allocator's own words around it stay untouched.
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = (data + firstSample * size + page - 1) / page * page;
  const uintptr_t to = (data + (firstSample + count) * size) / page * page;
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
  (void)firstSample;
  (void)count;
#endif
}

void AudioClip::releaseSamples() const {
  // A clip made from given samples has nothing to make them again from: it keeps them.
  if (!ready() || !recipe_) return;
  std::lock_guard lock(making_mutex_);
  if (!ready_.exchange(false)) return;
  // Swapped out rather than cleared, so the memory goes back at once.
  std::visit([](auto& v) { std::remove_reference_t<decltype(v)>().swap(v); }, pcm_.samples);
}

}  // namespace tw
