#pragma once
// Notifications of this desktop: while the game runs, a notification that falls due is shown
// through libnotify when the build has it and the platform has a desktop, and is otherwise a log
// line (headless runs always log, so they never touch the machine's desktop).
#include "engine/platform/Notifier.h"

namespace tw {

class LocalNotifier final : public Notifier {
 public:
  explicit LocalNotifier(bool desktop);
  ~LocalNotifier() override;

  void registerChannel(const NotificationChannel& channel) override;
  bool schedule(const Notification& notification) override;
  const std::vector<Notification>& scheduled() const override { return scheduled_; }
  const std::vector<NotificationChannel>& channels() const override { return channels_; }
  void pump(int64_t localTicks) override;

 private:
  void deliver(const Notification& n);

  // Read only where libnotify is built in.
  [[maybe_unused]] bool desktop_;
  [[maybe_unused]] bool libnotifyReady_ = false;
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
};

}  // namespace tw
