#include "game/hud/PauseUI.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/hud/HudUI.h"
#include "game/menus/Fader.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/ship/ShipMovement.h"
#include "game/store/StoreUI.h"

namespace tw {

float PauseUI::resumeTimeScale = 1;

namespace {
const bool registered = registerStaticReset([] { PauseUI::resumeTimeScale = 1; });
}  // namespace

const HandlerTable* PauseUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<PauseUI>({
      {"OnButtonPressed", &PauseUI::OnButtonPressed},
      {"OnBackPressed", &PauseUI::OnBackPressed},
  });
  return &table;
}

PauseUI* PauseUI::ShowUI(World& world) {
  const bool wasLive = live() != nullptr;
  PauseUI* screen = ScreenUI<PauseUI>::ShowUI(world);
  if (screen && !wasLive) screen->gameObject().setName(std::string(kCopyName));
  return screen;
}

void PauseUI::PauseRun(World& world, GameObject* panel) {
  Time& time = world.time();
  // A second pause over the first must not make the stillness the pace to come back to.
  if (time.timeScale > 0) resumeTimeScale = time.timeScale;
  time.timeScale = 0;
  if (panel)
    panel->setActive(true);
  else
    ShowUI(world);
}

void PauseUI::awake() {
  (void)registered;
  instance = Ref<PauseUI>(this);
}

// Every time it shows, not only the first: a second pause must be as quiet as the first.
void PauseUI::onEnable() {
  SoundController::StopGameSounds();
}

void PauseUI::OnButtonPressed(const std::string& button) {
  SoundController::ButtonClick();
  if (button == "Home") {
    goHome();
  } else if (button == "Continue") {
    OnBackPressed();
  } else if (button == "Buy") {
    // The run is already stopped under the pause; the store closes back onto it.
    StoreUI::ShowUI(world());
  } else if (button == "LeaderBoard") {
    Global::ShowLeaderBoard();
  }
  // Info and the settings open their screens once they exist.
}

void PauseUI::goHome() {
  // The fade runs on game time, which the pause has stopped. The boat stays still under the
  // cover, but a magnet may still pull a coin in: what is credited is the count the player saw
  // when they chose to leave.
  World& w = world();
  w.time().timeScale = 1;
  resumeTimeScale = 1;
  ShipMovement::isPlay = false;
  const Ref<PauseUI> self(this);
  const int earned = HudUI::coins;
  Fader::FadeToScene(w, std::string(scenes::menu), nullptr, [&w, self, earned] {
    Global::coins += earned;
    Global::Save();
    if (HudUI* hud = HudUI::instance.get()) w.destroy(hud->gameObject());
    if (PauseUI* p = self.get()) p->close();
  });
}

void PauseUI::OnBackPressed() {
  world().time().timeScale = resumeTimeScale;
  resumeTimeScale = 1;
  SoundController::PlayGameSounds();
  close();
}

void PauseUI::close() {
  if (gameObject().name() == kCopyName)
    world().destroy(gameObject());
  else
    gameObject().setActive(false);
}

}  // namespace tw
