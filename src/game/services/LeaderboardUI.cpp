/*
 * Shows two best scores by asking the games service for them again each frame, so a report that is
 * answered while the screen is open appears without any notice. The screen is on the back list
 * from start until onDestroy.
 */
#include "game/services/LeaderboardUI.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/services/Services.h"
#include "game/session/Global.h"

namespace tw {

const HandlerTable* LeaderboardUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<LeaderboardUI>({
      {"OnBackPressed", &LeaderboardUI::OnBackPressed},
  });
  return &table;
}

void LeaderboardUI::start() {
  screens::registerForBack(*this);
  // Fills both texts at once instead of waiting for the first regular update.
  update();
}

void LeaderboardUI::update() {
  PlatformServices* s = platformServices(world());
  // The reports answer a frame later: the screen follows them as they arrive.
  auto show = [&](Ref<Text>& slot, std::string_view tag) {
    Text* t = slot.get();
    if (!t) return;
    // Negative stands for no score, also when there are no services; a best of 0 is shown as a
    // number.
    const int best = s ? s->games->bestScore(Global::leaderboardID, tag) : -1;
    if (best < 0)
      t->setKey("leaderboard.none");
    else
      t->setText(std::to_string(best));
  };
  show(noviceText, "Novice");
  show(expertText, "Expert");
}

void LeaderboardUI::OnBackPressed() {
  SoundController::ButtonClick();
  world().destroy(gameObject());
}

void LeaderboardUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
