/*
 * Fills a world with a fixed display: a camera, sun, sky and water, then a grid of models, then a
 * strip of UI samples along the bottom of the screen. Registration only hands the build function
 * to the catalog under the scene's name; the objects are made when that function is called with a
 * world. Its three steps share nothing but that world, and none looks up what another has made.
 * The one global setting touched is the text language, which is put back once the Spanish sample
 * has been read.
 */
#include "content/gallery/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/icons/Icons.h"
#include "content/models/ModelFamilies.h"
#include "content/models/Models.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiFactory.h"

namespace tw::content {
namespace {

// Layout sheet: models stand in rows across the water, big ones at the back.
constexpr int kColumns = 7;
// Kept above kMaxModelSize, so two neighbours of the full 7.5 units still have half a unit between
// them, before their turn is counted. Change the two together.
constexpr float kColumnSpacing = 8.0f;
constexpr float kRowSpacing = 9.0f;
constexpr float kFirstRowZ = 22.0f;
constexpr float kMaxModelSize = 7.5f;  // larger models are shown scaled down to this
constexpr float kTimeOfDay = 10.5f;
constexpr glm::vec3 kCameraPosition{0, 48, -6};
constexpr glm::vec3 kCameraTarget{0, 0, 44};
constexpr glm::vec4 kLabelColor{0.96f, 0.97f, 1.0f, 1};

// An exact match on the name; with no dressings it is false for every model, and all of them are
// placed.
bool isDressing(const std::vector<models::ModelEntry>& dressings, const std::string& name) {
  return std::any_of(dressings.begin(), dressings.end(),
                     [&](const models::ModelEntry& d) { return d.name == name; });
}

void placeModels(World& world) {
  // One material serves the whole grid, so a change to it shows on every model.
  auto shared = std::make_shared<Material>(glm::vec4(1), "Gallery");
  // Counts placed models only, so a skipped dressing leaves no hole in the grid.
  int i = 0;
  const std::vector<models::ModelEntry> dressings = models::dressingModels();
  for (const std::string& name : models::names()) {
    // Track dressings span the whole river; they are reviewed in a run, not in this grid.
    if (isDressing(dressings, name)) continue;
    // Every listed name has to resolve to a mesh, because its bounds are read straight away.
    const MeshPtr mesh = models::get(name);
    GameObject& o = world.createObject(name);
    const glm::vec3 extent = mesh->boundsMax - mesh->boundsMin;
    const float size = std::max({extent.x, extent.y, extent.z});
    // The longest side decides: a model 15 units long is halved, one of 5 keeps its size. Small
    // models are never enlarged, which also keeps a size of zero out of the division.
    const float scale = size > kMaxModelSize ? kMaxModelSize / size : 1.0f;
    const int row = i / kColumns, col = i % kColumns;
    // Centres the columns on x = 0, from -24 to 24. The tenth model (i = 9) falls in row 1, column
    // 2, at x = -8 and z = 31.
    const float x = (static_cast<float>(col) - (kColumns - 1) * 0.5f) * kColumnSpacing;
    o.transform().setPosition({x, 0, kFirstRowZ + static_cast<float>(row) * kRowSpacing});
    o.transform().setLocalScale(glm::vec3(scale));
    o.transform().setEulerAngles({0, 200, 0});  // a three-quarter view towards the camera
    o.addComponent<MeshRenderer>(mesh, shared);
    ++i;
  }
}

void placeEnvironment(World& world) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(kCameraPosition);
  cam.transform().lookAt(kCameraTarget);
  Camera& camera = cam.addComponent<Camera>();
  camera.fieldOfView = 55;
  camera.farClipPlane = 600;
  cam.addComponent<AudioListener>();

  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<Light>();

  world.createObject("Sky").addComponent<Sky>().timeOfDay = kTimeOfDay;
  world.createObject("Water").addComponent<WaterSurface>();

  RenderSettings& settings = RenderSettings::ensure(world);
  settings.fog = true;
  settings.fogDensity = 0.006f;
}

Image& icon(World& world, const std::string& name, Transform& parent, glm::vec2 at, float size) {
  Image& img = UiFactory::image(world, name, parent);
  // An icon without a texture gets no sprite but is still laid out, so the others keep their
  // places. The sprite's rectangle covers the whole texture, in pixels.
  if (TexturePtr tex = icons::get(name))
    img.sprite =
        Sprite{tex, {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)}};
  img.getComponent<RectTransform>()->set({0, 0}, {0, 0}, {0.5f, 0.5f}, at, {size, size});
  return img;
}

