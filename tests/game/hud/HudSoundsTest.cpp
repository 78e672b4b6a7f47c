/*
 * Checks which interface events make a sound, by running the real HUD scene against an audio
 * backend that records instead of playing. The sound controller is built before the run scene
 * loads. Each test then changes a shared HUD field or presses a button, and counts the recorded
 * plays of one clip by name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "game/audio/SoundController.h"
#include "game/hud/HudUI.h"
#include "game/menus/ScreenWorld.h"

namespace tw::test {
namespace {

using Kind = RecordingBackend::Kind;

// The run's interface with a sound controller that writes down what it played.
class HudSoundsTest : public ScreenWorld {
 protected:
  HudSoundsTest() {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move below: the audio system owns the backend afterwards, and this pointer
    // only looks at it.
    rec = backend.get();
    world.addSystem(std::make_unique<AudioSystem>(std::move(backend)));
    SoundController::Setup setup;
    for (const char* name : {"Button", "MoreCoins", "River"})
      setup.sounds.push_back({name, clip(name), 1, false});
    world.build([&] { SoundController::attachTo(world.createObject("SoundController"), setup); });
    catalog.addScene("Run", [](World& w) { content::addRunInterface(w); });
    world.loadSceneNow("Run");
    frames();
    // Drops whatever was recorded while the scene loaded, so the tests count from zero.
    rec->clear();
  }
  static AudioClipPtr clip(const std::string& name) {
    return std::make_shared<const AudioClip>(name,
                                             PcmData{1000, 1, std::vector<int16_t>(30000, 0)});
  }
  size_t played(std::string_view clipName) const {
    size_t n = 0;
    for (const auto& e : rec->events(Kind::Play))
      if (e.clip == clipName) ++n;
    return n;
  }

  RecordingBackend* rec = nullptr;
};

TEST_F(HudSoundsTest, EveryHundredthCoinRingsOnce) {
  // A frame at 99 comes first, so that 100 is seen as a change.
  HudUI::coins = 99;
  frames();
  EXPECT_EQ(played("MoreCoins"), 0u);
  HudUI::coins = 100;
  frames(5);
  EXPECT_EQ(played("MoreCoins"), 1u) << "staying at 100 does not ring again";
}

TEST_F(HudSoundsTest, EveryScreenButtonClicksFirst) {
  // The torch is offered at night, as the day-night cycle would show it.
  HudUI::instance->torchBg->setActive(true);
  // The order matters: Continue is on the panel that Pause opens. The start panel is the one entry
  // expected to add no click.
  for (const char* button : {"Pause", "Continue", "Torch", "InGameStartPanel"}) {
    const size_t before = played("Button");
    EXPECT_TRUE(press(button));
    EXPECT_EQ(played("Button"), before + (std::string(button) == "InGameStartPanel" ? 0u : 1u))
        << button;
  }
}

}  // namespace
}  // namespace tw::test
