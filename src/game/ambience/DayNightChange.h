#pragma once
// The run's hours: the sky's clock steps toward the next of four targets every `time` seconds,
// and the fog, the light in the shadows and the moonlight fade through day, twilight, night and
// moonlight with it. At night the HUD offers the torch; the night lights it lights hold the day
// fog, so the track stays readable ahead of the boat, until the next day puts them out.
//
// The sky's clock moves at a rate per second of game time, the same day on a slow phone and a
// fast desktop. The fog is written through the scene's SceneFog, the light through the sky's
// palette with a floor per phase, so no night goes black.
#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace tw {

class Light;
class SceneFog;
class Sky;

class DayNightChange final : public Behaviour<DayNightChange> {
 public:
  // 0.02 hours a frame at 60 frames a second.
  static constexpr float kSkyHoursPerSecond = 1.2f;
  // Past midnight the sky heads for the small hours before the next target.
  static constexpr float kAfterMidnight = 4.08f;
  static constexpr float kPhaseStartT = 0.02f;
  static constexpr float kActionAfterT = 0.5f;
  static constexpr float kTMax = 5;
  static constexpr float kTwilightPace = 0.2f;
  // The fog bank drifts this far ahead of the boat, a little above the water.
  static constexpr float kFogBankAhead = 40;
  static constexpr float kFogBankHeight = 1;

  enum Phase { Day = 0, Twilight = 1, Night = 2, Moonlight = 3 };

  static Ref<DayNightChange> instance;

  float time = 30;  // template: seconds between steps
  float counter = 0;
  float t = 0.1f;
  float duration = 5;
  bool day = true, twilight = false, night = false, moonlight = false;
  float dayFogDensity = 0.003f, twilightFogDensity = 0.0035f;  // template
  float nightFogDensity = 0.004f, moonlightFogDensity = 0.0035f;
  glm::vec4 DayFogColor{0.70f, 0.82f, 0.88f, 1};  // template
  glm::vec4 twilightFogColor{0.80f, 0.58f, 0.52f, 1};
  glm::vec4 nightFogColor{0.20f, 0.26f, 0.40f, 1};
  glm::vec4 moonlightFogColor{0.36f, 0.44f, 0.60f, 1};
  Ref<GameObject> fogObj;  // template
  Ref<GameObject> boat;    // template
  float timer = 0;
  std::array<float, 4> fourSeasonValues{16, 18, 24, 5.6f};
  float nextValue = -1;  // none until the first step: the sky holds its opening hour
  int index = 1;
  bool isEnabled = true;
  bool changed = false;

  // Template: the sky whose clock moves, and the sun it lights the scene with.
  Ref<Sky> sky;
  Ref<Light> sun;
  // Template, by phase (Day, Twilight, Night, Moonlight): the least light the shadows and the
  // sun (or the moon) give, so the hazards stay readable whatever the sky's hour.
  std::array<glm::vec3, 4> ambientFloor{};
  std::array<float, 4> lightFloor{};
  // Where the night light comes from (towards the light): high behind the boat, onto the faces
  // the player sees, where the sky's low moon would only catch their backs.
  glm::vec3 moonFrom{-0.35f, 0.8f, -0.5f};

  // The boat's night lights went on: the fog keeps the day's density while they burn.
  void ShowNightLight();
  void HideNightLight();

  Phase phase() const;
  static const char* phaseName(Phase p);
  bool torchOffered() const { return torchShown_; }
  // Fog and light of the current fade, as the last frame left them.
  glm::vec4 fogColor() const;
  float fogDensity() const;

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDestroy() override;
  const HandlerTable* handlers() const override;

 private:
  void stepSky(float dt);
  void changePhase();
  void fade();
  void phaseAction();
  void showTorch(bool shown);
  void light();
  // The fade's ends and factor for the current phase.
  struct Fade {
    Phase from, to;
    float factor;
  };
  Fade currentFade() const;

  // Its own draws: the look of the hour must not move the draws that decide play.
  Random random_{0xd1a7};
  bool torchShown_ = false;
};

}  // namespace tw
