#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <epoxy/gl.h>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/Platform.h"

namespace tw {

TEST(HeadlessPlatformTest, FramesLastTheFixedStepAndTheClockFollows) {
  HeadlessOptions o;
  o.fixedStep = 0.02f;
  o.clockStartTicks = (CivilTime{2025, 12, 31, 23, 59, 59}).toTicks();
  HeadlessPlatform p(o);
  EXPECT_FALSE(p.hasGl());
  EXPECT_TRUE(p.isHeadless());
  EXPECT_EQ(p.windowSize(), glm::ivec2(540, 960));
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(p.frameDelta(), 0.02f);
  const CivilTime t = CivilTime::fromTicks(p.clock().localNowTicks());
  EXPECT_EQ(t, (CivilTime{2026, 1, 1, 0, 0, 0, 0}));
}

TEST(HeadlessPlatformTest, QueuedEventsArriveOnceAndResizesAreReported) {
  HeadlessPlatform p(HeadlessOptions{});
  p.queueEvent({InputEvent::Type::PointerDown, {5, 6}, Key::Unknown});
  p.resize({300, 500});
  std::vector<InputEvent> out;
  p.pollEvents(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].type, InputEvent::Type::Resize);
  EXPECT_EQ(out[1].position, glm::vec2(300, 500));
  EXPECT_EQ(p.windowSize(), glm::ivec2(300, 500));
  out.clear();
  p.pollEvents(out);
  EXPECT_TRUE(out.empty());
}

TEST(HeadlessPlatformTest, ServicesRememberInsteadOfTouchingTheMachine) {
  HeadlessPlatform p(HeadlessOptions{});
  EXPECT_TRUE(p.openUrl("https://example.org/feedback"));
  EXPECT_FALSE(p.openUrl("file:///etc/passwd"));
  EXPECT_EQ(p.openedUrls(), std::vector<std::string>{"https://example.org/feedback"});
  p.setClipboardText("Sail with me!");
  EXPECT_EQ(p.clipboardText(), "Sail with me!");
  p.setScreenSleep(ScreenSleep::Never);
  EXPECT_EQ(p.screenSleep(), ScreenSleep::Never);
  EXPECT_FALSE(p.quitRequested());
  p.quit();
  EXPECT_TRUE(p.quitRequested());
  EXPECT_FALSE(Platform::applicationVersion().empty());
}

TEST(HeadlessPlatformTest, BadOptionsFallBackToSaneValues) {
  HeadlessOptions o;
  o.fixedStep = -1;
  o.size = {0, -5};
  HeadlessPlatform p(o);
  EXPECT_GT(p.frameDelta(), 0);
  EXPECT_EQ(p.windowSize(), glm::ivec2(1, 1));
}

// Under SDL's offscreen driver (as the tests run) the desktop platform opens for real.
TEST(DesktopPlatformTest, OpensAPortraitGlWindowAndPumpsEvents) {
  auto p = Platform::createDesktop();
  if (!p) GTEST_SKIP() << "no window system or GL ES 3.0 here";
  EXPECT_TRUE(p->hasGl());
  EXPECT_FALSE(p->isHeadless());
  EXPECT_EQ(p->windowSize(), glm::ivec2(540, 960));
  std::vector<InputEvent> events;
  p->pollEvents(events);
  p->setTargetFrameRate(0);
  p->swapBuffers();
  EXPECT_GT(p->frameDelta(), 0);
  // Only one window at a time: a second platform is refused, not half made.
  EXPECT_EQ(Platform::createDesktop(), nullptr);
}

// A pad plugged in while the game runs is opened, its presses reach the game as keys, and it is
// let go when pulled out: SDL's virtual joystick stands in for the hardware.
TEST(DesktopPlatformTest, APadPluggedInWhileRunningIsOpenedHeardAndLetGo) {
  // SDL hears pads only while the window has the focus, and an offscreen window never has it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  auto p = Platform::createDesktop();
  if (!p) GTEST_SKIP() << "no window system or GL ES 3.0 here";
  std::vector<InputEvent> events;
  p->pollEvents(events);
  const int before = p->gamepadCount();
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  p->pollEvents(events);
  ASSERT_EQ(p->gamepadCount(), before + 1);
  SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joy, nullptr);
  events.clear();
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_START, 1);
  p->pollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(events[0].key, Key::Pause);
  p->rumble(0.5f, 0.1f);  // a virtual pad has no motors: asked, and nothing breaks
  SDL_JoystickDetachVirtual(device);
  p->pollEvents(events);
  EXPECT_EQ(p->gamepadCount(), before);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}

TEST(OffscreenPlatformTest, HasAFixedSizeGlContext) {
  HeadlessOptions o;
  o.offscreenGl = true;
  o.size = {64, 32};
  auto p = Platform::createHeadless(o);
  ASSERT_NE(p, nullptr);
  if (!p->hasGl()) GTEST_SKIP() << "no GL ES 3.0 here";
  EXPECT_TRUE(p->isHeadless());
  EXPECT_EQ(p->drawableSize(), glm::ivec2(64, 32));
  // Its surface cannot grow, so it does not pretend to.
  static_cast<HeadlessPlatform&>(*p).resize({100, 50});
  EXPECT_EQ(p->windowSize(), glm::ivec2(64, 32));
  std::vector<InputEvent> events;
  p->pollEvents(events);
  EXPECT_TRUE(events.empty());
}

TEST(OffscreenPlatformTest, SwapsNeverLetFramesPileUp) {
  HeadlessOptions o;
  o.offscreenGl = true;
  o.size = {64, 32};
  auto p = OffscreenPlatform::create(o);
  if (!p) GTEST_SKIP() << "no GL ES 3.0 here";
  for (int i = 0; i < 12; ++i) {
    glClearColor(static_cast<float>(i) / 12.0f, 0.5f, 0.25f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    p->swapBuffers();
    EXPECT_LE(p->framesInFlight(), 2u) << "frame " << i;
  }
  EXPECT_EQ(p->framesInFlight(), 2u) << "the swaps leave fences to wait on";
}

}  // namespace tw
