/*
 * Chooses one title when the object starts, from the active scene and, outside the endless scene,
 * from the stored level number. It then starts a coroutine that hides the whole object, not just
 * the label.
 */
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

// With a null key only the plain text is set; a null label makes the call do nothing.
void setTitle(Text* label, std::string_view title, const char* key) {
  if (!label) return;
  label->setText(std::string(title));
  if (key) label->setKey(key);
}
}  // namespace

void TrackTitle::start() {
  Text* label = gameObject().getComponentInChildren<Text>(true);
  if (world().activeScene() == scenes::mainGamePlay) {
    // Not the level last played: the open run leaves "levelNo" as that level left it.
    setTitle(label, LevelCatalogue::kEndlessTitle, "level.endless");
  } else {
    const int n = Global::storedInt(keys::levelNo);
    log::info("{}{}", kLevelLog, n);
    // The scene lookup doubles as the test that the stored number belongs to a level; a number
    // without a scene gets the fallback title.
    if (LevelCatalogue::sceneFor(n)) {
      setTitle(label, LevelCatalogue::titleFor(n), nullptr);
    } else {
      setTitle(label, LevelCatalogue::kUnknownTitle, "level.untitled");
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
