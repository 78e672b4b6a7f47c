#include "game/menus/InfoUI.h"

#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/tutorial/AnimationVideo.h"

namespace tw {

const HandlerTable* InfoUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<InfoUI>({
      {"OnBackPressed", &InfoUI::OnBackPressed},
      {"OnStoryPressed", &InfoUI::OnStoryPressed},
  });
  return &table;
}

void InfoUI::awake() {
  instance = Ref<InfoUI>(this);
}

void InfoUI::start() {
  screens::registerForBack(*this);
}

void InfoUI::OnBackPressed() {
  SoundController::ButtonClick();
  world().destroy(gameObject());
}

void InfoUI::OnStoryPressed() {
  SoundController::ButtonClick();
  AnimationVideo::Open(world(), "NovicePlay");
}

void InfoUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
