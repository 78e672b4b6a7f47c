/*
 * Builds one message from the subject and the store link, hands it to the session's share service
 * and shows the same text on a card. The static functions work without the component that awake
 * keeps in Instance.
 */
#include "game/services/IntentShareScript.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"
#include "game/services/ShareToastUI.h"
#include "game/session/Global.h"

namespace tw {

Ref<IntentShareScript> IntentShareScript::Instance;

namespace {
const bool registered = registerStaticReset([] { IntentShareScript::Instance.reset(); });
}  // namespace

void IntentShareScript::awake() {
  (void)registered;
  Instance = Ref<IntentShareScript>(this);
}

std::string IntentShareScript::shareText() {
  // Names the game and where to get it; no maker.
  std::string text = "Check out the Game App - ";
  text += kSubject;
  text += '\n';
  text += settings::storeLink;
  return text;
}

bool IntentShareScript::Share() {
  PlatformServices* s = sessionServices();
  if (!s) return false;
  const std::string text = shareText();
  // A refused share returns before the card, so no card claims a copy that failed. A card that
  // cannot be shown still leaves the answer true.
  if (!s->share->share(kSubject, text)) return false;
  if (Global* g = Global::instance.get())
    if (ShareToastUI* toast = ShareToastUI::ShowUI(g->world())) toast->setMessage(text);
  return true;
}

}  // namespace tw
