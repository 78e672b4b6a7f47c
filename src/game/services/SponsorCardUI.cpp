/*
 * Draws the countdown and the button's label from the ad service each frame and sends the button
 * press back to it. The card keeps no timer of its own, so its text follows the service.
 */
#include "game/services/SponsorCardUI.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/services/Services.h"

namespace tw {

const HandlerTable* SponsorCardUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<SponsorCardUI>({
      {"OnClosePressed", &SponsorCardUI::OnClosePressed},
  });
  return &table;
}

void SponsorCardUI::update() {
  PlatformServices* s = platformServices(world());
  const double left = s && s->ads->isShowing() ? s->ads->secondsLeft() : 0;
  if (Text* t = countdownText.get()) {
    // Rounded up, so 2.3 s shows 3 and the count stays at 1 until the time has really run out.
    if (left > 0)
      t->setKey("sponsor.countdown", {std::to_string(static_cast<int>(std::ceil(left)))});
    else
      t->setKey("sponsor.watched");
  }
  if (Text* t = closeLabel.get()) t->setKey(left > 0 ? "sponsor.skip" : "sponsor.close");
}

void SponsorCardUI::OnClosePressed() {
  SoundController::ButtonClick();
  PlatformServices* s = platformServices(world());
  if (s && s->ads->isShowing()) {
    // The network answers with Closed (and Rewarded first when watched); the manager then
    // takes the card down.
    s->ads->close();
    return;
  }
  // Reached only when no ad is showing, so a card left without one can still be closed.
  world().destroy(gameObject());
}

}  // namespace tw
