/*
 * Feeds WebInput the keyboard, mouse, touch and page calls a browser makes and checks the
 * InputEvents it queues. The usual pattern is to drain the queue through take and compare the
 * event types in order, then positions where they matter. Mouse and touch share one pointer:
 * whoever presses first holds it until its own release, and the tests interleave the two to check
 * that. The key calls also return whether the game claims the key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/WebInput.h"

namespace tw {
namespace {

using T = InputEvent::Type;
using Touch = WebInput::Touch;

// Takes the queued events out of `in`, which leaves its queue empty, so each call sees only what
// was queued since the one before.
std::vector<InputEvent> take(WebInput& in) {
  std::vector<InputEvent> out;
  in.take(out);
  return out;
}

std::vector<T> types(const std::vector<InputEvent>& events) {
  std::vector<T> out;
  for (const InputEvent& e : events) out.push_back(e.type);
  return out;
}

TEST(WebInputTest, KeysByTheirPlaceOnTheKeyboard) {
  const struct {
    const char* code;
    Key key;
  } cases[] = {
      {"ArrowUp", Key::Up},        {"KeyA", Key::A},    {"Space", Key::Space},
      {"Escape", Key::Escape},     {"F11", Key::F11},   {"KeyQ", Key::Unknown},
      {"", Key::Unknown},          {"a", Key::Unknown},  // a key's letter, not its place
      {"arrowleft", Key::Unknown},
  };

  for (const auto& c : cases) {
    WebInput in;
    // The return value and the queue must agree: a known code returns true and gives one KeyDown,
    // an unknown one returns false and queues nothing.
    EXPECT_EQ(in.key(c.code, true, false), c.key != Key::Unknown) << c.code;
    const std::vector<InputEvent> events = take(in);
    if (c.key == Key::Unknown) {
      EXPECT_TRUE(events.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(events.size(), 1u) << c.code;
    EXPECT_EQ(events[0].type, T::KeyDown);
    EXPECT_EQ(events[0].key, c.key);
  }
}

TEST(WebInputTest, AHeldKeyRepeatsNothingButStaysTheGames) {
  WebInput in;
  EXPECT_TRUE(in.key("ArrowLeft", true, false));
  EXPECT_TRUE(in.key("ArrowLeft", true, true));  // the page must not scroll on the repeats
  EXPECT_TRUE(in.key("ArrowLeft", false, false));
  EXPECT_EQ(types(take(in)), (std::vector<T>{T::KeyDown, T::KeyUp}));
}

TEST(WebInputTest, TheFirstFingerOwnsThePointerUntilItLifts) {
  WebInput in;
  const Touch first{7, {10, 20}};
  const Touch second{9, {300, 400}};
  in.touchStart({&first, 1});
  in.touchStart({&second, 1});  // a second finger is no second pointer
  const Touch secondMoved{9, {310, 410}};
  in.touchMove({&secondMoved, 1});
  in.mouseMove({500, 500});  // the browser's mouse echo of a touch
  in.mouseDown(0, {500, 500});
  const Touch firstMoved{7, {60, 20}};
  in.touchMove({&firstMoved, 1});
  // Lifting finger 9 must not release the pointer that finger 7 holds; otherwise PointerUp would
  // come one step early, at (300, 400).
  in.touchEnd({&second, 1});
  in.touchEnd({&firstMoved, 1});
  const std::vector<InputEvent> events = take(in);
  ASSERT_EQ(types(events), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
  EXPECT_EQ(events[0].position, glm::vec2(10, 20));
  EXPECT_EQ(events[1].position, glm::vec2(60, 20));
  EXPECT_EQ(events[2].position, glm::vec2(60, 20));

  // Free again: the next finger takes it.
  in.touchStart({&second, 1});
  // Finger 9 was ignored while 7 held the pointer, and that must not count against it now.
  EXPECT_EQ(types(take(in)), (std::vector<T>{T::PointerDown}));
}

TEST(WebInputTest, OnlyTheMainMouseButtonPresses) {
  WebInput in;
  in.mouseUp(0, {1, 1});    // a release whose press was not on the canvas
  in.mouseDown(2, {1, 1});  // the right button
  in.mouseDown(0, {5, 6});
  in.mouseDown(0, {5, 6});  // no second press while held
  in.mouseMove({8, 6});
  const Touch finger{1, {0, 0}};
  in.touchStart({&finger, 1});  // the mouse holds the pointer
  // Only a release of button 0 ends the press, so the PointerUp carries (9, 6) from the next call
  // and not (8, 6).
  in.mouseUp(2, {8, 6});
  in.mouseUp(0, {9, 6});
  const std::vector<InputEvent> events = take(in);
  ASSERT_EQ(types(events), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
  EXPECT_EQ(events[2].position, glm::vec2(9, 6));
}

TEST(WebInputTest, AHiddenPageLetsGoOfAHeldPointerAndLosesFocus) {
  WebInput in;
  const Touch finger{3, {40, 50}};
  in.touchStart({&finger, 1});
  in.focusLost();
  const Touch lifted{3, {40, 90}};
  in.touchEnd({&lifted, 1});  // the lift the game already had
  const std::vector<InputEvent> events = take(in);
  ASSERT_EQ(types(events), (std::vector<T>{T::PointerDown, T::PointerUp, T::FocusLost}));
  // The release is made up from the last known position, (40, 50); the finger's later lift at (40,
  // 90) adds no event.
  EXPECT_EQ(events[1].position, glm::vec2(40, 50));

  in.focusLost();  // nothing held: focus only
  EXPECT_EQ(types(take(in)), (std::vector<T>{T::FocusLost}));
}

TEST(WebInputTest, SoundWaitsForThePlayersFirstPressTouchOrKey) {
  const struct {
    const char* name;
    void (*act)(WebInput&);
  } cases[] = {
      {"mouse",
       [](WebInput& in) {
         in.mouseDown(0, {0, 0});
       }},
      {"right button",
       [](WebInput& in) {
         in.mouseDown(2, {0, 0});
       }},
      {"touch",
       [](WebInput& in) {
         const Touch t{1, {0, 0}};
         in.touchStart({&t, 1});
       }},
      {"any key", [](WebInput& in) { in.key("KeyQ", true, false); }},
  };
  for (const auto& c : cases) {
    WebInput in;
    in.mouseMove({3, 3});
    in.back();
    in.resize({100, 200});
    // Moving the mouse, going back and resizing are not the player's press, so touched has to stay
    // false until act runs.
    EXPECT_FALSE(in.touched()) << c.name;
    c.act(in);
    EXPECT_TRUE(in.touched()) << c.name;
  }
}

TEST(WebInputTest, BackAndResizeReachTheGame) {
  WebInput in;
  in.back();
  in.resize({412, 915});
  const std::vector<InputEvent> events = take(in);
  ASSERT_EQ(types(events), (std::vector<T>{T::Back, T::Resize}));
  EXPECT_EQ(events[1].position, glm::vec2(412, 915));
  EXPECT_TRUE(take(in).empty());
}

}  // namespace
}  // namespace tw
