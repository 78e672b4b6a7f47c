#pragma once
// Local notifications: a channel to post on and notifications scheduled for a local time.
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the phone's levels: 4 is high
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  uint32_t accentColor = 0xffffffff;  // RGBA
  int64_t fireTicks = 0;              // local time, ticks of 100 ns (see Clock.h)
  bool fired = false;
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Registering a channel again replaces it.
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // False when the channel is not registered.
  virtual bool schedule(const Notification& notification) = 0;
  // Every notification scheduled this launch, oldest first, with whether it has fired.
  virtual const std::vector<Notification>& scheduled() const = 0;
  virtual const std::vector<NotificationChannel>& channels() const = 0;
  // Fires what is due at the local time `localTicks`.
  virtual void pump(int64_t localTicks) = 0;
};

}  // namespace tw
