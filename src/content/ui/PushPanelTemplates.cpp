// Designer's sheet: the push panel. It stands high on the right edge, across from the powers,
// clear of the boat in every lane and of the level title: a caption, the gauge
// filling toward the push, the stalled countdown and the push button with its own bar.
#include "content/ui/PushPanelTemplates.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/hud/HudUI.h"
#include "game/track/PushPanelManager.h"

namespace tw::content {
namespace {

using namespace ui;

constexpr glm::vec2 kPanelAt{-165, 1300};
constexpr glm::vec2 kPanelSize{290, 360};
constexpr glm::vec4 kPanelShade{0.055f, 0.165f, 0.278f, 0.6f};
constexpr glm::vec2 kGaugeSize{240, 30};
constexpr glm::vec2 kButtonSize{260, 120};

// A bar that fills from the left, on its dark track.
Image& fillingBar(World& world, const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 at,
                  glm::vec2 size, glm::vec4 fill) {
  Image& track = UiFactory::image(world, name, parent, colors::deepWater);
  place(track.gameObject(), anchor, at, size);
  track.raycastTarget = false;
  Image& f = UiFactory::image(world, "Fill", track.transform(), fill);
  f.getComponent<RectTransform>()->stretch();
  f.type = Image::Type::Filled;
  f.fillAmount = 0;
  f.raycastTarget = false;
  return f;
}

}  // namespace

void addPushPanel(World& world) {
  // The scene is still being built: the HUD has not woken yet, so it is found by its name.
  GameObject* hudObject = world.find("Hud");
  HudUI* hud = hudObject ? hudObject->getComponent<HudUI>() : nullptr;
  if (!hud) {
    log::error("The push panel needs the run's HUD; this level has none");
    return;
  }
  Image& shade = UiFactory::image(world, "PushPanel", hud->transform(), kPanelShade);
  place(shade.gameObject(), anchors::bottomRight, kPanelAt, kPanelSize);
  shade.raycastTarget = false;
  auto& panel = shade.gameObject().addComponent<PushPanelManager>();

  Text& caption =
      label(world, "PushCaption", shade.transform(), "push.gauge", sizes::small, colors::foam);
  place(caption.gameObject(), anchors::top, {0, -35}, {270, 50});
  panel.fillBar = Ref<Image>(&fillingBar(world, "PushGauge", shade.transform(), anchors::top,
                                         {0, -85}, kGaugeSize, colors::gold));
  Text& timer = value(world, "PushTimer", shade.transform(), sizes::heading, colors::sand);
  place(timer.gameObject(), anchors::top, {0, -145}, {270, 76});
  panel.timerText = Ref<Text>(&timer);

  Button& push = button(world, std::string(PushPanelManager::kButton), shade.transform(),
                        "push.button", colors::primary);
  place(push.gameObject(), anchors::bottom, {0, 80}, kButtonSize);
  panel.pushButtonFillBar =
      Ref<Image>(&fillingBar(world, "PushButtonBar", push.transform(), anchors::bottom, {0, 14},
                             {200, 14}, colors::coral));
  panel.pushButton = Ref<GameObject>(&push.gameObject());
  onClick(push, Ref<PushPanelManager>(&panel), &PushPanelManager::pushButtonClick);
}

}  // namespace tw::content
