// Designer's sheet: the tutorial's hints and the fire hint, and what the tutorial places.
// The hints keep to the top of the screen, under the level title, and to the thumb buttons they
// point at, so the boat and the water just ahead of it stay clear: the player has to see what
// each hint asks to meet.
#include <string>

#include "content/models/Models.h"
#include "content/run/RunParts.h"
#include "content/run/RunUnits.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/CombatLayers.h"
#include "game/damage/ObstacleDamageReceiver.h"
#include "game/hazards/Destroy.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialAgain.h"

namespace tw::content {
namespace {

using namespace ui;

// The hint card hangs under the level title, between the dolphin button on the left and the
// mountain river's current panel on the right.
constexpr glm::vec2 kCardAt{-30, -430};
constexpr glm::vec2 kCardSize{500, 180};
constexpr glm::vec4 kCardShade{0.055f, 0.165f, 0.278f, 0.78f};
// The gestures are drawn beside the card's text, on its left.
constexpr float kGesture = 130;
// The thumb buttons the pointers show (see the HUD's sheet): fire bottom right, the dolphin
// up the left edge.
constexpr glm::vec2 kFireButton{-140, 380};
constexpr glm::vec2 kDolphinButton{140, 1450};
constexpr float kButtonRadius = 90;
constexpr float kPointer = 150;
// The tap hint points at the right lane just ahead of the bow, from the right edge.
constexpr glm::vec2 kTapAt{-110, 1060};

// What the steps place: light wooden obstacles that one arrow breaks, so the fire step can be
// won with the weapon a new player has, and an arc of coins that only a jump reaches whole.
constexpr const char* kObstaclePrefix = "Prefabs/Tutorial/";
struct ObstacleSheet {
  const char* name;
  const char* tag;  // the damage the boat takes follows the tag
  const char* model;
  glm::vec3 box;
};
constexpr ObstacleSheet kObstacles[] = {
    {"Barrel", "Barrel", "Barrel", {2, 2.4f, 2}},
    {"Barrel1", "Barrel1", "Barrel1", {2, 2.4f, 2}},
};
constexpr float kObstacleHitPoints = 10;  // one arrow at the first level
constexpr const char* kCoinArc = "Prefabs/Tutorial/CoinArc";
constexpr int kArcCoins = 7;
constexpr float kArcSpacing = 7;
constexpr float kArcLow = 1.5f;   // at the deck, where the boat meets coins
constexpr float kArcHigh = 9.5f;  // near the top of a jump

Image& hintCard(World& world, Transform& parent, const std::string& name, const std::string& key,
                bool withGesture) {
  Image& card = UiFactory::image(world, name, parent, kCardShade);
  card.sprite = iconSprite("Panel");
  card.type = Image::Type::Sliced;
  card.border = glm::vec4(40);
  card.raycastTarget = false;
  place(card.gameObject(), anchors::top, kCardAt, kCardSize, {0.5f, 1});
  Text& t = label(world, "Text", card.transform(), key, sizes::body, colors::sail);
  t.wrap = true;
  t.bestFit = true;
  t.minSize = sizes::small - 6;
  t.alignment = TextAnchor::MiddleCenter;
  t.getComponent<RectTransform>()->stretch(withGesture ? kGesture + 40 : 30, 16, 30, 16);
  card.gameObject().setActive(false);
  return card;
}

// A gesture inside the left of a card: the hand with the arrow it swipes along.
GameObject& gesture(World& world, Transform& parent, const char* name, const char* arrow,
                    float arrowTurn) {
  GameObject& g = group(world, name, parent);
  place(g, anchors::top,
        {kCardAt.x - kCardSize.x / 2 + 30 + kGesture / 2, kCardAt.y - kCardSize.y / 2},
        {kGesture, kGesture});
  Image& a = icon(world, "Arrow", g.transform(), arrow, {kGesture * 0.7f, kGesture * 0.7f});
  place(a.gameObject(), anchors::centre, {0, 18}, {kGesture * 0.7f, kGesture * 0.7f});
  a.transform().setLocalEulerAngles({0, 0, arrowTurn});
  Image& hand = icon(world, "Hand", g.transform(), "SwipeHand", {kGesture * 0.7f, kGesture * 0.7f});
  place(hand.gameObject(), anchors::centre, {10, -30}, {kGesture * 0.7f, kGesture * 0.7f});
  g.setActive(false);
  return g;
}

// A hand pointing at a spot from `from` (its offset from the spot), turned to point along it.
GameObject& pointer(World& world, Transform& parent, const char* name, glm::vec2 anchor,
                    glm::vec2 spot, glm::vec2 from, float turn) {
  GameObject& g = group(world, name, parent);
  place(g, anchor, spot + from, {kPointer, kPointer});
  Image& hand = icon(world, "Hand", g.transform(), "SwipeHand", {kPointer, kPointer});
  hand.getComponent<RectTransform>()->stretch();
  hand.transform().setLocalEulerAngles({0, 0, turn});
  g.setActive(false);
  return g;
}

GameObject& buildTutorial(World& world) {
  GameObject& root = screenRoot(world, "Tutorial");
  auto& tut = root.addComponent<Tutorial>();
  GameObject& hints = group(world, "Hints", root.transform());
  hints.addComponent<CanvasGroup>().blocksRaycasts = false;
  tut.hints = &hints;
  Transform& h = hints.transform();

  // Each card goes down before its gesture, which is drawn on it.
  tut.leftText = &hintCard(world, h, "LeftText", "tutorial.left", true).gameObject();
  tut.LeftArrow = &gesture(world, h, "LeftArrow", "TurnLeft", 0);
  tut.rightText = &hintCard(world, h, "RightText", "tutorial.right", true).gameObject();
  tut.RightArrow = &gesture(world, h, "RightArrow", "TurnRight", 0);
  tut.upText = &hintCard(world, h, "UpText", "tutorial.up", true).gameObject();
  tut.UpArrow = &gesture(world, h, "UpArrow", "TurnRight", 90);
  tut.upTravel = 60;
  tut.downText = &hintCard(world, h, "DownText", "tutorial.down", true).gameObject();
  tut.DownArrow = &gesture(world, h, "DownArrow", "TurnRight", -90);
  tut.attackArrow = &pointer(world, h, "AttackArrow", anchors::bottomRight, kFireButton,
                             {0, kButtonRadius + kPointer / 2}, 180);
  tut.arrowText = &hintCard(world, h, "ArrowText", "tutorial.fire", false).gameObject();
  tut.dolphArrow = &pointer(world, h, "DolphArrow", anchors::bottomLeft, kDolphinButton,
                            {0, kButtonRadius + kPointer / 2}, 180);
  tut.dolphText = &hintCard(world, h, "DolphText", "tutorial.dolphin", false).gameObject();
  tut.dolphStoreText =
      &hintCard(world, h, "DolphStoreText", "tutorial.dolphinStore", false).gameObject();
  tut.tapCollect = &pointer(world, h, "TapCollect", anchors::bottomRight, kTapAt, {0, 0}, 90);
  tut.tapText = &hintCard(world, h, "TapText", "tutorial.tap", false).gameObject();
  tut.welcomeText = &hintCard(world, h, "WelcomeText", "tutorial.welcome", false).gameObject();

  for (const ObstacleSheet& o : kObstacles)
    tut.tutGame.push_back(kObstaclePrefix + std::string(o.name));
  tut.coins = kCoinArc;
  tut.height = 0;  // the placed copies stand on the water as the lane units do
  tut.waterPiece = models::kPatchLength;
  return root;
}

GameObject& buildFireHint(World& world) {
  GameObject& root = screenRoot(world, "TutorialAfterOneTime");
  auto& again = root.addComponent<TutorialAgain>();
  again.attackArrow = &pointer(world, root.transform(), "AttackArrow", anchors::bottomRight,
                               kFireButton, {0, kButtonRadius + kPointer / 2}, 180);
  again.arrowText =
      &hintCard(world, root.transform(), "ArrowText", "tutorialAgain.fire", false).gameObject();
  return root;
}

GameObject& buildObstacle(World& world, const ObstacleSheet& o) {
  GameObject& root = world.createObject(o.name);
  root.setTag(o.tag);
  addTriggerBox(root, o.box, {0, o.box.y * 0.5f, 0});
  addModel(root, o.model);
  root.setLayer(combat::kTargetLayer);
  addKinematicBody(root);
  root.getComponent<Rigidbody>()->useGravity = true;
  root.addComponent<ObstacleDamageReceiver>().health = kObstacleHitPoints;
  root.addComponent<Destroy>();
  return root;
}

GameObject& buildCoinArc(World& world) {
  GameObject& root = world.createObject("CoinArc");
  for (int c = 0; c < kArcCoins; ++c) {
    const float t = static_cast<float>(c) / (kArcCoins - 1);
    const float y = kArcLow + (kArcHigh - kArcLow) * 4 * t * (1 - t);
    addCoin(world, root, {0, y, kArcSpacing * static_cast<float>(c)});
  }
  root.addComponent<Destroy>();
  return root;
}

}  // namespace

void registerTutorialTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(Tutorial::kTemplate), buildTutorial);
  catalog.addTemplate(std::string(TutorialAgain::kTemplate), buildFireHint);
  for (const ObstacleSheet& o : kObstacles)
    catalog.addTemplate(kObstaclePrefix + std::string(o.name),
                        [&o](World& world) -> GameObject& { return buildObstacle(world, o); });
  catalog.addTemplate(kCoinArc, buildCoinArc);
}

}  // namespace tw::content
