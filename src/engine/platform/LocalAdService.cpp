/*
 * Imitates an ad network with a state machine that goes from Idle through Loading and Loaded to
 * Showing, and back to Idle on close. Calls change the state and queue events, while pump takes in
 * the new time, settles a load that is due and delivers the queue. Between pumps the time stands
 * still.
 */
#include "engine/platform/LocalAdService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tw {
namespace {
AdEvent event(AdEvent::Type type) {
  AdEvent e;
  e.type = type;
  return e;
}
}  // namespace

void LocalAdService::load(std::string_view adUnitId) {
  // Stored even when no load starts, so one put off until close uses the latest unit asked for.
  adUnitId_ = adUnitId;
  if (state_ == State::Loading || state_ == State::Loaded) return;
  if (state_ == State::Showing) {
    // The network loads the next video once the one on show is closed.
    nextLoadPending_ = true;
    return;
  }
  state_ = State::Loading;
  loadDoneAt_ = now_ + kLoadSeconds;
}

bool LocalAdService::show() {
  if (state_ != State::Loaded) return false;
  state_ = State::Showing;
  // The next pump sets the start time; until then secondsLeft reports the full length.
  showStarted_ = false;
  queue(event(AdEvent::Type::Opening));
  queue(event(AdEvent::Type::Started));
  return true;
}

double LocalAdService::secondsLeft() const {
  if (state_ != State::Showing) return 0;
  if (!showStarted_) return kVideoSeconds;
  return std::max(0.0, showStartedAt_ + kVideoSeconds - now_);
}

void LocalAdService::close() {
  if (state_ != State::Showing) return;
  // Must come before the state changes, since secondsLeft returns 0 outside Showing.
  const bool watched = showStarted_ && secondsLeft() <= 0;
  // Has to be Idle before the load below, which would otherwise only mark itself pending again.
  state_ = State::Idle;
  if (watched) queue({AdEvent::Type::Rewarded, 1, "Reward", {}});
  queue(event(AdEvent::Type::Closed));
  if (nextLoadPending_) {
    nextLoadPending_ = false;
    load(adUnitId_);
  }
}

void LocalAdService::pump(double now) {
  now_ = now;
  if (state_ == State::Showing && !showStarted_) {
    showStarted_ = true;
    showStartedAt_ = now;
  }
  if (state_ == State::Loading && now >= loadDoneAt_) {
    switch (mode_) {
      case AdTestMode::Normal:
        state_ = State::Loaded;
        queue(event(AdEvent::Type::Loaded));
        break;
      case AdTestMode::FailLoad:
        state_ = State::Idle;
        queue({AdEvent::Type::FailedToLoad, 0, {}, "network error"});
        break;
      case AdTestMode::NoFill:
        state_ = State::Idle;
        queue({AdEvent::Type::FailedToLoad, 0, {}, "no video available"});
        break;
    }
  }
  // A handler may ask for more (a reward starts a load): those wait for the next frame.
  std::deque<AdEvent> due;
  due.swap(queued_);
  for (const AdEvent& e : due) emit(e);
}

}  // namespace tw
