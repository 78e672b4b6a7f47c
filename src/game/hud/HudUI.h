#pragma once
// The run's one channel to the screen: logic writes these shared fields and the HUD screen
// copies whatever changed into its controls. Until the screen exists they are plain values,
// which the headless dump reads as well.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/menus/ScreenUI.h"

namespace tw {

class Image;
class Slider;
class Text;

class HudUI : public ScreenUI<HudUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/HUD";
  static constexpr std::string_view kName = "HudUI";

  static Ref<HudUI> instance;  // absent outside a run

  static float health;  // 0..1 of maxHealth
  static float maxHealth;
  static int score;
  static int coins;
  static int distance;  // metres
  static int weaponCount;
  static int powerCount;
  static int powerSliderValue;  // power meter, 0..49
  static int spPowerCount;
  static float selectedPowerBarValue;  // fraction left of the power-up taken last
  static int torchCount;
  static int currentDamage;
  static float needleSpeed;
  static bool left;
  static bool right;

  // Icon of the power-up taken last: 0 shield, 1 magnet, 2 multiplier. Nothing happens while
  // no HUD is on screen.
  static void SetSelectedPower(int index);
  // The icon the live HUD shows, -1 before any power-up.
  int selectedPower = -1;

  // Template fields, in the order a designer fills them in.
  std::vector<Ref<GameObject>> HideUIElements;  // hidden in the dove scene
  Ref<Slider> healthSlider;
  Ref<Text> coinsText;
  Ref<Text> distanceText;
  Ref<Text> scoreText;
  Ref<Slider> powerSlider;
  Ref<Text> healthText;
  Ref<Text> animalText;
  int animalCapturedCount = 0;
  Ref<GameObject> spPowerBg;
  Ref<Text> spPowerCountText;
  Ref<GameObject> powerBg;
  Ref<Text> powerCountText;
  Ref<GameObject> torchBg;
  Ref<Text> torchCountText;
  Ref<GameObject> weaponBg;
  Ref<Text> weaponCountText;
  Ref<Image> weaponImage;
  Ref<GameObject> selectedPowerBg;
  Ref<Image> selectedPowerIcon;
  Ref<Image> selectedPowerBar;        // filled
  std::array<Sprite, 3> weaponIcons;  // arrows, ballista, cannon
  std::array<Sprite, 3> powerIcons;   // shield, magnet, multiplier
  Ref<GameObject> needle;
  Ref<GameObject> pausePanel;  // found at start beside the HUD
  float needleAngle = 20;      // degrees of deflection per unit of needleSpeed
  Ref<GameObject> RightArrow;
  Ref<GameObject> LeftArrow;

  // What the controls show now; -1 so the first frame fills every counter in.
  float _health = 0;
  int _score = -1;
  int _coins = -1;
  int _distance = -1;
  int _weaponCount = -1;
  int _powerCount = -1;
  int _powerSlider = -1;
  int _spPowerCount = -1;
  float _selectedPowerBarValue = 0;
  int _torchCount = -1;

  void OnButtonPressed(const std::string& sender);
  // A shot struck a creature: one more on the HUD's count.
  void countAnimal();
  void OnBackPressed();

  // The texts the HUD shows for a distance and a use counter.
  static std::string distanceLabel(int metres);
  static std::string usesLabel(int uses);
  static std::string healthLabel(float fraction);

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void Init();
  void showPowerGroups();
  void showDoveSceneElements();
  void moveTurnArrows(float dt);
  void refreshHealth();
  void refreshRunValues();
  void refreshCounters();
  void refreshPowerBar();
  void turnNeedle(float dt);
  void useTorch();
  void openStore();
};

}  // namespace tw
