/*
 * Feeds hand-built SDL events to the translator and checks the game events it appends and the
 * result it returns. Input for the game goes into the output vector, while quit, fullscreen and
 * pad changes come back in the result. The translator remembers the active finger and what a pad
 * holds down, so the order of the feeds within a test matters. The last test replaces the
 * hand-built events with a virtual pad read through SDL's own queue.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/platform/SdlEventTranslator.h"

namespace tw {

namespace {

using T = InputEvent::Type;

// SDL_Event is a union, so motion and button events must fill different members. Writing the wrong
// one would put the coordinates where the translator does not read them for that type.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels, so the
// translator has to scale them by the window size.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.touchId = touch;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event window(Uint8 event, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

}  // namespace

class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  // The translator keeps its state from one call to the next, but the returned vector holds just
  // this call's events. last is overwritten by each event, so afterwards it describes the final
  // one in the list.
  std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) last = translator.translate(e, {540, 960}, out);
    return out;
  }
  SdlEventTranslator translator;
  SdlEventTranslator::Result last;
};

TEST_F(SdlEventTranslatorTest, TheLeftButtonIsThePrimaryPointerInWindowPixels) {
  // Four events go in and three come out: the right button pressed in the middle of the drag adds
  // nothing and does not disturb it.
  const auto out =
      feed({mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEMOTION, 30, 40),
            mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, 50, 60)});
  std::string seen;
  for (const InputEvent& e : out)
    seen += std::to_string(int(e.type)) + ":" + std::to_string(int(e.key)) + " ";
  ASSERT_EQ(out.size(), 3u) << seen;
  EXPECT_EQ(out[0].type, T::PointerDown);
  EXPECT_EQ(out[0].position, glm::vec2(10, 20));
  EXPECT_EQ(out[1].type, T::PointerMove);
  EXPECT_EQ(out[2].type, T::PointerUp);
  EXPECT_EQ(out[2].position, glm::vec2(50, 60));
}

TEST_F(SdlEventTranslatorTest, TheFirstFingerIsThePrimaryPointerAndEchoesAreDropped) {
  // Finger 7 lands first and becomes the pointer: 0.5 * 540 = 270 and 0.25 * 960 = 240. The mouse
  // echo, everything from finger 8 and the touch made from a mouse are dropped, so eight events
  // leave three. Without the echo check, one tap would press twice.
  const auto out = feed({
      finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
      mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // echo
      finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),                                     // second finger
      finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
      finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 0.5f, 0.75f),
      finger(SDL_FINGERDOWN, 9, 0.0f, 0.0f, SDL_MOUSE_TOUCHID),  // mouse echoed as touch
  });
  std::string seen;
  for (const InputEvent& e : out)
    seen += std::to_string(int(e.type)) + ":" + std::to_string(int(e.key)) + " ";
  ASSERT_EQ(out.size(), 3u) << seen;
  EXPECT_EQ(out[0].type, T::PointerDown);
  EXPECT_EQ(out[0].position, glm::vec2(270, 240));
  EXPECT_EQ(out[1].type, T::PointerMove);
  EXPECT_EQ(out[1].position, glm::vec2(270, 480));
  EXPECT_EQ(out[2].type, T::PointerUp);
  EXPECT_EQ(out[2].position, glm::vec2(270, 720));
  // After the first finger lifts, a new one becomes the pointer.
  EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)}).size(), 1u);
}

TEST_F(SdlEventTranslatorTest, KeysMapToTheGamesKeysOnceEach) {
  const struct {
    SDL_Keycode code;
    Key key;
  } keys[] = {{SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
              {SDLK_DOWN, Key::Down},     {SDLK_a, Key::A},          {SDLK_d, Key::D},
              {SDLK_w, Key::W},           {SDLK_s, Key::S},          {SDLK_SPACE, Key::Space},
              {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
              {SDLK_f, Key::Fire},        {SDLK_q, Key::Power},      {SDLK_e, Key::Dolphin},
              {SDLK_t, Key::Torch},       {SDLK_p, Key::Pause}};
  for (const auto& k : keys) {
    // The middle event is a held-key repeat, so three events must become one press and one
    // release.
    const auto out =
        feed({key(SDL_KEYDOWN, k.code), key(SDL_KEYDOWN, k.code, 1), key(SDL_KEYUP, k.code)});
    ASSERT_EQ(out.size(), 2u) << "held-key repeats are not new presses";
    EXPECT_EQ(out[0].type, T::KeyDown);
    EXPECT_EQ(out[0].key, k.key);
    EXPECT_EQ(out[1].type, T::KeyUp);
    EXPECT_FALSE(last.toggleFullscreen);
  }
  // A key without a mapping gives no event at all, rather than one with an unknown key.
  EXPECT_TRUE(feed({key(SDL_KEYDOWN, SDLK_z)}).empty());
  feed({key(SDL_KEYDOWN, SDLK_F11)});
  // Fullscreen is asked for through the result, since it concerns the window and not the game.
  EXPECT_TRUE(last.toggleFullscreen);
}

TEST_F(SdlEventTranslatorTest, SystemEventsBecomeBackFocusResizeAndQuit) {
  auto out = feed({key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK)});
  // Press and release of the system back key together make one Back, with no KeyDown or KeyUp
  // beside it.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, T::Back);

  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  out = feed(
      {window(SDL_WINDOWEVENT_FOCUS_LOST), bg, window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 1000)});
  std::string seen;
  for (const InputEvent& e : out)
    seen += std::to_string(int(e.type)) + ":" + std::to_string(int(e.key)) + " ";
  // Losing focus and going to the background each report FocusLost. They are not merged, so
  // whoever handles the event must accept it twice in a row.
  ASSERT_EQ(out.size(), 3u) << seen;
  EXPECT_EQ(out[0].type, T::FocusLost);
  EXPECT_EQ(out[1].type, T::FocusLost);
  EXPECT_EQ(out[2].type, T::Resize);
  // The new size comes from the event itself, not from the 540 by 960 that feed() passes in.
  EXPECT_EQ(out[2].position, glm::vec2(600, 1000));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Quit leaves the event list empty and shows only in the result.
  EXPECT_TRUE(feed({quit}).empty());
  EXPECT_TRUE(last.quit);
}

}  // namespace tw

namespace tw {
namespace {

// The default pad id, 7, is shared with padAxis, and the removal event further down names the same
// id so that it finds what this pad holds.
SDL_Event padButton(Uint32 type, Uint8 button, SDL_JoystickID pad = 7) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  return e;
}

SDL_Event padAxis(Uint8 axis, Sint16 value, SDL_JoystickID pad = 7) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

class PadTranslation : public ::testing::Test {
 protected:
  std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) last = translator.translate(e, {540, 960}, out);
    return out;
  }
  // Reduces events to type and key so that whole sequences can be compared at once, without their
  // positions.
  static std::vector<std::pair<T, Key>> kinds(const std::vector<InputEvent>& events) {
    std::vector<std::pair<T, Key>> out;
    for (const InputEvent& e : events) out.emplace_back(e.type, e.key);
    return out;
  }
  SdlEventTranslator translator;
  SdlEventTranslator::Result last;
};

TEST_F(PadTranslation, ButtonsBecomeTheGamesKeysAndBIsTheBackKey) {
  const struct {
    Uint8 button;
    Key key;
  } map[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
             {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
             {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
             {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
             {SDL_CONTROLLER_BUTTON_A, Key::Enter},
             {SDL_CONTROLLER_BUTTON_X, Key::Torch},
             {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Fire},
             {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Power},
             {SDL_CONTROLLER_BUTTON_START, Key::Pause}};
  for (const auto& m : map) {
    EXPECT_EQ(kinds(feed({padButton(SDL_CONTROLLERBUTTONDOWN, m.button),
                          padButton(SDL_CONTROLLERBUTTONUP, m.button)})),
              (std::vector<std::pair<T, Key>>{{T::KeyDown, m.key}, {T::KeyUp, m.key}}))
        << int(m.button);
  }
  // B gives no KeyDown on the press and a single Back on the release.
  EXPECT_EQ(kinds(feed({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
                        padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B)})),
            (std::vector<std::pair<T, Key>>{{T::Back, Key::Unknown}}))
      << "back on release, as the phone's back key";
  EXPECT_TRUE(feed({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)}).empty());
}

TEST_F(PadTranslation, TheStickPressesAnArrowPastItsEdgeAndReleasesItBackInside) {
  using P = std::vector<std::pair<T, Key>>;
  EXPECT_TRUE(feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, -12000)}).empty()) << "a lean, not a push";
  // Pressing and releasing use different limits. -12000 was too little to press and -20000 does
  // it, yet the return to -10000 does not release, and only 0 does in the next check. With a
  // single limit, a stick trembling around it would send a stream of presses and releases.
  EXPECT_EQ(kinds(feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, -20000),
                        padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000),
                        padAxis(SDL_CONTROLLER_AXIS_LEFTX, -10000)})),
            (P{{T::KeyDown, Key::Left}}))
      << "held while it stays out past the release line: no chatter";
  EXPECT_EQ(kinds(feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)})), (P{{T::KeyUp, Key::Left}}));
  // Straight across from left to right in one report: left lets go, right goes down.
  feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000)});
  // One report yields two events, and the release must come first, or the game would see left and
  // right held together for a moment.
  EXPECT_EQ(kinds(feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)})),
            (P{{T::KeyUp, Key::Left}, {T::KeyDown, Key::Right}}));
  // SDL's stick y grows downwards; up on the stick is a jump.
  EXPECT_EQ(kinds(feed({padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)})), (P{{T::KeyDown, Key::Up}}));
  // A trigger is an axis in SDL but acts as a key here: pulled fully, it sends one KeyDown.
  EXPECT_EQ(kinds(feed({padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)})),
            (P{{T::KeyDown, Key::Dolphin}}));
  // Pulled out mid-push: everything it held lets go, so no arrow stays down forever.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 7;
  // The checks above left the stick right and up and the trigger pulled. A removed pad sends no
  // more reports, so the removal itself has to produce these three releases.
  const auto out = kinds(feed({removed}));
  EXPECT_EQ(last.padRemoved, 7);
  EXPECT_EQ(out, (P{{T::KeyUp, Key::Right}, {T::KeyUp, Key::Up}, {T::KeyUp, Key::Dolphin}}));
  // The held state was cleared with the removal, so a late report at rest must not release Right a
  // second time.
  EXPECT_TRUE(kinds(feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)})).empty());
}

// The real path: a virtual pad attached to SDL, its events read through SDL's queue.
TEST(PadThroughSdl, AVirtualPadPluggedInPressesAndUnplugsThroughTheTranslator) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    GTEST_SKIP() << "no game controller subsystem here: " << SDL_GetError();
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SdlEventTranslator translator;
  std::vector<InputEvent> out;
  // -1 means that nothing has been reported yet, since valid device indexes and instance ids start
  // at 0.
  int added = -1, removed = -1;
  // Setting a virtual button or axis does not queue an event by itself. The update makes SDL read
  // the pad's state, and the loop then drains the queue, so each change below needs a pump()
  // before the next one, or a press and its release could be lost as one unchanged state.
  auto pump = [&] {
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      const auto r = translator.translate(e, {540, 960}, out);
      if (r.padAdded >= 0) added = r.padAdded;
      if (r.padRemoved >= 0) removed = r.padRemoved;
    }
  };
  pump();
  ASSERT_EQ(added, device) << "hot-plug: the pad announces itself";
  // padAdded is a device index, which is what opening takes, while padRemoved is an instance id.
  // The id is therefore fetched here, while the pad is open, for the comparison at the end. SDL
  // delivers button and axis events only for an opened controller.
  SDL_GameController* pad = SDL_GameControllerOpen(added);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  SDL_Joystick* joy = SDL_GameControllerGetJoystick(pad);
  const SDL_JoystickID id = SDL_JoystickInstanceID(joy);
  // A virtual axis starts in the middle of its range, which for a trigger is half pressed;
  // a real trigger rests at the bottom of it.
  for (int axis : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
    SDL_JoystickSetVirtualAxis(joy, axis, -32768);
  pump();
  // Moving the triggers to rest may have produced events of its own, so they are thrown away
  // before the presses that are counted.
  out.clear();
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  pump();
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
  pump();
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump();
  std::string seen;
  for (const InputEvent& e : out)
    seen += std::to_string(int(e.type)) + ":" + std::to_string(int(e.key)) + " ";
  // The A button gives a press and a release, and the stick pushed fully right gives one press
  // that is never let go here.
  ASSERT_EQ(out.size(), 3u) << seen;
  EXPECT_EQ(out[0].type, T::KeyDown);
  EXPECT_EQ(out[0].key, Key::Enter);
  EXPECT_EQ(out[1].type, T::KeyUp);
  EXPECT_EQ(out[2].key, Key::Right);
  SDL_GameControllerClose(pad);
  SDL_JoystickDetachVirtual(device);
  // The pad is closed before it is detached, and the removal must still reach the translator
  // through the queue.
  pump();
  EXPECT_EQ(removed, id);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace tw
