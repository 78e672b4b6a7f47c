#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/platform/SdlEventTranslator.h"

namespace tw {

namespace {

using T = InputEvent::Type;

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
  std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) last = translator.translate(e, {540, 960}, out);
    return out;
  }
  SdlEventTranslator translator;
  SdlEventTranslator::Result last;
};

TEST_F(SdlEventTranslatorTest, TheLeftButtonIsThePrimaryPointerInWindowPixels) {
  const auto out =
      feed({mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEMOTION, 30, 40),
            mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, 50, 60)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, T::PointerDown);
  EXPECT_EQ(out[0].position, glm::vec2(10, 20));
  EXPECT_EQ(out[1].type, T::PointerMove);
  EXPECT_EQ(out[2].type, T::PointerUp);
  EXPECT_EQ(out[2].position, glm::vec2(50, 60));
}

TEST_F(SdlEventTranslatorTest, TheFirstFingerIsThePrimaryPointerAndEchoesAreDropped) {
  const auto out = feed({
      finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
      mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // echo
      finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),                                     // second finger
      finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
      finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 0.5f, 0.75f),
      finger(SDL_FINGERDOWN, 9, 0.0f, 0.0f, SDL_MOUSE_TOUCHID),  // mouse echoed as touch
  });
  ASSERT_EQ(out.size(), 3u);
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
  } keys[] = {{SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
              {SDLK_DOWN, Key::Down},    {SDLK_a, Key::A},         {SDLK_d, Key::D},
              {SDLK_w, Key::W},          {SDLK_s, Key::S},         {SDLK_SPACE, Key::Space},
              {SDLK_ESCAPE, Key::Escape}};
  for (const auto& k : keys) {
    const auto out =
        feed({key(SDL_KEYDOWN, k.code), key(SDL_KEYDOWN, k.code, 1), key(SDL_KEYUP, k.code)});
    ASSERT_EQ(out.size(), 2u) << "held-key repeats are not new presses";
    EXPECT_EQ(out[0].type, T::KeyDown);
    EXPECT_EQ(out[0].key, k.key);
    EXPECT_EQ(out[1].type, T::KeyUp);
    EXPECT_FALSE(last.toggleFullscreen);
  }
  EXPECT_TRUE(feed({key(SDL_KEYDOWN, SDLK_q)}).empty());
  feed({key(SDL_KEYDOWN, SDLK_F11)});
  EXPECT_TRUE(last.toggleFullscreen);
}

TEST_F(SdlEventTranslatorTest, SystemEventsBecomeBackFocusResizeAndQuit) {
  auto out = feed({key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, T::Back);

  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  out = feed(
      {window(SDL_WINDOWEVENT_FOCUS_LOST), bg, window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 1000)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, T::FocusLost);
  EXPECT_EQ(out[1].type, T::FocusLost);
  EXPECT_EQ(out[2].type, T::Resize);
  EXPECT_EQ(out[2].position, glm::vec2(600, 1000));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(feed({quit}).empty());
  EXPECT_TRUE(last.quit);
}

}  // namespace tw
