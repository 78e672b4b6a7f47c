#include "engine/platform/SdlEventTranslator.h"

#include <SDL2/SDL.h>

namespace tw {

namespace {

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_w:
      return Key::W;
    case SDLK_s:
      return Key::S;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_F3:
      return Key::F3;
    case SDLK_F11:
      return Key::F11;
    default:
      return Key::Unknown;
  }
}

glm::vec2 fingerPosition(const SDL_TouchFingerEvent& f, glm::ivec2 window) {
  return {f.x * static_cast<float>(window.x), f.y * static_cast<float>(window.y)};
}

}  // namespace

void SdlEventTranslator::pointer(InputEvent::Type type, glm::vec2 position,
                                 std::vector<InputEvent>& out) {
  InputEvent e;
  e.type = type;
  e.position = position;
  out.push_back(e);
}

SdlEventTranslator::Result SdlEventTranslator::translate(const SDL_Event& ev, glm::ivec2 window,
                                                         std::vector<InputEvent>& out) {
  Result r;
  using T = InputEvent::Type;
  switch (ev.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      r.quit = true;
      break;

    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      if (primaryFinger_ >= 0) break;  // a finger already owns the pointer
      mouseDown_ = true;
      pointer(T::PointerDown, {ev.button.x, ev.button.y}, out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      if (!mouseDown_) break;
      mouseDown_ = false;
      pointer(T::PointerUp, {ev.button.x, ev.button.y}, out);
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_ >= 0) break;
      pointer(T::PointerMove, {ev.motion.x, ev.motion.y}, out);
      break;

    case SDL_FINGERDOWN:
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID || primaryFinger_ >= 0 || mouseDown_) break;
      primaryFinger_ = ev.tfinger.fingerId;
      pointer(T::PointerDown, fingerPosition(ev.tfinger, window), out);
      break;
    case SDL_FINGERMOTION:
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID || ev.tfinger.fingerId != primaryFinger_) break;
      pointer(T::PointerMove, fingerPosition(ev.tfinger, window), out);
      break;
    case SDL_FINGERUP:
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID || ev.tfinger.fingerId != primaryFinger_) break;
      primaryFinger_ = -1;
      pointer(T::PointerUp, fingerPosition(ev.tfinger, window), out);
      break;

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (ev.key.keysym.sym == SDLK_AC_BACK) {
        if (ev.type == SDL_KEYUP) out.push_back(InputEvent{T::Back, {}, Key::Unknown});
        break;
      }
      const Key key = keyOf(ev.key.keysym.sym);
      if (key == Key::Unknown || ev.key.repeat) break;
      if (key == Key::F11 && ev.type == SDL_KEYDOWN) r.toggleFullscreen = true;
      out.push_back(InputEvent{ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, {}, key});
      break;
    }

    case SDL_APP_WILLENTERBACKGROUND:
      out.push_back(InputEvent{T::FocusLost, {}, Key::Unknown});
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.push_back(InputEvent{T::FocusLost, {}, Key::Unknown});
      } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        out.push_back(
            InputEvent{T::Resize,
                       {static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2)},
                       Key::Unknown});
      }
      break;
    default:
      break;
  }
  return r;
}

}  // namespace tw
