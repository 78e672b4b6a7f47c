#include "content/Content.h"
#include "content/models/Models.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/SoundControllerTemplate.h"
#include "content/ui/UiTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "game/menus/StartMenuUI.h"
#include "game/session/Global.h"
#include "game/session/SceneComponents.h"
#include "game/session/StoredKeys.h"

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

// The menu's harbour: Noah's chosen boat at anchor in the late afternoon, seen from the quay.
constexpr float kMenuHour = 17.0f;
constexpr glm::vec3 kMenuCamera{0, 3.5f, -4};
constexpr glm::vec3 kMenuLook{0, 0.5f, 9};
constexpr glm::vec3 kMenuBoat{0, 0, 9};
constexpr glm::vec3 kMenuBoatTurn{0, 215, 0};
constexpr glm::vec3 kSunAngles{35, 40, 0};

void buildHarbour(World& world) {
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles(kSunAngles);
  sun.addComponent<Light>();
  world.createObject("Sky").addComponent<Sky>().timeOfDay = kMenuHour;
  world.createObject("Water").addComponent<WaterSurface>();
  const PrefStore* store = Global::store();
  const int ship = store ? StoredKeys::getInt(*store, keys::shipSelected) : 0;
  // A damaged choice shows the first boat rather than the missing-model block.
  std::string model = "Boat" + std::to_string(ship);
  if (!models::exists(model)) model = "Boat0";
  auto material = std::make_shared<Material>(glm::vec4(1), "Menu");
  GameObject& boat = world.createObject("Boat");
  boat.transform().setPosition(kMenuBoat);
  boat.transform().setEulerAngles(kMenuBoatTurn);
  boat.addComponent<MeshRenderer>(models::get(model), material);
  world.createObject("Noah", &boat.transform())
      .addComponent<MeshRenderer>(models::get("Noah"), material);
}

// The menu until the full main menu is in: the balance and the four play buttons.
void buildMenu(World& world) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(kMenuCamera);
  cam.transform().lookAt(kMenuLook);
  cam.addComponent<Camera>();
  cam.addComponent<AudioListener>();
  buildHarbour(world);
  // Placed while the scene is built, so the buttons are there from the menu's first frame.
  world.instantiate(StartMenuUI::kTemplate, &addSceneCanvas(world));
}

}  // namespace

void registerSessionScenes(Catalog& catalog) {
  catalog.addScene(kLaunchScene, buildLaunch);
  catalog.addScene(kMenuScene, buildMenu);
}

}  // namespace tw::content
