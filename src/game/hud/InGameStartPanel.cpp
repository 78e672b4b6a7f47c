#include "game/hud/InGameStartPanel.h"

#include "engine/core/World.h"
#include "game/menus/Fader.h"

namespace tw {

const HandlerTable* InGameStartPanel::handlers() const {
  static const HandlerTable table = HandlerTable::of<InGameStartPanel>({
      {"onStartPanelClick", &InGameStartPanel::onStartPanelClick},
  });
  return &table;
}

void InGameStartPanel::start() {
  startCoroutine(Crawl());
}

Task InGameStartPanel::Crawl() {
  if (GameObject* a = arrows.get()) a->setActive(false);
  co_await wait(kDelay);
  // A crawl under a fade that is still uncovering would stretch the fade a hundredfold.
  while (Fader::live()) co_await nextFrame();
  world().time().timeScale = kCrawl;
  if (GameObject* a = arrows.get()) a->setActive(true);
}

void InGameStartPanel::onStartPanelClick() {
  world().time().timeScale = 1;
  gameObject().setActive(false);
}

}  // namespace tw
