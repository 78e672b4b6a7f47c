#include "engine/platform/Signals.h"

#include <atomic>

namespace tw::signals {
namespace {

std::atomic<int> gStop{0};
std::atomic<bool> gRaise{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "flags set from a signal handler must be lock-free");

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGUSR1};

extern "C" void onSignal(int sig) {
  if (sig == SIGUSR1)
    gRaise.store(true, std::memory_order_relaxed);
  else
    gStop.store(sig, std::memory_order_relaxed);
}

}  // namespace

Handlers::Handlers() {
  gStop.store(0, std::memory_order_relaxed);
  gRaise.store(false, std::memory_order_relaxed);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  for (int i = 0; i < 3; ++i) {
    // A stop must end a read blocked on a pipe; a request for the window must not, or a script
    // waiting for its next line would read the interruption as its end.
    sa.sa_flags = kSignals[i] == SIGUSR1 ? SA_RESTART : 0;
    sigaction(kSignals[i], &sa, &previous_[i]);
  }
}

Handlers::~Handlers() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  gStop.store(0, std::memory_order_relaxed);
  gRaise.store(false, std::memory_order_relaxed);
}

int stopRequested() {
  return gStop.load(std::memory_order_relaxed);
}

bool takeRaiseRequest() {
  return gRaise.exchange(false, std::memory_order_relaxed);
}

}  // namespace tw::signals
