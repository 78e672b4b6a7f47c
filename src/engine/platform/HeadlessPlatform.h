#pragma once
// No window and no GL: tests, benchmarks, soak runs and automation. Every frame lasts exactly
// the fixed step, the clock advances with it, input comes only from queueEvent, and the
// services remember what they were asked instead of touching the machine (no browser opens).
#include <string>
#include <vector>

#include "engine/platform/ManualClock.h"
#include "engine/platform/Platform.h"

namespace tw {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options);

  // Input that a script or test feeds in; delivered by the next pollEvents.
  void queueEvent(const InputEvent& event) { queued_.push_back(event); }
  // Changes the simulated window size and reports it as a Resize event.
  virtual void resize(glm::ivec2 size);
  // Web pages the game asked to open, oldest first.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  ManualClock& manualClock() { return clock_; }
  // Seconds of service time: the fixed step times the frames run, so service events land on
  // the same frame in every run.
  double serviceSeconds() const { return serviceSeconds_; }

  void pollEvents(std::vector<InputEvent>& out) override;
  float frameDelta() override;
  void swapBuffers() override {}
  bool hasGl() const override { return false; }
  bool isHeadless() const override { return true; }
  glm::ivec2 windowSize() const override { return size_; }
  Clock& clock() override { return clock_; }
  // Remembered, not felt: how often the game asked, and the last strength.
  void rumble(float strength, float seconds) override;
  int rumbleCount() const { return rumbles_; }
  float lastRumble() const { return lastRumble_; }

 protected:
  bool launchUrl(const std::string& url) override;

 private:
  glm::ivec2 size_;
  float step_;
  ManualClock clock_;
  double serviceSeconds_ = 0;
  std::vector<InputEvent> queued_;
  std::vector<std::string> openedUrls_;
  int rumbles_ = 0;
  float lastRumble_ = 0;
};

}  // namespace tw
