#include "engine/platform/WebInput.h"

#include <array>
#include <utility>

namespace tw {

Key WebInput::keyFromCode(std::string_view code) {
  // Codes name the key's place, not its letter: WASD stays under the left hand on every layout.
  static constexpr std::array<std::pair<std::string_view, Key>, 12> kKeys{{
      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},
      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
      {"KeyA", Key::A},
      {"KeyD", Key::D},
      {"KeyW", Key::W},
      {"KeyS", Key::S},
      {"Space", Key::Space},
      {"Escape", Key::Escape},
      {"F3", Key::F3},
      {"F11", Key::F11},
  }};
  for (const auto& [name, key] : kKeys)
    if (name == code) return key;
  return Key::Unknown;
}

void WebInput::pointer(InputEvent::Type type, glm::vec2 position) {
  InputEvent e;
  e.type = type;
  e.position = position;
  pending_.push_back(e);
  lastPointer_ = position;
}

void WebInput::mouseDown(int button, glm::vec2 position) {
  touched_ = true;
  if (button != 0 || mouseDown_ || primaryTouch_ >= 0) return;
  mouseDown_ = true;
  pointer(InputEvent::Type::PointerDown, position);
}

void WebInput::mouseUp(int button, glm::vec2 position) {
  if (button != 0 || !mouseDown_) return;
  mouseDown_ = false;
  pointer(InputEvent::Type::PointerUp, position);
}

void WebInput::mouseMove(glm::vec2 position) {
  // A finger owns the pointer; the browser's mouse echo of it is not a second pointer.
  if (primaryTouch_ >= 0) return;
  pointer(InputEvent::Type::PointerMove, position);
}

const WebInput::Touch* WebInput::primaryIn(std::span<const Touch> changed) const {
  for (const Touch& t : changed)
    if (t.id == primaryTouch_) return &t;
  return nullptr;
}

void WebInput::touchStart(std::span<const Touch> changed) {
  if (changed.empty()) return;
  touched_ = true;
  if (primaryTouch_ >= 0 || mouseDown_) return;
  primaryTouch_ = changed.front().id;
  pointer(InputEvent::Type::PointerDown, changed.front().position);
}

void WebInput::touchMove(std::span<const Touch> changed) {
  if (primaryTouch_ < 0) return;
  if (const Touch* t = primaryIn(changed)) pointer(InputEvent::Type::PointerMove, t->position);
}

void WebInput::touchEnd(std::span<const Touch> changed) {
  if (primaryTouch_ < 0) return;
  if (const Touch* t = primaryIn(changed)) {
    primaryTouch_ = -1;
    pointer(InputEvent::Type::PointerUp, t->position);
  }
}

bool WebInput::key(std::string_view code, bool down, bool repeat) {
  touched_ = true;
  const Key k = keyFromCode(code);
  if (k == Key::Unknown) return false;
  if (!repeat)
    pending_.push_back(
        InputEvent{down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, k});
  return true;
}

void WebInput::back() {
  pending_.push_back(InputEvent{InputEvent::Type::Back, {}, Key::Unknown});
}

void WebInput::focusLost() {
  // A finger or button held when the page went away is never seen coming up: the pointer is
  // let go here, so the game does not wait for a lift that will not come.
  if (mouseDown_ || primaryTouch_ >= 0) {
    pointer(InputEvent::Type::PointerUp, lastPointer_);
    mouseDown_ = false;
    primaryTouch_ = -1;
  }
  pending_.push_back(InputEvent{InputEvent::Type::FocusLost, {}, Key::Unknown});
}

void WebInput::resize(glm::ivec2 size) {
  pending_.push_back(InputEvent{InputEvent::Type::Resize, glm::vec2(size), Key::Unknown});
}

void WebInput::take(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace tw
