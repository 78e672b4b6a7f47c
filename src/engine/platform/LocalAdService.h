#pragma once
// The ad network of this desktop and of headless runs: nothing leaves the machine. A load
// completes kLoadSeconds after it is asked for; a shown "video" lasts kVideoSeconds, during which
// the game draws its own sponsor card. Time is the platform's service time, which headless runs
// advance by the fixed step, so every event lands on the same frame in every run.
#include <deque>
#include <string>

#include "engine/platform/AdService.h"

namespace tw {

class LocalAdService final : public AdService {
 public:
  static constexpr double kLoadSeconds = 0.5;
  static constexpr double kVideoSeconds = 5.0;

  void load(std::string_view adUnitId) override;
  bool isLoaded() const override { return state_ == State::Loaded; }
  bool show() override;
  bool isShowing() const override { return state_ == State::Showing; }
  double secondsLeft() const override;
  void close() override;
  void setTestMode(AdTestMode mode) override { mode_ = mode; }
  AdTestMode testMode() const override { return mode_; }
  void pump(double now) override;

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  enum class State { Idle, Loading, Loaded, Showing };
  void queue(AdEvent e) { queued_.push_back(std::move(e)); }

  State state_ = State::Idle;
  AdTestMode mode_ = AdTestMode::Normal;
  std::string adUnitId_;
  double now_ = 0;
  double loadDoneAt_ = 0;
  double showStartedAt_ = 0;
  bool showStarted_ = false;      // the showing clock starts at the first pump after show()
  bool nextLoadPending_ = false;  // a load asked for while a video was on show
  std::deque<AdEvent> queued_;
};

}  // namespace tw
