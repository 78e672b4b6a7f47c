// The guided tutorial on the game's own template: when each step comes, what the steps place,
// when the track starts, and a second tutorial after a finished one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../menus/ScreenWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/HudUI.h"
#include "game/ship/ShipMovement.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/tutorial/Tutorial.h"

namespace tw::test {
namespace {

class TutorialTest : public ScreenWorld {
 protected:
  TutorialTest() {
    world.build([&] {
      GameObject& boat = world.createObject("Boat");
      boat.setTag("Ship");
      // The boat's controller is there for the tutorial to reach its generator and hazards,
      // but stays still: these tests count the tutorial's own time.
      ship = &boat.addComponent<ShipMovement>();
      ship->setEnabled(false);
      generator = &world.createObject("Track").addComponent<EnvironmentGenerator>();
      generator->setEnabled(false);
      hazards = &world.createObject("Hazards").addComponent<EnvironmentGenerator>();
      hazards->setEnabled(false);
      ship->generator = Ref<EnvironmentGenerator>(generator);
      ship->randomHazards = Ref<Component>(hazards);
    });
    HudUI::spPowerCount = 2;  // a new player's dolphins
  }

  Tutorial& open() {
    Tutorial* t = Tutorial::ShowUI(world);
    EXPECT_NE(t, nullptr);
    return *t;
  }

  // Seconds after the screen opened at which the step number changed, in order.
  std::vector<double> stepTimes(double until) {
    std::vector<double> at;
    const double start = world.time().time;
    int last = Tutorial::tutValues;
    while (world.time().time - start < until) {
      frames();
      if (Tutorial::tutValues != last) {
        at.push_back(world.time().time - start);
        last = Tutorial::tutValues;
      }
    }
    return at;
  }

  std::vector<const GameObject*> placed(std::string_view prefix) const {
    std::vector<const GameObject*> out;
    for (const auto& o : world.objects())
      if (!o->transform().parent() && o->name().rfind(prefix, 0) == 0 && !o->isDestroying())
        out.push_back(o.get());
    return out;
  }

