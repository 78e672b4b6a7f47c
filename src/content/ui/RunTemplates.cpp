// Designer's sheet: the HUD over a run, its pause panel, the start panel and the level title.
// The HUD keeps the top of the screen for the numbers and the bottom corners for the thumbs:
// the speedometer bottom left, the weapon and torch buttons bottom right.
#include "content/run/CombatRig.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ambience/Decor.h"
#include "game/combat/Dolphin.h"
#include "game/hud/HudUI.h"
#include "game/hud/InGameStartPanel.h"
#include "game/hud/PauseUI.h"
#include "game/hud/TrackTitle.h"
#include "game/menus/ScreenUI.h"

namespace tw::content {
namespace {

using namespace ui;

constexpr float kTopBarHeight = 230;
constexpr glm::vec4 kTopBarColor{0.055f, 0.165f, 0.278f, 0.55f};
constexpr glm::vec2 kHealthBarAt{150, -80};
constexpr glm::vec2 kHealthBarSize{290, 42};
constexpr glm::vec2 kPowerMeterAt{150, -150};
constexpr glm::vec2 kPowerMeterSize{290, 24};
constexpr int kPowerMeterMax = 49;
constexpr float kPauseDiameter = 120;
constexpr float kThumbDiameter = 180;
// The powers stand up the left edge, above where the boat sails in the left lane.
constexpr float kPowersY = 1250;
constexpr float kWeaponY = 364;
// The speedometer: a half dial whose needle leans 45° left at rest and 30° per unit of speed.
constexpr glm::vec2 kDialAt{190, 150};
constexpr glm::vec2 kDialSize{300, 300};
constexpr float kNeedleRest = 45;
constexpr float kNeedleDegreesPerUnit = 30;
// Turn arrows slide inside [300, 400] (left, from the left edge) and [250, 350] (right, from
// the centre), the runs the HUD moves them along.
constexpr glm::vec2 kLeftArrowAt{350, 250};
constexpr glm::vec2 kRightArrowAt{300, 250};
constexpr glm::vec2 kArrowSize{150, 150};

constexpr glm::vec4 kStartPanelShade{0.055f, 0.165f, 0.278f, 0.35f};
// The start panel's hints stack upwards from just above the middle of the screen: the run
// camera keeps the boat below it, and the level title hangs above them.
constexpr float kHintAbove = 90;
constexpr glm::vec4 kTitleShade{0.055f, 0.165f, 0.278f, 0.6f};
// The level's title hangs in the sky just under the top bar, above the horizon where the
// first rows of the track come into view.
constexpr glm::vec2 kTitleSize{980, 170};
constexpr glm::vec2 kTitleAt{0, -kTopBarHeight - 30};

// A value with its caption above it, as the score and the distance show.
Text& captioned(World& world, Transform& parent, const char* name, const char* captionKey,
                glm::vec2 at) {
  Text& caption =
      label(world, std::string(name) + "Caption", parent, captionKey, sizes::small, colors::foam);
  place(caption.gameObject(), anchors::top, at, {260, 50});
  Text& v = value(world, name, parent, sizes::heading, colors::sail);
  place(v.gameObject(), anchors::top, at + glm::vec2(0, -62), {260, 76});
  return v;
}

// A round button with a picture and the badge that counts its uses.
struct ThumbButton {
  GameObject* group;
  Button* button;
  Image* picture;
  Text* count;
};
ThumbButton thumb(World& world, Transform& parent, const char* groupName, const char* name,
                  const char* iconName, glm::vec2 anchor, glm::vec2 at, glm::vec4 color) {
  GameObject& g = group(world, groupName, parent);
  place(g, anchor, at, {kThumbDiameter, kThumbDiameter});
  Button& b = iconButton(world, name, g.transform(), kThumbDiameter, color);
  Image& pic = icon(world, "Icon", b.transform(), iconName, {120, 120});
  Image& badge = icon(world, "Badge", g.transform(), "RoundButton", {76, 76}, colors::coral);
  place(badge.gameObject(), {1, 1}, {-20, -20}, {76, 76});
  badge.raycastTarget = false;
  Text& count = value(world, "Count", badge.transform(), sizes::small, colors::sail);
  count.getComponent<RectTransform>()->stretch();
  return {&g, &b, &pic, &count};
}

void buildTopBar(World& world, HudUI& hud, Transform& root) {
  Image& strip = UiFactory::image(world, "TopBar", root, kTopBarColor);
  strip.getComponent<RectTransform>()->set(anchors::topLeft, anchors::topRight, anchors::top,
                                           {0, 0}, {0, kTopBarHeight});
  strip.raycastTarget = false;

  place(icon(world, "HeartIcon", root, "Heart", {70, 70}).gameObject(), anchors::topLeft, {85, -80},
        {70, 70});
  Slider& health = bar(world, "HealthBar", root, colors::kelp);
  place(health.gameObject(), anchors::topLeft, kHealthBarAt, kHealthBarSize, {0, 0.5f});
  hud.healthSlider = &health;
  Text& percent = value(world, "HealthText", health.transform(), sizes::small, colors::sail);
  percent.getComponent<RectTransform>()->stretch();
  hud.healthText = &percent;

  Slider& power = bar(world, "PowerMeter", root, colors::gold);
  power.maxValue = kPowerMeterMax;
  power.wholeNumbers = true;
  place(power.gameObject(), anchors::topLeft, kPowerMeterAt, kPowerMeterSize, {0, 0.5f});
  hud.powerSlider = &power;
  hud.HideUIElements.emplace_back(&power.gameObject());

  hud.scoreText = &captioned(world, root, "Score", "hud.score", {0, -40});
  hud.distanceText = &captioned(world, root, "Distance", "hud.distance", {0, -150});
  hud.distanceText->fontSize = sizes::body;

  place(icon(world, "CoinIcon", root, "Coin", {70, 70}).gameObject(), anchors::topRight,
        {-400, -80}, {70, 70});
  Text& coins = value(world, "Coins", root, sizes::heading, colors::gold);
  place(coins.gameObject(), anchors::topRight, {-350, -80}, {200, 80}, {0, 0.5f});
  coins.alignment = TextAnchor::MiddleLeft;
  hud.coinsText = &coins;

  Text& animals = value(world, "AnimalText", root, sizes::small, colors::sail);
  place(animals.gameObject(), anchors::topRight, {-350, -160}, {200, 50}, {0, 0.5f});
  animals.alignment = TextAnchor::MiddleLeft;
  hud.animalText = &animals;
  hud.HideUIElements.emplace_back(&animals.gameObject());
}

void buildPowerBar(World& world, HudUI& hud, Transform& root) {
  GameObject& g = group(world, "SelectedPower", root);
  place(g, anchors::topRight, {-200, -270}, {320, 80});
  Image& pic = icon(world, "Icon", g.transform(), "Shield", {80, 80});
  place(pic.gameObject(), {0, 0.5f}, {40, 0}, {80, 80});
  Image& track = UiFactory::image(world, "Track", g.transform(), colors::deepWater);
  place(track.gameObject(), {0, 0.5f}, {100, 0}, {210, 26}, {0, 0.5f});
  track.raycastTarget = false;
  Image& fill = UiFactory::image(world, "Fill", track.transform(), colors::foam);
  fill.getComponent<RectTransform>()->stretch();
  fill.type = Image::Type::Filled;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  hud.selectedPowerBg = &g;
  hud.selectedPowerIcon = &pic;
  hud.selectedPowerBar = &fill;
  g.setActive(false);
}

void buildSpeedometer(World& world, HudUI& hud, Transform& root) {
  Image& dial = icon(world, "Speedometer", root, "Speedometer", kDialSize);
  place(dial.gameObject(), anchors::bottomLeft, kDialAt, kDialSize);
  GameObject& pivot = group(world, "NeedlePivot", dial.transform());
  pivot.transform().setLocalEulerAngles({0, 0, kNeedleRest});
  // The needle's picture points up from its centre, which sits on the dial's hub.
  Image& needle = icon(world, "Needle", pivot.transform(), "Needle", kDialSize);
  needle.getComponent<RectTransform>()->stretch();
  hud.needle = &needle.gameObject();
  hud.needleAngle = kNeedleDegreesPerUnit;
}

void buildButtons(World& world, HudUI& hud, Transform& root) {
  const Ref<HudUI> self(&hud);
  Button& pause = iconButton(world, "Pause", root, kPauseDiameter, colors::secondary);
  place(pause.gameObject(), anchors::topRight, {-85, -85}, {kPauseDiameter, kPauseDiameter});
  icon(world, "Icon", pause.transform(), "Pause", {72, 72});
  onClick(pause, self, &HudUI::OnButtonPressed);
  pause.shortcut = Key::Pause;

  // The weapon sits as low over the torch as the torch's badge allows: the boat in the right
  // lane rides just above and left of it on a phone held upright.
  const ThumbButton weapon = thumb(world, root, "WeaponBg", "Weapon", "Arrow", anchors::bottomRight,
                                   {-140, kWeaponY}, colors::secondary);
  hud.weaponBg = weapon.group;
  hud.weaponImage = weapon.picture;
  hud.weaponCountText = weapon.count;
  const ThumbButton torch = thumb(world, root, "TorchBg", "Torch", "Torch", anchors::bottomRight,
                                  {-140, 160}, colors::primary);
  hud.torchBg = torch.group;
  hud.torchCountText = torch.count;
  // The torch is offered at night only (the day-night cycle shows it), with an arrow turning
  // over it so the player sees it arrive.
  torch.group->setActive(false);
  GameObject& pointer = group(world, "TorchPointer", torch.group->transform());
  place(pointer, {0, 0.5f}, {-80, 0}, {90, 90});
  pointer.addComponent<RotateArrowPointer>();
  Image& arrow = icon(world, "Arrow", pointer.transform(), "Arrow", {90, 90}, colors::gold);
  arrow.raycastTarget = false;
  arrow.transform().setLocalEulerAngles({0, 0, -45});  // pointing at the button
  const ThumbButton power = thumb(world, root, "PowerBg", "Power", "Thunder", anchors::bottomLeft,
                                  {140, kPowersY}, colors::secondary);
  hud.powerBg = power.group;
  hud.powerCountText = power.count;
  const ThumbButton dolphin = thumb(world, root, "SpPowerBg", "SpPower", "Dolphin",
                                    anchors::bottomLeft, {140, kPowersY + 200}, colors::secondary);
  hud.spPowerBg = dolphin.group;
  hud.spPowerCountText = dolphin.count;
  for (const ThumbButton* t : {&weapon, &torch, &power, &dolphin})
    onClick(*t->button, self, &HudUI::OnButtonPressed);
  weapon.button->shortcut = Key::Fire;
  torch.button->shortcut = Key::Torch;
  power.button->shortcut = Key::Power;
  dolphin.button->shortcut = Key::Dolphin;
  dolphin.button->addClickHandler([](Button&) { Dolphin::AttackDolphin(); });
  power.group->setActive(false);
  dolphin.group->setActive(false);
  Button& buy = iconButton(world, "Buy", root, kPauseDiameter, colors::primary);
  place(buy.gameObject(), anchors::topRight, {-85, -240}, {kPauseDiameter, kPauseDiameter});
  onClick(buy, self, &HudUI::OnButtonPressed);
  Image& coin = icon(world, "Icon", buy.transform(), "Coin", {70, 70});
  place(coin.gameObject(), anchors::centre, {0, 0}, {70, 70});
}

// The hint arrows give on what they cannot break: over the middle of the water, under the top
// bar, gone by itself 2 s later.
void buildWeaponHint(World& world, Transform& root) {
  Image& shade = UiFactory::image(world, "WeaponHint", root, kTitleShade);
  place(shade.gameObject(), anchors::top, {0, -kTopBarHeight - 230}, {900, 130}, {0.5f, 1});
  shade.raycastTarget = false;
  Text& t = label(world, "WeaponHintText", shade.transform(), "hud.arrowsHint", sizes::body,
                  colors::sand);
  t.wrap = true;
  t.getComponent<RectTransform>()->stretch(20, 10, 20, 10);
  shade.gameObject().setActive(false);
}

void buildTurnArrows(World& world, HudUI& hud, Transform& root) {
  Image& l = icon(world, "LeftArrow", root, "TurnLeft", kArrowSize);
  place(l.gameObject(), {0, 0.5f}, kLeftArrowAt, kArrowSize);
  Image& r = icon(world, "RightArrow", root, "TurnRight", kArrowSize);
  place(r.gameObject(), anchors::centre, kRightArrowAt, kArrowSize);
  hud.LeftArrow = &l.gameObject();
  hud.RightArrow = &r.gameObject();
  l.gameObject().setActive(false);
  r.gameObject().setActive(false);
}

void fillPausePanel(World& world, GameObject& root) {
  auto& pause = root.addComponent<PauseUI>();
  const Ref<PauseUI> self(&pause);
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, {820, 1000});
  Text& title = label(world, "Title", panel.transform(), "pause.title", sizes::title);
  place(title.gameObject(), anchors::top, {0, -100}, {700, 120});
  struct Choice {
    const char* name;
    const char* key;
    glm::vec4 color;
    float y;
    bool available;
  };
  // Info and settings join once their screens exist.
  const Choice choices[] = {
      {"Continue", "pause.continue", colors::primary, 130, true},
      {"Home", "pause.home", colors::secondary, -20, true},
      {"Settings", "pause.settings", colors::secondary, -300, false},
      {"Info", "pause.info", colors::secondary, -300, false},
      {"LeaderBoard", "pause.leaderboard", colors::secondary, -320, true},
      {"Buy", "pause.store", colors::primary, -170, true},
  };
  for (const Choice& c : choices) {
    Button& b = button(world, c.name, panel.transform(), c.key, c.color);
    place(b.gameObject(), anchors::centre, {0, c.y}, {560, 150});
    onClick(b, self, &PauseUI::OnButtonPressed);
    b.gameObject().setActive(c.available);
    if (std::string_view(c.name) == "Continue") b.shortcut = Key::Pause;  // Start again resumes
  }
}

// The run scene's own pause panel: hidden until the Pause button or the back key shows it.
void buildPausePanel(World& world, Transform& parent) {
  GameObject& root = group(world, "PausePanel", parent);
  fillPausePanel(world, root);
  root.setActive(false);
}

GameObject& buildHud(World& world) {
  GameObject& root = screenRoot(world, "HUD");
  GameObject& hudObject = group(world, "Hud", root.transform());
  auto& hud = hudObject.addComponent<HudUI>();
  hud.weaponIcons = {iconSprite("Arrow"), iconSprite("Ballista"), iconSprite("Cannon")};
  hud.powerIcons = {iconSprite("Shield"), iconSprite("Magnet"), iconSprite("Multiplier")};
  buildTopBar(world, hud, hudObject.transform());
  buildPowerBar(world, hud, hudObject.transform());
  buildSpeedometer(world, hud, hudObject.transform());
  buildButtons(world, hud, hudObject.transform());
  buildTurnArrows(world, hud, hudObject.transform());
  buildWeaponHint(world, hudObject.transform());
  // Beside the HUD, where the HUD looks for it, and drawn over it.
  buildPausePanel(world, root.transform());
  return root;
}

GameObject& buildPause(World& world) {
  GameObject& root = screenRoot(world, "Pause");
  fillPausePanel(world, root);
  return root;
}

void buildStartPanel(World& world, Transform& canvas) {
  // Clear but catching every touch: the run shows undimmed until the crawl, when the shade
  // and the hint come up together.
  Image& catcher = UiFactory::image(world, "InGameStartPanel", canvas, colors::clear);
  catcher.getComponent<RectTransform>()->stretch();
  auto& panel = catcher.gameObject().addComponent<InGameStartPanel>();
  Button& b = catcher.gameObject().addComponent<Button>();
  b.pressedColor = glm::vec4(1);  // a tap anywhere: no flash of the whole screen
  onClick(b, Ref<InGameStartPanel>(&panel), &InGameStartPanel::onStartPanelClick);
  Image& shade = UiFactory::image(world, "Arrows", catcher.transform(), kStartPanelShade);
  shade.getComponent<RectTransform>()->stretch();
  shade.raycastTarget = false;
  GameObject& arrows = shade.gameObject();
  place(icon(world, "SwipeLeft", arrows.transform(), "TurnLeft", {160, 160}).gameObject(),
        anchors::centre, {-260, kHintAbove + 330}, {160, 160});
  place(icon(world, "SwipeRight", arrows.transform(), "TurnRight", {160, 160}).gameObject(),
        anchors::centre, {260, kHintAbove + 330}, {160, 160});
  place(icon(world, "SwipeHand", arrows.transform(), "SwipeHand", {200, 200}).gameObject(),
        anchors::centre, {0, kHintAbove + 330}, {160, 160});
  Text& hint = label(world, "SwipeHint", arrows.transform(), "startPanel.swipeHint", sizes::body,
                     colors::sail);
  hint.wrap = true;
  place(hint.gameObject(), anchors::centre, {0, kHintAbove + 150}, {900, 160});
  Text& tap = label(world, "TapToStart", arrows.transform(), "startPanel.tapToStart",
                    sizes::heading, colors::sand);
  place(tap.gameObject(), anchors::centre, {0, kHintAbove}, {900, 100});
  panel.arrows = &arrows;
}

void buildTrackTitle(World& world, Transform& canvas) {
  Image& shade = UiFactory::image(world, "TrackTitle", canvas, kTitleShade);
  place(shade.gameObject(), anchors::top, kTitleAt, kTitleSize, {0.5f, 1});
  shade.raycastTarget = false;
  shade.gameObject().addComponent<TrackTitle>();
  Text& title = value(world, "Title", shade.transform(), sizes::title, colors::sand);
  title.getComponent<RectTransform>()->stretch(20, 10, 20, 10);
}

}  // namespace

void registerRunTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(HudUI::kTemplate), buildHud);
  catalog.addTemplate(std::string(PauseUI::kTemplate), buildPause);
  registerTutorialTemplates(catalog);
}

Transform& addSceneCanvas(World& world) {
  return UiFactory::canvas(world, "Canvas").transform();
}

void addRunInterface(World& world) {
  // The scene's own canvas: a fader passing through the load has one too, and goes.
  Transform* canvas = screens::firstActiveCanvas(world);
  if (!canvas) canvas = &addSceneCanvas(world);
  buildStartPanel(world, *canvas);
  buildTrackTitle(world, *canvas);
  if (GameObject* hud = world.instantiate(HudUI::kTemplate, canvas))
    if (Transform* hint = hud->transform().find("Hud/WeaponHint"))
      linkWeaponHint(world, hint->gameObject());
}

}  // namespace tw::content
