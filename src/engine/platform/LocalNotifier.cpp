/*
 * Channels and notifications are kept in memory, and schedule accepts a notification only if its
 * channel was registered first. Each pump compares the local time with every notification not yet
 * fired and delivers those that are due, through libnotify if it started and to the log otherwise.
 * Fired ones stay in the list with their flag set.
 */
#include "engine/platform/LocalNotifier.h"

#include <algorithm>

#include "engine/core/Log.h"

#ifdef TW_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace tw {

LocalNotifier::LocalNotifier(bool desktop) : desktop_(desktop) {
#ifdef TW_HAVE_LIBNOTIFY
  if (desktop_) {
    libnotifyReady_ = notify_is_initted() || notify_init("Tidewright");
    if (!libnotifyReady_) log::warn("notifications: libnotify could not start; logging instead");
  }
#endif
}

LocalNotifier::~LocalNotifier() {
#ifdef TW_HAVE_LIBNOTIFY
  if (libnotifyReady_) notify_uninit();
#endif
}

void LocalNotifier::registerChannel(const NotificationChannel& channel) {
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

bool LocalNotifier::schedule(const Notification& n) {
  auto same = [&](const NotificationChannel& c) { return c.id == n.channelId; };
  if (std::none_of(channels_.begin(), channels_.end(), same)) {
    log::warn("notifications: no channel '{}'; nothing scheduled", n.channelId);
    return false;
  }
  scheduled_.push_back(n);
  // The caller's copy may already be marked as fired, and pump would then skip it.
  scheduled_.back().fired = false;
  return true;
}

void LocalNotifier::pump(int64_t localTicks) {
  for (Notification& n : scheduled_) {
    // A time equal to fireTicks counts as due, and one that passed between pumps fires at the
    // next: 100 fires at 100 or at 130.
    if (n.fired || localTicks < n.fireTicks) continue;
    // Marked before delivery, so a notification that could not be shown is not tried again every
    // frame.
    n.fired = true;
    deliver(n);
  }
}

void LocalNotifier::deliver(const Notification& n) {
#ifdef TW_HAVE_LIBNOTIFY
  if (libnotifyReady_) {
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    notify_notification_set_urgency(shown, NOTIFY_URGENCY_NORMAL);
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
      log::warn("notifications: could not show '{}': {}", n.title,
                error ? error->message : "unknown error");
      if (error) g_error_free(error);
    }
    // The new notification object is ours to release, whether or not it was shown.
    g_object_unref(G_OBJECT(shown));
    return;
  }
#endif
  log::info("notification on {}: {} - {}", n.channelId, n.title, n.text);
}

}  // namespace tw
