/*
 * Keeps an on/off value and its check mark in step, and tells the handlers only when the value
 * really changes.
 */
#include "engine/ui/Toggle.h"

namespace tw {

void Toggle::refresh() {
  if (Graphic* g = checkmark.get()) g->setEnabled(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  refresh();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  // Looping over a copy lets a handler change the list.
  const auto handlers = onValueChanged;
  for (const auto& h : handlers)
    if (h) h(*this);
}

void Toggle::click() {
  if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace tw
