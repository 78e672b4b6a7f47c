/*
 * Checks what makeTurn does to the bend, its rock, the boat's health and the camera flags. The
 * fixture places a bend at z = 300 with a boat and a rock of its own; tests move the boat
 * sideways, call makeTurn and step frames. Much of the outcome sits in static fields, which is why
 * the fixture resets them for each setup.
 */
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "game/camera/SmoothFollow.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"
#include "game/track/turnHandler.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

class TurnTest : public ComponentFixture<turnHandler> {
 protected:
  GameObject* boat = nullptr;
  GameObject* rock = nullptr;
  turnHandler* turn = nullptr;

  void configure(turnHandler& t) override {
    resetAllStatics();
    boat = &world.createObject("Boat");
    boat->setTag("Ship");
    object->transform().setPosition({0, 0, 300});
    rock = &world.createObject("BendRock");
    turn = &t;
    t.changeInX = 12;
    t.changeInZ = 5;
    t.rock = Ref<GameObject>(rock);
    t.player = Ref<GameObject>(boat);
  }
  void SetUp() override {
    ComponentFixture::SetUp();
    // Set after the base SetUp, because configure resets the statics and would wipe it.
    HealthBar::health = 50;
    frames(1);
  }
};

TEST_F(TurnTest, OnlyTheOuterLaneOfTheBendIsWrecked) {
  struct Case {
    float boatX;
    int side;
    bool wrecked;
  };
  // The limit itself still passes: 0.6 survives a right turn and 0.61 does not. Left mirrors this
  // below -0.6.
  const Case cases[] = {
      {0, turnHandler::kRight, false},    {0.6f, turnHandler::kRight, false},
      {0.61f, turnHandler::kRight, true}, {6, turnHandler::kRight, true},
      {6, turnHandler::kLeft, false},     {-0.6f, turnHandler::kLeft, false},
      {-6, turnHandler::kLeft, true},     {-6, turnHandler::kRight, false},
  };
  for (const Case& c : cases) {
    // Builds a fresh bend for each row, since the last call moved it and may have emptied the
    // health.
    SetUp();
    boat->transform().setPosition({c.boatX, 0, 300});
    turn->makeTurn(c.side);
    EXPECT_EQ(HealthBar::health == 0, c.wrecked) << "x = " << c.boatX << " side " << c.side;
    EXPECT_EQ(c.side == turnHandler::kRight ? SmoothFollow::isRight : SmoothFollow::isLeft, true);
  }
}

TEST_F(TurnTest, APassedBendStepsAsideAndComesBackAfterThreeSeconds) {
  turn->makeTurn(turnHandler::kRight);
  EXPECT_FALSE(rock->activeSelf());
  EXPECT_EQ(turn->transform().position(), glm::vec3(12, 0, 305));
  frames(145);  // 2.9 s
  EXPECT_FALSE(rock->activeSelf());
  // A frame is 0.02 s, so this brings the total to 155 frames, or 3.1 s.
  frames(10);
  EXPECT_TRUE(rock->activeSelf());
  EXPECT_EQ(turn->transform().position(), glm::vec3(0, 0, 300));
  EXPECT_FALSE(SmoothFollow::isRight);
}

TEST_F(TurnTest, AWreckSwingsTheCameraBackAndLeavesTheBendMoved) {
  boat->transform().setPosition({6, 0, 300});
  HudUI::right = true;
  turn->makeTurn(turnHandler::kRight);
  SmoothFollow::isRight = false;  // as if the camera's swing had ended
  frames(16);                     // past the 0.3 s follow-up
  EXPECT_TRUE(SmoothFollow::isLeft);
  EXPECT_FALSE(HudUI::right);
  // With the 16 frames above this is 4.32 s, well past the three seconds after which a passed bend
  // returns.
  frames(200);
  EXPECT_FALSE(rock->activeSelf());
  EXPECT_EQ(turn->transform().position(), glm::vec3(12, 0, 305));
}

TEST_F(TurnTest, OtherNumbersOnlyMoveTheBendAndHideItsRock) {
  // At x = 6 a right turn would wreck the boat, so the unchanged health shows that 0 counts as
  // neither side.
  boat->transform().setPosition({6, 0, 300});
  turn->makeTurn(0);
  EXPECT_EQ(HealthBar::health, 50);
  EXPECT_FALSE(SmoothFollow::isRight || SmoothFollow::isLeft);
  EXPECT_FALSE(rock->activeSelf());
}

}  // namespace
}  // namespace tw
