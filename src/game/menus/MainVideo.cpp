#include "game/menus/MainVideo.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundController.h"

namespace tw {

void MainVideo::start() {
  world().dontDestroyOnLoad(gameObject());
  startCoroutine(Play());
}

Task MainVideo::Play() {
  co_await endOfFrame();
  isShow = true;
  SoundController::PlayGameMusic();
  alpha = 1;
  co_await wait(0.1f);
  while (alpha < 1) {
    alpha += world().time().deltaTime;
    co_await nextFrame();
  }
  world().loadScene(nextScene);
  co_await wait(0.1f);
  while (alpha > 0) {
    alpha -= world().time().deltaTime;
    co_await nextFrame();
  }
  world().destroy(gameObject());
}

void MainVideo::lateUpdate() {
  if (GameObject* picture = image.get())
    if (auto* group = picture->getComponent<CanvasGroup>()) group->alpha = isShow ? alpha : 0;
}

}  // namespace tw
