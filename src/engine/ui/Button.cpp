#include "engine/ui/Button.h"

namespace tw {

void Button::click() {
  if (!isInteractable()) return;
  // A handler may add handlers or destroy the screen; the press finishes with the list it had.
  const std::vector<ClickHandler> handlers = onClick;
  Ref<Component> self(this);
  for (const ClickHandler& h : handlers) {
    if (!self) return;
    if (h) h(*this);
  }
}

}  // namespace tw
