#pragma once
// Connects the UI system to the platform's input: the UI reads the primary pointer from Input
// each frame, and Input asks the UI whether a press landed on an interactable control ("a UI
// element is selected", which keeps a tap on a HUD button from also steering the boat). The UI
// also takes each frame's keys, and whether they navigate, from Input.
// Call once after adding both systems, Input first, so its frame start runs before the UI's.
// Kept apart from UiSystem so the toolkit builds and tests without the input implementation.
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace tw {

struct UiInputBridge {
  static void connect(World& world) {
    Input* input = Input::find(world);
    UiSystem* ui = UiSystem::find(world);
    if (!input || !ui) return;
    ui->setPointerSource([input] {
      return UiPointerSample{input->pointerDown(), input->pointerHeld(), input->pointerUp(),
                             input->pointerPosition(), input->screenSize()};
    });
    ui->setKeySource([input] { return UiKeySample{input->keysPressed(), !input->keysSteer()}; });
    input->setUiHitTest([ui, &world](glm::vec2 p) { return ui->isOverControl(world, p); });
  }
};

}  // namespace tw
