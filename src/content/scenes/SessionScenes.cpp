#include "content/Content.h"
#include "content/ambience/Ambience.h"
#include "content/models/Models.h"
#include "content/run/RunParts.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/SoundControllerTemplate.h"
#include "content/ui/UiTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/MainMenuUI.h"
#include "game/menus/MainVideo.h"
#include "game/session/Global.h"
#include "game/session/SceneComponents.h"

namespace tw::content {
namespace {

constexpr int kFrameRate = 60;
constexpr int kSplashSortOrder = 1000;  // over every screen
constexpr glm::vec4 kSplashSea{0.07f, 0.33f, 0.52f, 1};
constexpr glm::vec4 kSplashTitle{1.0f, 0.93f, 0.72f, 1};
constexpr glm::vec4 kSplashSubtitle{0.86f, 0.94f, 1.0f, 1};

// The title picture: the game's name over the sea, drawn by the UI so it needs no image file.
// The picture's root; `prompt` receives its "Tap to start" line, hidden until asked for.
GameObject& buildSplashPicture(World& world, GameObject*& prompt) {
  Canvas& canvas = UiFactory::canvas(world, "SplashCanvas", kSplashSortOrder);
  canvas.hostsScreens = false;
  GameObject& root = canvas.gameObject();
  root.addComponent<CanvasGroup>().alpha = 0;
  Image& sea = UiFactory::image(world, "SplashPicture", canvas.transform(), kSplashSea);
  sea.raycastTarget = false;  // a fading picture never swallows the first tap on the menu
  sea.getComponent<RectTransform>()->stretch(0, 0, 0, 0);
  Text& title = UiFactory::text(world, "SplashTitle", sea.transform(), "Tidewright", 150);
  title.color = kSplashTitle;
  title.bold = true;
  title.alignment = TextAnchor::MiddleCenter;
  title.raycastTarget = false;
  title.getComponent<RectTransform>()->set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 120}, {0, 220});
  Text& line = UiFactory::text(world, "SplashSubtitle", sea.transform(), "Noah's voyage", 64);
  line.color = kSplashSubtitle;
  line.alignment = TextAnchor::MiddleCenter;
  line.raycastTarget = false;
  line.getComponent<RectTransform>()->set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -40}, {0, 100});
  Text& tap = UiFactory::text(world, "SplashTapToStart", sea.transform(),
                              Texts::get("splash.tapToStart", "Tap to start"), 60);
  tap.color = kSplashTitle;
  tap.alignment = TextAnchor::MiddleCenter;
  tap.raycastTarget = false;
  tap.getComponent<RectTransform>()->set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -420}, {0, 100});
  tap.gameObject().setActive(false);  // MainVideo shows it while the platform awaits a touch
  prompt = &tap.gameObject();
  return root;
}

void buildLaunch(World& world) {
  GameObject& global = world.createObject("Global");
  global.addComponent<Global>();
  global.addComponent<TargetFrameRate>().FrameRate = kFrameRate;

  sounds::attachSoundController(world.createObject("SoundController"));

  GameObject* prompt = nullptr;
  GameObject& picture = buildSplashPicture(world, prompt);
  GameObject& splash = world.createObject("Splash");
  picture.transform().setParent(&splash.transform(), false);
  MainVideo& video = splash.addComponent<MainVideo>();
  video.image = Ref<GameObject>(&picture);
  video.tapPrompt = Ref<GameObject>(prompt);
  video.nextScene = kMenuScene;
}

// The menu's harbour: Noah's chosen boat at anchor in the late afternoon, seen from the quay.
constexpr float kMenuHour = 17.0f;
constexpr glm::vec3 kMenuCamera{0, 3.5f, -4};
constexpr glm::vec3 kMenuLook{0, 0.5f, 9};
constexpr glm::vec3 kMenuBoat{0, 0, 9};
constexpr glm::vec3 kMenuBoatTurn{0, 215, 0};
constexpr glm::vec3 kSunAngles{35, 40, 0};

GameObject& buildHarbour(World& world) {
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles(kSunAngles);
  sun.addComponent<Light>();
  world.createObject("Sky").addComponent<Sky>().timeOfDay = kMenuHour;
  world.createObject("Water").addComponent<WaterSurface>();
  GameObject& boat = world.createObject("Boat");
  boat.transform().setPosition(kMenuBoat);
  boat.transform().setEulerAngles(kMenuBoatTurn);
  addModel(boat, models::boatName(chosenBoat()));
  addModel(world.createObject("Noah", &boat.transform()), "Noah");
  return boat;
}

// The main menu over the harbour; the boat at anchor is the one the carousel shows.
void buildMenu(World& world) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(kMenuCamera);
  cam.transform().lookAt(kMenuLook);
  cam.addComponent<Camera>();
  cam.addComponent<AudioListener>();
  GameObject& boat = buildHarbour(world);
  ambience::addHighDetail(cam);
  ambience::dressMenuBoat(world, boat);
  // Placed while the scene is built, so the buttons are there from the menu's first frame.
  GameObject* menu = world.instantiate(MainMenuUI::kTemplate, &addSceneCanvas(world));
  MainMenuUI* ui = menu ? menu->getComponentInChildren<MainMenuUI>(true) : nullptr;
  if (!ui) return;
  const Ref<GameObject> shown(&boat);
  ui->onShipShown = [shown](int page) {
    if (GameObject* b = shown.get())
      if (MeshRenderer* r = b->getComponent<MeshRenderer>())
        r->mesh = models::get(models::boatName(page));
  };
}

}  // namespace

void registerSessionScenes(Catalog& catalog) {
  catalog.addScene(kLaunchScene, buildLaunch);
  catalog.addScene(kMenuScene, buildMenu);
}

}  // namespace tw::content
