/*
 * Turns a button name into a game mode, stored keys and a scene, then hands the scene to the
 * fader. Keys and mode are written before the fade begins, so they are in place when the scene
 * loads. The branches differ in which keys they touch: "ExpertPlay" writes none itself, and
 * "NovicePlay (1)" leaves the tut key as it was.
 */
#include "game/menus/PlayButtons.h"

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/audio/SoundController.h"
#include "game/menus/Fader.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

void loadUnderFader(World& world, std::string scene, GameObject* menu, bool restartMusic) {
  Fader::FadeToScene(world, std::move(scene), menu,
                     restartMusic ? Fader::Action(&screens::restartMusic) : Fader::Action());
}

void store(std::string_view key, int value) {
  // Without a store the value is dropped and the run still starts.
  if (PrefStore* s = Global::store()) s->setInt(key, value);
}

}  // namespace

// The main menu asks this before Press to decide whether the story comes first, so a name added to
// Press but not here would skip the story.
bool PlayButtons::isPlayButton(std::string_view button) {
  return button == "NovicePlay" || button == "NovicePlay (1)" || button == "ExpertPlay" ||
         button == "Bonus";
}

bool PlayButtons::Press(World& world, std::string_view button, GameObject* menu) {
  using Mode = Global::GameModes;
  if (button == "NovicePlay") {
    store(keys::tut, 0);
    store(keys::all, 0);
    Global::gameMode = Mode::Novice;
    PrefStore* s = Global::store();
    // The step works on the store itself; without one the default scene is loaded instead.
    std::string scene = s ? LevelCatalogue::step(*s, scenes::menuStepDefault)
                          : std::string(scenes::menuStepDefault);
    loadUnderFader(world, std::move(scene), menu, false);
  } else if (button == "NovicePlay (1)") {
    store(keys::all, 1);
    Global::gameMode = Mode::Novice;
    loadUnderFader(world, std::string(scenes::mainGamePlay), menu, false);
  } else if (button == "ExpertPlay") {
    Global::gameMode = Mode::Expert;
    loadUnderFader(world, std::string(scenes::mainGamePlay), menu, false);
  } else if (button == "Bonus") {
    store(keys::tut, 0);
    store(keys::all, 0);
    // Written directly rather than stepped, so the stored level becomes the bonus one whatever it
    // was before.
    store(keys::levelNo, LevelCatalogue::kBonusLevel);
    Global::gameMode = Mode::Novice;
    loadUnderFader(world, std::string(scenes::bonus), menu, true);
  } else {
    // Nothing has been written or loaded yet, so the caller can try the name as another kind of
    // button.
    return false;
  }
  return true;
}

}  // namespace tw
