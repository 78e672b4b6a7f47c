/*
 * Runs the platform on simulated time: frameDelta adds the same step to the clock and to the
 * service seconds. pollEvents drains the queued input and then pumps the services with those
 * seconds, so they see time pass only as frames are stepped.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SystemClock.h"

namespace tw {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& o)
    : size_(glm::max(o.size, glm::ivec2(1))),
      step_(o.fixedStep > 0 ? o.fixedStep : 1.0f / 60.0f),
      clock_(o.clockStartTicks > 0 ? o.clockStartTicks : SystemClock().localNowTicks()) {
  if (o.fixedStep <= 0) log::warn("headless step {} is not positive; using 1/60 s", o.fixedStep);
}

void HeadlessPlatform::resize(glm::ivec2 size) {
  // Each side is at least 1: a resize to 0 by 720 is stored and reported as 1 by 720.
  size_ = glm::max(size, glm::ivec2(1));
  queueEvent(InputEvent{InputEvent::Type::Resize, glm::vec2(size_), Key::Unknown});
}

void HeadlessPlatform::pollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), queued_.begin(), queued_.end());
  queued_.clear();
  pumpServices(serviceSeconds_);
}

float HeadlessPlatform::frameDelta() {
  clock_.advanceSeconds(step_);
  serviceSeconds_ += step_;
  return step_;
}

bool HeadlessPlatform::launchUrl(const std::string& url) {
  log::info("headless: would open {}", url);
  openedUrls_.push_back(url);
  return true;
}

void HeadlessPlatform::rumble(float strength, float seconds) {
  // Written as negated tests so that NaN is turned away too.
  if (!(strength > 0) || !(seconds > 0)) return;
  ++rumbles_;
  lastRumble_ = strength;
}

}  // namespace tw
