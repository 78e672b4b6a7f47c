// Designer's sheet: the accessibility choices and the caption line.
#include "content/access/AccessTemplates.h"

#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/access/AccessUI.h"
#include "game/access/Captions.h"

namespace tw::content {
namespace {

using namespace ui;

constexpr glm::vec2 kPanelSize{940, 1240};
constexpr float kRowY0 = 320;
constexpr float kRowStep = 190;
constexpr glm::vec2 kRowSize{800, 150};

// A row that switches one choice: its label, and the tick while the choice is on.
GameObject& tickRow(World& world, Transform& panel, const char* name, const char* key, float y,
                    const Ref<AccessUI>& self) {
  Button& b = button(world, name, panel, key, colors::secondary);
  place(b.gameObject(), anchors::centre, {0, y}, kRowSize);
  // The label keeps clear of the tick on the right, however large the text.
  b.transform().find("Text")->gameObject().getComponent<RectTransform>()->stretch(40, 0, 120, 0);
  onClick(b, self, &AccessUI::OnButtonPressed);
  Image& mark = icon(world, "Tick", b.transform(), "Check", {70, 70});
  place(mark.gameObject(), {1, 0.5f}, {-60, 0}, {70, 70});
  return mark.gameObject();
}

GameObject& buildAccess(World& world) {
  GameObject& root = screenRoot(world, "Access");
  auto& access = root.addComponent<AccessUI>();
  const Ref<AccessUI> self(&access);
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kPanelSize);
  Transform& p = panel.transform();
  Text& title = label(world, "Title", p, "access.title", sizes::title);
  place(title.gameObject(), anchors::top, {0, -100}, {kPanelSize.x - 100, 120});
  float y = kRowY0;
  access.reducedMotionTick = &tickRow(world, p, "ReducedMotion", "access.reducedMotion", y, self);
  y -= kRowStep;
  access.paletteTick = &tickRow(world, p, "ColorBlindPalette", "access.palette", y, self);
  y -= kRowStep;
  access.captionsTick = &tickRow(world, p, "Captions", "access.captions", y, self);
  y -= kRowStep;
  // The size button says which size is in force; a press moves on to the next.
  Button& size = button(world, "TextSize", p, "access.textSize", colors::secondary);
  place(size.gameObject(), anchors::centre, {0, y}, {kRowSize.x, kRowSize.y + 40});
  size.transform().find("Text")->gameObject().getComponent<RectTransform>()->stretch(20, 70, 20,
                                                                                     10);
  onClick(size, self, &AccessUI::OnButtonPressed);
  Text& current = value(world, "TextSizeValue", size.transform(), sizes::body, colors::sand);
  current.getComponent<RectTransform>()->stretch(20, 10, 20, 90);
  current.bold = true;
  access.textSizeValue = &current;
  Button& back = button(world, "AccessBack", p, "menu.close", colors::secondary);
  place(back.gameObject(), anchors::bottom, {0, 110}, {400, 130});
  onClick(back, self, &AccessUI::OnButtonPressed);
  return root;
}

// A shaded strip under the track's title, over the far water: clear of the boat, of the
// HUD's buttons at the sides and of the title. It lets every touch through.
GameObject& buildCaption(World& world) {
  Canvas& canvas = UiFactory::canvas(world, "Caption", kCaptionSortOrder);
  canvas.hostsScreens = false;
  GameObject& root = canvas.gameObject();
  auto& line = root.addComponent<CaptionLine>();
  Image& band = UiFactory::image(world, "Band", root.transform(), {0.02f, 0.05f, 0.09f, 0.82f});
  place(band.gameObject(), anchors::top, {0, -470}, {600, 110});
  band.raycastTarget = false;
  Text& text = value(world, "Text", band.transform(), sizes::body, colors::sail);
  text.getComponent<RectTransform>()->stretch(20, 8, 20, 8);
  text.wrap = true;
  text.bestFit = true;
  text.minSize = sizes::small - 6;
  line.text = &text;
  line.band = &band.gameObject();
  band.gameObject().setActive(false);
  return root;
}

}  // namespace

void registerAccessTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(AccessUI::kTemplate), buildAccess);
  catalog.addTemplate(std::string(CaptionLine::kTemplate), buildCaption);
}

}  // namespace tw::content
