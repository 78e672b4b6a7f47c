#pragma once
// Button wiring for the screen templates: the handler reaches the screen through a weak
// reference, so a click that lands after the screen is gone does nothing.
#include <string>

#include "engine/ui/Button.h"

namespace tw::content::ui {

template <class T>
void onClick(Button& b, Ref<T> screen, void (T::*handler)(const std::string&)) {
  b.addClickHandler([screen, handler](Button& clicked) {
    if (T* s = screen.get()) (s->*handler)(clicked.name());
  });
}

template <class T>
void onClick(Button& b, Ref<T> screen, void (T::*handler)()) {
  b.addClickHandler([screen, handler](Button&) {
    if (T* s = screen.get()) (s->*handler)();
  });
}

}  // namespace tw::content::ui
