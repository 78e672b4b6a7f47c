#pragma once
// What buttons, sliders and toggles share: the interactable flag, the colour tint of a target
// graphic for the normal, pressed and disabled states, the press the UI system reports, and
// what the keyboard and pad focus need to know.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

namespace tw {

class Graphic;

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // null: the graphic on the control's own object
  glm::vec4 normalColor{1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Whether the keyboard and pad focus can land here (a catch-all backdrop is not a control).
  bool focusable = true;
  // A key that clicks this control whenever it could be clicked by a finger (pause, fire).
  Key shortcut = Key::Unknown;

  const std::string& name() const;
  // Its own flag, enabled and active, and no CanvasGroup above it switching controls off.
  bool isInteractable() const;
  // The CanvasGroups above (and on) it allow interaction.
  bool groupsAllowInteraction() const;
  bool isPressed() const { return pressed_; }
  Graphic* graphic() const;
  // The tint for the current state, given what the groups allow.
  glm::vec4 stateColor(bool groupsAllow) const;

  // Called by the UI system. Points are canvas units.
  virtual void pointerDown(glm::vec2 canvasPoint);
  virtual void pointerUp();
  // A completed press: down and up on this same control.
  virtual void click() {}

  void onDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace tw