  ShipMovement* ship = nullptr;
  EnvironmentGenerator* generator = nullptr;
  EnvironmentGenerator* hazards = nullptr;
};

TEST_F(TutorialTest, StepsComeAtTheirTimesAndTheTrackStartsWithStepSeven) {
  Tutorial& t = open();
  frames();
  // Steps 0, 1, 2, 4, 5, 6, 7, 8, 9: each change is the step after it taking its turn. Each
  // wait ends on the first frame past it, so a step may come a frame late for every one before.
  const double expected[] = {2, 4, 9, 14, 19, 24, 29, 33, 35};
  double trackAt = -1, welcomeFrom = -1, welcomeTo = -1;
  const double start = world.time().time - kDt;
  std::vector<double> at;
  int last = Tutorial::tutValues;
  while (world.time().time - start < 40) {
    frames();
    const double now = world.time().time - start;
    if (Tutorial::tutValues != last) at.push_back(now);
    last = Tutorial::tutValues;
    if (trackAt < 0 && generator->enabled()) trackAt = now;
    const bool welcome = t.welcomeText && t.welcomeText->activeSelf();
    if (welcome && welcomeFrom < 0) welcomeFrom = now;
    if (!welcome && welcomeFrom >= 0 && welcomeTo < 0) welcomeTo = now;
  }
  // Step 9 repeats without changing the number, so the changes end with step 8 -> 9.
  ASSERT_EQ(at.size(), 8u);
  for (size_t i = 0; i < at.size(); ++i)
    EXPECT_NEAR(at[i], expected[i], 5 * kDt) << "the change after step " << i;
  EXPECT_NEAR(trackAt, 29, 5 * kDt) << "the track starts with step 7";
  EXPECT_TRUE(hazards->enabled()) << "and the random hazards with it";
  EXPECT_NEAR(welcomeFrom, 33, 5 * kDt);
  EXPECT_NEAR(welcomeTo, 35, 5 * kDt);
  EXPECT_EQ(Tutorial::tutValues, Tutorial::kLastStep);
  EXPECT_FALSE(t.tut);
}

TEST_F(TutorialTest, EachStepShowsItsOwnHintAndHidesTheOneBefore) {
  Tutorial& t = open();
  const struct {
    double at;
    const Ref<GameObject>* shown;
    const Ref<GameObject>* text;
  } cases[] = {
      {3, &t.LeftArrow, &t.leftText},    {6, &t.RightArrow, &t.rightText},
      {11, &t.UpArrow, &t.upText},       {16, &t.attackArrow, &t.arrowText},
      {21, &t.dolphArrow, &t.dolphText}, {26, &t.tapCollect, &t.tapText},
  };
  const Ref<GameObject>* all[] = {&t.LeftArrow,   &t.RightArrow, &t.UpArrow,
                                  &t.attackArrow, &t.dolphArrow, &t.tapCollect};
  double now = 0;
  for (const auto& c : cases) {
    seconds(c.at - now);
    now = c.at;
    for (const Ref<GameObject>* h : all)
      EXPECT_EQ((*h)->activeSelf(), h == c.shown) << (*h)->name() << " at " << c.at << " s";
    EXPECT_TRUE((*c.text)->activeSelf()) << c.at;
  }
  seconds(30 - now);
  for (const Ref<GameObject>* h : all) EXPECT_FALSE((*h)->activeSelf()) << (*h)->name();
}

TEST_F(TutorialTest, WithoutADolphinLeftTheDolphinHintPointsAtTheStoreInstead) {
  for (int dolphins : {2, 0}) {
    SCOPED_TRACE(dolphins);
    Tutorial& t = open();
    HudUI::spPowerCount = dolphins;
    Tutorial::tutValues = 5;
    t.runStep();
    EXPECT_EQ(t.dolphArrow->activeSelf(), dolphins > 0) << "no button to point at";
    EXPECT_EQ(t.dolphText->activeSelf(), dolphins > 0);
    EXPECT_EQ(t.dolphStoreText->activeSelf(), dolphins == 0);
    t.runStep();
    EXPECT_FALSE(t.dolphStoreText->activeSelf()) << "gone with the next step";
    world.destroy(t.gameObject());
    frames();
  }
}

TEST_F(TutorialTest, TheFireStepBlocksAllThreeLanesEightyAhead) {
  Tutorial& t = open();
  world.find("Boat")->transform().setPosition({0, 0, 500});
  Tutorial::tutValues = 4;
  t.runStep();
  std::vector<float> lanes;
  for (const GameObject* o : placed("Barrel")) {
    EXPECT_FLOAT_EQ(o->transform().position().z, 580);
    lanes.push_back(o->transform().position().x);
  }
  std::sort(lanes.begin(), lanes.end());
  EXPECT_EQ(lanes, (std::vector<float>{-6, 0, 6}));
  EXPECT_EQ(Tutorial::tutValues, 5);
  EXPECT_TRUE(t.attackArrow->activeSelf());
}

TEST_F(TutorialTest, TheSwipeStepsLeaveOneLaneOpenAndTheJumpAndTapStepsPlaceCoins) {
  Tutorial& t = open();
  GameObject& boat = *world.find("Boat");
  // Step 0: the middle and right lanes blocked 40 ahead, so a swipe left is the way.
  t.runStep();
  std::vector<glm::vec3> at;
  for (const GameObject* o : placed("Barrel")) at.push_back(o->transform().position());
  ASSERT_EQ(at.size(), 2u);
  for (const glm::vec3& p : at) {
    EXPECT_NE(p.x, -6);
    EXPECT_FLOAT_EQ(p.z, 40);
  }
  // Step 1: the left lane blocked at 80 ahead.
  t.runStep();
  EXPECT_EQ(placed("Barrel").size(), 3u);
  // Step 2: coins in the middle and right lanes; step 6: coins 10 ahead on the right.
  boat.transform().setPosition({0, 0, 100});
  t.runStep();
  EXPECT_EQ(placed("CoinArc").size(), 2u);
  t.runStep();
  t.runStep();
  t.runStep();
  const std::vector<const GameObject*> coins = placed("CoinArc");
  ASSERT_EQ(coins.size(), 3u);
  EXPECT_EQ(coins.back()->transform().position(), glm::vec3(6, 0, 110));
}

TEST_F(TutorialTest, ATutorialOpenedAfterAFinishedOneStartsAgainAndStartsTheTrack) {
  // A Retry reaches the run without the menu resetting the step number.
  Tutorial::tutValues = Tutorial::kLastStep;
  open();
  frames();
  EXPECT_EQ(Tutorial::tutValues, 0);
  seconds(2.1);
  EXPECT_EQ(Tutorial::tutValues, 1) << "the first hint came";
  seconds(27);
  EXPECT_TRUE(generator->enabled()) << "the track started";
}

TEST_F(TutorialTest, AStepWithNothingToPlacePlacesNothingAndSaysSo) {
  Tutorial& t = open();
  t.tutGame.clear();
  t.coins.clear();
  log::clearCaptured();
  t.runStep();  // step 0: two obstacles
  Tutorial::tutValues = 2;
  t.runStep();  // two coin groups
  const std::vector<std::string> lines = log::takeCaptured();
  EXPECT_TRUE(placed("Barrel").empty());
  EXPECT_TRUE(placed("CoinArc").empty());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("tutorial") != l.npos; }),
            4);
  EXPECT_EQ(Tutorial::tutValues, 4) << "the steps go on";
}

TEST_F(TutorialTest, TheHintsWaitBehindAPauseAndTheCrawl) {
  Tutorial& t = open();
  seconds(2.1);
  const CanvasGroup* g = t.hints->getComponent<CanvasGroup>();
  EXPECT_EQ(g->alpha, 1);
  for (float scale : {0.0f, 0.01f}) {
    world.time().timeScale = scale;
    frames();
    EXPECT_EQ(g->alpha, 0) << scale;
  }
  world.time().timeScale = 1;
  frames();
  EXPECT_EQ(g->alpha, 1);
}

TEST_F(TutorialTest, TheStartWaterEndsWhereTheTrackTakesOver) {
  GameObject* water = nullptr;
  world.build([&] {
    water = &world.createObject("StartWater");
    for (int i = 0; i < 4; ++i)
      world.createObject("base", &water->transform())
          .transform()
          .setLocalPosition({0, 0, 60.0f * static_cast<float>(i)});
  });
  ship->plane = Ref<GameObject>(water);
  Tutorial& t = open();
  t.waterPiece = 60;
  world.find("Boat")->transform().setPosition({0, 0, 90});
  Tutorial::tutValues = 7;
  t.runStep();
  frames();
  const std::vector<Transform*>& pieces = water->transform().children();
  EXPECT_TRUE(pieces[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(pieces[0]->localScale().z, 1);
  EXPECT_TRUE(pieces[1]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(pieces[1]->localScale().z, 0.5f) << "drawn in to end at the boat";
  EXPECT_FALSE(pieces[2]->gameObject().activeSelf());
  EXPECT_FALSE(pieces[3]->gameObject().activeSelf());
}

}  // namespace
}  // namespace tw::test
