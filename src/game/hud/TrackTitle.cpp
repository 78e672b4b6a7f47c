#include "game/hud/TrackTitle.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"

namespace tw {

namespace {
constexpr const char* kLevelLog = "DOING NOTHING - NUMBER IS : ";
}  // namespace

void TrackTitle::start() {
  const int n = Global::storedInt(keys::levelNo);
  log::info("{}{}", kLevelLog, n);
  if (Text* label = gameObject().getComponentInChildren<Text>(true)) {
    if (LevelCatalogue::sceneFor(n)) {
      label->setText(std::string(LevelCatalogue::titleFor(n)));
    } else {
      label->setText(std::string(LevelCatalogue::kUnknownTitle));
      label->setKey("level.untitled");
      log::info("{}{}", kLevelLog, n);
    }
  }
  startCoroutine(HideLater());
}

Task TrackTitle::HideLater() {
  co_await wait(kShowSeconds);
  gameObject().setActive(false);
}

}  // namespace tw
