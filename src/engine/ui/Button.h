#pragma once
// A push button. A click is a press and a release on the same button while it is interactable.
// One handler often serves many buttons: every handler receives the button, and tells buttons
// apart by their object name (button.name()).
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace tw {

class Button : public Behaviour<Button, Selectable> {
 public:
  using ClickHandler = std::function<void(Button&)>;
  std::vector<ClickHandler> onClick;

  void addClickHandler(ClickHandler handler) { onClick.push_back(std::move(handler)); }
  // Runs the handlers, in the order they were added, if the button is interactable.
  void click() override;
};

}  // namespace tw
