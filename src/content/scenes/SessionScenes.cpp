#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/SoundControllerTemplate.h"
#include "content/ui/UiTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/menus/StartMenuUI.h"
#include "game/session/Global.h"
#include "game/session/SceneComponents.h"

namespace tw::content {
namespace {

constexpr int kFrameRate = 60;

void buildLaunch(World& world) {
  GameObject& global = world.createObject("Global");
  global.addComponent<Global>();
  global.addComponent<TargetFrameRate>().FrameRate = kFrameRate;

  sounds::attachSoundController(world.createObject("SoundController"));

  GameObject& loader = world.createObject("SceneLoader");
  loader.addComponent<SceneLoader>().scene = kMenuScene;
}

// The menu until the full main menu is in: the balance and the four play buttons.
void buildMenu(World& world) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 6, -12});
  cam.transform().lookAt({0, 2, 10});
  cam.addComponent<Camera>();
  cam.addComponent<AudioListener>();
  // Placed while the scene is built, so the buttons are there from the menu's first frame.
  world.instantiate(StartMenuUI::kTemplate, &addSceneCanvas(world));
}

}  // namespace

void registerSessionScenes(Catalog& catalog) {
  catalog.addScene(kLaunchScene, buildLaunch);
  catalog.addScene(kMenuScene, buildMenu);
}

}  // namespace tw::content
