/*
 * Feeds raw window events into Input, runs World frames and checks the pointer state, key list,
 * back and focus flags that come out. Input turns mouse events and steering keys into one pointer
 * stream, and a SwipeReader records the swipes found in it. The order matters: events are pushed
 * first, world.frame takes them in, and only then does the reader look. A second fixture adds a
 * camera and two colliders in line to check which object, or UI control, receives a press.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace tw::test {
namespace {

using Swipes = std::vector<std::string>;

// Reads swipes the way the boat's controller does: the touch is tracked from its press, and a
// displacement counts when it is strictly greater than 20 pixels. It reads either while held
// and on release, or on release only; a lane swipe ends the tracked touch, a jump does not.
struct SwipeReader {
  bool whileHeld = true;
  bool tracking = false;
  bool jumping = false;
  bool slowing = false;
  glm::vec2 start{0};
  Swipes swipes;

  // The press frame only records the start, so a swipe needs a later frame. A press over the UI is
  // not tracked, and so its whole drag is ignored.
  void read(const Input& in) {
    const bool free = !in.uiSelected();
    if (in.pointerDown() && !tracking && free) {
      tracking = true;
      start = in.pointerPosition();
      return;
    }
    const bool now = in.pointerUp() || (whileHeld && in.pointerHeld());
    if (!now || !tracking || !free) return;
    if (in.pointerUp()) tracking = false;
    const glm::vec2 d = in.pointerPosition() - start;
    // Equal distances count as horizontal; (20, 21) is up and (21, 20) is right.
    if (std::abs(d.y) > std::abs(d.x)) {
      // The touch stays tracked after a vertical swipe, so the flag is what keeps later held
      // frames and the release from adding it again. Nothing in the reader resets it: a second
      // "up" needs a new SwipeReader.
      if (d.y > 20 && !jumping)
        swipes.push_back("up"), jumping = true;
      else if (d.y < -20 && !slowing)
        swipes.push_back("down"), slowing = true;
    } else if (d.x > 20) {
      swipes.push_back("right"), tracking = false;
    } else if (d.x < -20) {
      swipes.push_back("left"), tracking = false;
    }
  }
};

class InputTest : public ::testing::Test {
 protected:
  Catalog catalog;
  // Members are built in this order: World is constructed from the catalog, and addSystem takes
  // over each system, so the two references below depend on `world` staying alive.
  World world{catalog};
  Input& input = world.addSystem(std::make_unique<Input>());
  PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
  SwipeReader reader;

  // Positions are window pixels, top-left origin, on the default 540 x 960 screen.
  void pointer(InputEvent::Type type, float x, float y) {
    input.push({type, {x, y}, Key::Unknown});
  }
  void down(float x, float y) { pointer(InputEvent::Type::PointerDown, x, y); }
  void move(float x, float y) { pointer(InputEvent::Type::PointerMove, x, y); }
  void up(float x, float y) { pointer(InputEvent::Type::PointerUp, x, y); }
  void key(Key k) {
    input.push({InputEvent::Type::KeyDown, {0, 0}, k});
    input.push({InputEvent::Type::KeyUp, {0, 0}, k});
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      world.frame(1 / 60.0f, 1 / 60.0f);
      reader.read(input);
    }
  }
};

struct Drag {
  float dx, dy;  // screen pixels, y up
  Swipes expected;
};

class MouseSwipes : public InputTest,
                    public ::testing::WithParamInterface<std::tuple<Drag, bool>> {};

TEST_P(MouseSwipes, CountOnlyPastTwentyPixels) {
  const auto& [drag, whileHeld] = GetParam();
  reader.whileHeld = whileHeld;
  down(200, 500);
  frame();
  // Window y grows downwards, so a drag up the screen subtracts dy.
  move(200 + drag.dx, 500 - drag.dy);
  frame();
  up(200 + drag.dx, 500 - drag.dy);
  frame(3);
  EXPECT_EQ(reader.swipes, drag.expected);
}

// Eight drags run twice, once read on release only and once while held too: 20 pixels give
// nothing, 21 give a swipe.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, MouseSwipes,
    ::testing::Combine(::testing::Values(Drag{20, 0, {}}, Drag{21, 0, {"right"}},
                                         Drag{-21, 0, {"left"}}, Drag{0, 20, {}},
                                         Drag{0, 21, {"up"}}, Drag{0, -21, {"down"}},
                                         Drag{21, 20, {"right"}}, Drag{20, 21, {"up"}}),
                       ::testing::Bool()));

struct KeySwipe {
  Key key;
  std::string expected;
};

class KeySwipes : public InputTest,
                  public ::testing::WithParamInterface<std::tuple<KeySwipe, bool>> {};

TEST_P(KeySwipes, PlayThroughTheSameSwipeCode) {
  const auto& [k, whileHeld] = GetParam();
  reader.whileHeld = whileHeld;
  key(k.key);
  frame(8);
  EXPECT_EQ(reader.swipes, Swipes{k.expected});
  EXPECT_FALSE(input.pointerHeld());
}

INSTANTIATE_TEST_SUITE_P(
    AllKeys, KeySwipes,
    ::testing::Combine(::testing::Values(KeySwipe{Key::Right, "right"}, KeySwipe{Key::D, "right"},
                                         KeySwipe{Key::Left, "left"}, KeySwipe{Key::A, "left"},
                                         KeySwipe{Key::Up, "up"}, KeySwipe{Key::W, "up"},
                                         KeySwipe{Key::Space, "up"}, KeySwipe{Key::Down, "down"},
                                         KeySwipe{Key::S, "down"}, KeySwipe{Key::Enter, "up"}),
                       ::testing::Bool()));

TEST_F(InputTest, NavigatingKeysNeverSwipeButEveryPressIsListedForItsFrame) {
  bool steer = false;
  // The lambda captures `steer` by reference, so setting it later changes the answer without
  // another call.
  input.setKeysSteer([&] { return steer; });
  key(Key::Right);
  key(Key::Enter);
  frame();
  EXPECT_EQ(input.keysPressed(), (std::vector<Key>{Key::Right, Key::Enter}));
  EXPECT_FALSE(input.keysSteer());
  frame(8);
  EXPECT_TRUE(reader.swipes.empty()) << "the menus' arrows must not also press the screen";
  EXPECT_TRUE(input.keysPressed().empty()) << "a press belongs to its own frame";

  steer = true;  // the run goes live: the same keys steer again
  key(Key::Left);
  key(Key::Fire);  // an action key swipes never, but is listed for its shortcut
  frame();
  EXPECT_EQ(input.keysPressed(), (std::vector<Key>{Key::Left, Key::Fire}));
  frame(8);
  // Right and Enter from the start do not surface now: keys pressed while not steering are
  // dropped, not queued.
  EXPECT_EQ(reader.swipes, Swipes{"left"});
}

TEST_F(InputTest, AKeySwipePressesHoldsAndReleasesOverItsFrames) {
  key(Key::Right);
  std::vector<std::tuple<bool, bool, bool, glm::vec2>> seen;
  for (int i = 0; i < 5; ++i) {
    frame();
    seen.emplace_back(input.pointerDown(), input.pointerHeld(), input.pointerUp(),
                      input.pointerPosition());
  }
  using F = std::tuple<bool, bool, bool, glm::vec2>;
  // The press starts at the centre of the 540 x 960 screen and moves 40 pixels a frame, so the
  // second frame already passes the 20 pixel limit and the release comes at 270 + 120 = 390. After
  // that the position reads (0, 0), as no real pointer event was pushed.
  EXPECT_EQ(seen,
            (std::vector<F>{F{true, true, false, {270, 480}}, F{false, true, false, {310, 480}},
                            F{false, true, false, {350, 480}}, F{false, false, true, {390, 480}},
                            F{false, false, false, {0, 0}}}));
}

TEST_F(InputTest, EventsPushedTogetherAreSpreadOverFramesAndReadTheSame) {
  for (const bool whileHeld : {true, false}) {
    reader = SwipeReader{};
    reader.whileHeld = whileHeld;
    down(200, 500);
    move(215, 500);
    move(230, 500);
    up(230, 500);
    frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 460)) << "the press keeps its own frame";
    // Both moves and the release share the second frame, which leaves only the last position, x =
    // 230; window y 500 becomes 960 - 500 = 460.
    frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(230, 460));
    frame();
    EXPECT_EQ(reader.swipes, Swipes{"right"});
  }
}

TEST_F(InputTest, AKeySwipeWaitsForTheRealGestureAndNeverMixesWithIt) {
  down(300, 500);
  frame();
  // The key waits while the real touch is down: y goes on reading 460 from the mouse, where a key
  // swipe would be at 480.
  key(Key::Right);
  frame();
  move(270, 500);
  frame();
  EXPECT_EQ(input.pointerPosition(), glm::vec2(270, 460));
  up(270, 500);
  key(Key::Up);
  // One frame for the release and four for each of the two key swipes fit into twelve.
  frame(12);
  EXPECT_EQ(reader.swipes, (Swipes{"left", "right", "up"}));
}

TEST_F(InputTest, RealEventsDuringAKeySwipeWaitTheirTurn) {
  key(Key::Left);
  frame();
  // The mouse gesture arrives when the key swipe has shown only the first of its four frames. It
  // runs afterwards, and its 50 window pixels upwards read as "up".
  down(100, 100);
  move(100, 50);
  up(100, 50);
  frame(10);
  EXPECT_EQ(reader.swipes, (Swipes{"left", "up"}));
}

TEST_F(InputTest, HeldKeysRepeatingDoNotSwipeAgain) {
  // A held key repeats as KeyDown with no KeyUp in between, and only the first starts a swipe. Ten
  // frames are long enough for a second one to show.
  for (int i = 0; i < 3; ++i) input.push({InputEvent::Type::KeyDown, {0, 0}, Key::Left});
  input.push({InputEvent::Type::KeyUp, {0, 0}, Key::Left});
  frame(10);
  EXPECT_EQ(reader.swipes, Swipes{"left"});
}

TEST_F(InputTest, WindowPositionsBecomeBottomLeftScreenPixels) {
  move(10, 900);
  frame();
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 60));
  input.push({InputEvent::Type::Resize, {600, 1000}, Key::Unknown});
  // Converted with the height pushed just before it: 1000 - 900 = 100, where 960 gave 60.
  move(10, 900);
  frame();
  EXPECT_EQ(input.screenSize(), glm::vec2(600, 1000));
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 100));
  input.push({InputEvent::Type::Resize, {0, -5}, Key::Unknown});
  frame();
  EXPECT_EQ(input.screenSize(), glm::vec2(600, 1000)) << "a nonsense size is ignored";
}

TEST_F(InputTest, TheBackKeyCountsOnReleaseOnceAFrame) {
  input.push({InputEvent::Type::KeyDown, {0, 0}, Key::Escape});
  frame();
  // Escape acts on its KeyUp; a Back event is complete in itself.
  EXPECT_FALSE(input.backPressed());
  input.push({InputEvent::Type::KeyUp, {0, 0}, Key::Escape});
  frame();
  EXPECT_TRUE(input.backPressed());
  frame();
  EXPECT_FALSE(input.backPressed());
  input.push({InputEvent::Type::Back, {0, 0}, Key::Unknown});
  input.push({InputEvent::Type::Back, {0, 0}, Key::Unknown});
  frame();
  EXPECT_TRUE(input.backPressed());
  frame();
  EXPECT_TRUE(input.backPressed()) << "the second press gets a frame of its own";
  frame();
  EXPECT_FALSE(input.backPressed());
}

TEST_F(InputTest, LosingFocusReleasesAHeldPointer) {
  down(200, 500);
  frame();
  input.push({InputEvent::Type::FocusLost, {0, 0}, Key::Unknown});
  frame();
  EXPECT_TRUE(input.focusLost());
  // No PointerUp was pushed: the loss of focus itself makes the release, so the touch does not
  // stay held.
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  frame();
  EXPECT_FALSE(input.focusLost());
}

class TapCounter : public Behaviour<TapCounter> {
 public:
  int taps = 0;
  void onTapped() override { ++taps; }
};

class Taps : public InputTest {
 protected:
  TapCounter* nearer = nullptr;
  TapCounter* farther = nullptr;

  // The camera keeps its default pose and both targets stand on the z axis, so a press at (270,
  // 480), the centre of the screen, has them in one line.
  void SetUp() override {
    GameObject& cam = world.createObject("Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    nearer = &target("Coin", 10);
    farther = &target("Pet", 20);
  }
  TapCounter& target(const std::string& name, float z) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition({0, 0, z});
    o.addComponent<BoxCollider>().isTrigger = true;
    return o.addComponent<TapCounter>();
  }
  void tapCentre() {
    down(270, 480);
    frame();
    up(270, 480);
    frame();
  }
};

TEST_F(Taps, TheNearerOfTwoObjectsInLineGetsTheTap) {
  tapCentre();
  EXPECT_EQ(nearer->taps, 1);
  EXPECT_EQ(farther->taps, 0);
  down(20, 20);
  frame();
  EXPECT_EQ(nearer->taps + farther->taps, 1) << "a press on empty water taps nothing";
}

TEST_F(Taps, AControlUnderThePointerTakesThePressAndIsSelectedUntilTheRelease) {
  // 480 is mid-height and reads the same from the top or the bottom, so the centre lies under this
  // control.
  input.setUiHitTest([](glm::vec2 p) { return p.y < 600; });
  down(270, 480);
  frame();
  EXPECT_TRUE(input.uiSelected());
  EXPECT_EQ(nearer->taps, 0);
  move(400, 480);
  frame();
  EXPECT_TRUE(input.uiSelected());
  up(400, 480);
  frame();
  EXPECT_TRUE(input.uiSelected()) << "still selected in the frame of the release";
  frame();
  EXPECT_FALSE(input.uiSelected());
  // A drag of 130 pixels would be a swipe, but the reader never tracked its press.
  EXPECT_TRUE(reader.swipes.empty());
  // This key swipe also starts at (270, 480), where the hit test answers yes.
  key(Key::Right);
  frame(6);
  EXPECT_EQ(reader.swipes, Swipes{"right"}) << "a key swipe is never taken by the UI";
}

TEST_F(Taps, TapsPassThroughTheIgnoredLayerAndKeySwipesNeverTap) {
  nearer->gameObject().setLayer(Input::kIgnoreRaycastLayer);
  tapCentre();
  EXPECT_EQ(nearer->taps, 0);
  EXPECT_EQ(farther->taps, 1);
  // The key swipe presses at the centre too, in line with the farther target.
  key(Key::Up);
  frame(6);
  EXPECT_EQ(farther->taps, 1);
}

}  // namespace
}  // namespace tw::test
