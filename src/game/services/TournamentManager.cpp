/*
 * Uses a single reading of the local clock for both the month's text and the reminder's time, 60
 * seconds later. Without a Platform it does neither.
 */
#include "game/services/TournamentManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/services/Services.h"

namespace tw {

void TournamentManager::start() {
  Platform* p = world().service<Platform>();
  if (!p) return;
  const int64_t now = p->clock().localNowTicks();
  if (Text* t = DateTimeTxt.get())
    t->setKey("tournament.m" + std::to_string(CivilTime::fromTicks(now).month));
  Notifier& n = *p->services().notifier;
  // Registered before scheduling, because the notification names its channel by this id; the two
  // strings must stay equal.
  n.registerChannel({"not1", "Noah_notification", "Noah is calling you for adventure", 4});
  Notification note;
  note.channelId = "not1";
  note.title = "Tidewright is waiting!";
  note.text = "Noah is calling you for adventure!";
  note.smallIcon = "icon_small";
  note.largeIcon = "icon_large";
  note.accentColor = c;
  note.fireTicks = now + kDelaySeconds * kTicksPerSecond;
  n.schedule(note);
}

}  // namespace tw
