/*
 * Each SDL event is turned into zero or more InputEvents appended to out, while the returned
 * Result carries what the caller has to act on: quitting, switching fullscreen, a pad that came or
 * went. Mouse and touch share one pointer, and whichever pressed first owns it until it is
 * released. Sticks and triggers are turned into key presses, with the halves now held remembered
 * per pad and axis. Because of this state, events must be passed in the order SDL delivers them.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <SDL2/SDL.h>

namespace tw {

namespace {

// Matches the keycode, not the physical position, so the letters follow the player's keyboard
// layout. Keys not listed give Unknown, which translate drops.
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
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_f:
      return Key::Fire;
    case SDLK_q:
      return Key::Power;
    case SDLK_e:
      return Key::Dolphin;
    case SDLK_t:
      return Key::Torch;
    case SDLK_p:
      return Key::Pause;
    default:
      return Key::Unknown;
  }
}

// What a pad button does; B is the back key and handled apart.
Key padKeyOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Enter;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::Torch;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::Fire;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Key::Power;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::Pause;
    default:
      return Key::Unknown;
  }
}

// SDL reports a finger as fractions of the window, so they are scaled to the units the mouse uses:
// (0.5, 0.25) in a 540x960 window becomes (270, 240).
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

// A stick held past kAxisPress is a held arrow until it comes back inside kAxisRelease; the gap
// keeps a stick resting near the edge from chattering presses. Each half of an axis is a key.
void SdlEventTranslator::axis(int32_t pad, uint8_t axis, int16_t value,
                              std::vector<InputEvent>& out) {
  struct Half {
    Key key;
    int sign;
  };
  Half halves[2];
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      halves[0] = {Key::Left, -1};
      halves[1] = {Key::Right, 1};
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
      halves[0] = {Key::Up, -1};
      halves[1] = {Key::Down, 1};
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      // A trigger rests at 0 and only goes up, so it has one half; the loop below skips the
      // Unknown one.
      halves[0] = {Key::Dolphin, 1};
      halves[1] = {Key::Unknown, 0};
      break;
    default:
      return;
  }
  // Checked before indexing, since kAxes is the bound of the per-pad array.
  if (axis >= kAxes) return;
  // Bit 0 is the first half and bit 1 the second. A set bit means its KeyDown was sent and its
  // KeyUp is still owed.
  uint8_t& held = padAxes_[pad][axis];
  for (int h = 0; h < 2; ++h) {
    const Half& half = halves[h];
    if (half.key == Key::Unknown) continue;
    // The sign turns each half's own direction positive: a stick at -20000 gives 20000 for Left
    // and -20000 for Right. The product is an int, so negating -32768 does not overflow.
    const int along = half.sign * value;
    const auto bit = static_cast<uint8_t>(1u << h);
    // A value between the two thresholds matches neither branch and leaves the key as it was.
    if (!(held & bit) && along >= kAxisPress) {
      held |= bit;
      out.push_back(InputEvent{InputEvent::Type::KeyDown, {}, half.key});
    } else if ((held & bit) && along < kAxisRelease) {
      held &= static_cast<uint8_t>(~bit);
      out.push_back(InputEvent{InputEvent::Type::KeyUp, {}, half.key});
    }
  }
}

// A pad pulled out mid-press lets go of what it held, or the arrow would stay down.
void SdlEventTranslator::releasePad(int32_t pad, std::vector<InputEvent>& out) {
  const auto it = padAxes_.find(pad);
  if (it == padAxes_.end()) return;
  for (uint8_t a = 0; a < kAxes; ++a)
    if (it->second[a] != 0) axis(pad, a, 0, out);  // a centred stick releases both halves
  // Erased only after the loop, because axis() looks the pad up again and would put the entry
  // back.
  padAxes_.erase(pad);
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
      // SDL can also send a touch as mouse events and a mouse as touch events. Both kinds of copy
      // are dropped here and in the finger cases, or one tap would press twice.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      if (primaryFinger_ >= 0) break;  // a finger already owns the pointer
      mouseDown_ = true;
      pointer(T::PointerDown, {ev.button.x, ev.button.y}, out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      // The press may have been ignored while a finger owned the pointer; its release is then
      // dropped too, so no PointerUp comes without a PointerDown.
      if (!mouseDown_) break;
      mouseDown_ = false;
      pointer(T::PointerUp, {ev.button.x, ev.button.y}, out);
      break;
    case SDL_MOUSEMOTION:
      // No button is needed, so a hovering mouse reports its moves as well.
      if (ev.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_ >= 0) break;
      pointer(T::PointerMove, {ev.motion.x, ev.motion.y}, out);
      break;

    case SDL_FINGERDOWN:
      // Only the first finger counts, and it is ignored while the mouse button is held.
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
      // A second finger already resting on the screen does not take over; the pointer waits for a
      // new press.
      primaryFinger_ = -1;
      pointer(T::PointerUp, fingerPosition(ev.tfinger, window), out);
      break;

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (ev.key.keysym.sym == SDLK_AC_BACK) {
        // Sent on release, so holding the key down, with its repeats, still gives a single Back.
        if (ev.type == SDL_KEYUP) out.push_back(InputEvent{T::Back, {}, Key::Unknown});
        break;
      }
      const Key key = keyOf(ev.key.keysym.sym);
      // Repeats are dropped, so a held key gives one KeyDown and, when let go, one KeyUp.
      if (key == Key::Unknown || ev.key.repeat) break;
      // F11 raises the flag and is still passed on as an ordinary key below.
      if (key == Key::F11 && ev.type == SDL_KEYDOWN) r.toggleFullscreen = true;
      out.push_back(InputEvent{ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, {}, key});
      break;
    }

    case SDL_CONTROLLERDEVICEADDED:
      // SDL gives a device index here, but an instance id on removal and in button and axis
      // events, so padAdded and padRemoved can't be compared with each other.
      r.padAdded = ev.cdevice.which;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      r.padRemoved = ev.cdevice.which;
      releasePad(ev.cdevice.which, out);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      if (ev.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        // Like the back key, B acts on release and sends no KeyDown or KeyUp.
        if (!down) out.push_back(InputEvent{T::Back, {}, Key::Unknown});
        break;
      }
      const Key key = padKeyOf(ev.cbutton.button);
      if (key != Key::Unknown) out.push_back(InputEvent{down ? T::KeyDown : T::KeyUp, {}, key});
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      axis(ev.caxis.which, ev.caxis.axis, ev.caxis.value, out);
      break;

    case SDL_APP_WILLENTERBACKGROUND:
      // An app sent to the background gets the same event as a window losing focus, so the game
      // has one case to handle.
      out.push_back(InputEvent{T::FocusLost, {}, Key::Unknown});
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.push_back(InputEvent{T::FocusLost, {}, Key::Unknown});
      } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // SDL puts the new width and height in data1 and data2; they travel in the event's
        // position field, so 540x960 arrives as (540, 960).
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
