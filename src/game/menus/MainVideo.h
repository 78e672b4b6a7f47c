#pragma once
// The splash: covers the screen with the title picture when the game starts, starts the music,
// loads the menu and fades the picture away over it.
#include <string>

#include "engine/core/Component.h"

namespace tw {

class CanvasGroup;

class MainVideo : public Behaviour<MainVideo> {
 public:
  Ref<GameObject> image;  // the picture, drawn over everything while isShow
  // Shown on the picture while the platform waits for the player's first touch (a browser page
  // makes no sound before it); the splash moves on with that touch.
  Ref<GameObject> tapPrompt;
  bool isShow = false;
  float alpha = 0;
  std::string nextScene = "Menu";

  void start() override;
  void lateUpdate() override;

 private:
  Task Play();
};

}  // namespace tw