void placeUiStrip(World& world) {
  Canvas& canvas = UiFactory::canvas(world, "Canvas");
  Transform& root = canvas.transform();

  Image& strip = UiFactory::image(world, "Strip", root, {0.05f, 0.12f, 0.2f, 0.78f});
  // The anchors span the parent's full width, so the width of 0 adds nothing to it; only the
  // height of 560 is a real measure.
  strip.getComponent<RectTransform>()->set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 560});
  Transform& s = strip.transform();

  // The same line in both languages, straight from the text table.
  Text& english = UiFactory::text(world, "SampleEnglish", s, Texts::get("popup.exitQuestion"), 40);
  english.color = kLabelColor;
  // Stretched along the top edge, so -60 trims the width by 30 on each side. The line ends 80
  // below the top, and the Spanish one starts at 85.
  english.getComponent<RectTransform>()->set({0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-60, 60});
  Text& spanish = UiFactory::text(world, "SampleSpanish", s, "", 40);
  {
    // The lookup follows the current language, which is shared by all texts, so it is switched for
    // this one call and restored at once. Otherwise later lookups would come back in Spanish.
    const Language before = Texts::language();
    Texts::setLanguage(Language::Spanish);
    spanish.setText(Texts::get("popup.exitQuestion"));
    Texts::setLanguage(before);
  }
  spanish.color = kLabelColor;
  spanish.getComponent<RectTransform>()->set({0, 1}, {1, 1}, {0.5f, 1}, {0, -85}, {-60, 60});

  Button& play = UiFactory::button(world, "Play", s, "PLAY");
  // Anchors and pivot are all at the lower left corner, so positions are measured from there: this
  // button runs from x = 60 to 360, and the next begins at 400.
  play.getComponent<RectTransform>()->set({0, 0}, {0, 0}, {0, 0}, {60, 250}, {300, 110});
  Button& off = UiFactory::button(world, "Disabled", s, "LOCKED");
  off.interactable = false;
  off.getComponent<RectTransform>()->set({0, 0}, {0, 0}, {0, 0}, {400, 250}, {300, 110});

  Slider& slider = UiFactory::slider(world, "Volume", s);
  slider.setValue(0.65f);
  // Level with the middle of the buttons: 285 + 20 and 250 + 55 both give 305.
  slider.getComponent<RectTransform>()->set({0, 0}, {0, 0}, {0, 0}, {740, 285}, {280, 40});

  Image& health = UiFactory::image(world, "HealthFill", s, {0.9f, 0.2f, 0.25f, 1});
  health.type = Image::Type::Filled;
  health.fillAmount = 0.7f;
  health.getComponent<RectTransform>()->set({0, 0}, {0, 0}, {0, 0}, {60, 170}, {500, 40});

  Image& radial = UiFactory::image(world, "TimerFill", s, {1.0f, 0.8f, 0.2f, 1});
  radial.type = Image::Type::Filled;
  radial.fillMethod = Image::FillMethod::Radial360;
  radial.fillAmount = 0.6f;
  radial.getComponent<RectTransform>()->set({0, 0}, {0, 0}, {0, 0}, {620, 130}, {110, 110});

  const std::vector<std::string> iconNames = icons::names();
  // Shares a width of 1000 among the icons; the minimum of 1 avoids dividing by zero when there
  // are none. With 20 icons the step is 50, each is 46 wide, and they run from x = -475 to 475.
  // The step has to stay above 4 for an icon to have any size.
  const float step = 1000.0f / static_cast<float>(std::max<size_t>(iconNames.size(), 1));
  float x = -500.0f + step * 0.5f;
  for (const std::string& name : iconNames) {
    Image& img = icon(world, name, s, {x, 60}, std::min(step - 4.0f, 70.0f));
    // Moves the anchors from the corner that icon() uses to the middle of the bottom edge, because
    // x is counted from the centre here. Left at the corner, half of the row would fall off the
    // strip's left side.
    img.getComponent<RectTransform>()->set(
        {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {x, 60},
        {std::min(step - 4.0f, 70.0f), std::min(step - 4.0f, 70.0f)});
    x += step;
  }
}

void buildGallery(World& world) {
  placeEnvironment(world);
  placeModels(world);
  placeUiStrip(world);
}

}  // namespace

void registerGallery(Catalog& catalog) {
  catalog.addScene(kGalleryScene, buildGallery);
}

}  // namespace tw::content
