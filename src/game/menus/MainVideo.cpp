/*
 * A single coroutine runs the splash from first frame to removal. It only writes isShow and alpha;
 * lateUpdate copies them to the picture's canvas group each frame, so the picture stays invisible
 * until the coroutine sets isShow.
 */
#include "game/menus/MainVideo.h"

#include <cmath>
#include "engine/core/World.h"

#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"

namespace tw {
namespace {

constexpr double kPromptLow = 0.35;  // the prompt's faintest, of full opacity
constexpr double kPromptPace = 3.0;  // radians a second

}  // namespace

void MainVideo::start() {
  // Play goes on after loadScene to fade the picture, so this object has to outlive the scene it
  // started in.
  world().dontDestroyOnLoad(gameObject());
  startCoroutine(Play());
}

Task MainVideo::Play() {
  co_await endOfFrame();
  isShow = true;
  if (const Platform* platform = world().service<Platform>();
      platform && platform->awaitingFirstTouch()) {
    alpha = 1;
    GameObject* prompt = tapPrompt.get();
    Text* text = prompt ? prompt->getComponent<Text>() : nullptr;
    if (prompt) prompt->setActive(true);
    // The cosine swings the opacity between 0.35 + 0.65 * 0.5 * 2 = 1 and 0.35 + 0 = 0.35, one
    // pulse in about 2.1 seconds (2π / 3). Unscaled time keeps it independent of the game's time
    // scale.
    while (platform->awaitingFirstTouch()) {
      // A slow pulse, so the line reads as something to do rather than a caption.
      if (text)
        text->color.w = static_cast<float>(
            kPromptLow +
            (1 - kPromptLow) * 0.5 * (1 + std::cos(world().time().unscaledTime * kPromptPace)));
      co_await nextFrame();
    }
    if (prompt) prompt->setActive(false);
  }
  // Started only after the wait for a touch, since a browser page would keep it silent before
  // that.
  SoundController::PlayGameMusic();
  alpha = 1;
  co_await wait(0.1f);
  while (alpha < 1) {
    alpha += world().time().deltaTime;
    co_await nextFrame();
  }
  world().loadScene(nextScene);
  co_await wait(0.1f);
  // Alpha drops by the frame's seconds, so the fade from 1 takes about one second of game time.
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
