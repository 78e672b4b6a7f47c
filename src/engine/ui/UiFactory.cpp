/*
 * Assembles controls from small pieces: a rect makes the object, an image or text adds its
 * component to that same object, and the larger controls nest these and link the parts to their
 * main component. Links and returned references point straight at components, so the code relies
 * on a component keeping its address while others are added.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tw {
namespace {

const glm::vec4 kTrack{0.2f, 0.2f, 0.25f, 1};
const glm::vec4 kFill{0.3f, 0.75f, 0.35f, 1};

// For parts that only give others a place: a stretched rect with no graphic of its own.
RectTransform& stretched(World& world, std::string name, Transform& parent) {
  RectTransform& r = UiFactory::rect(world, std::move(name), parent);
  r.stretch();
  return r;
}

}  // namespace

Canvas& UiFactory::canvas(World& world, std::string name, int sortOrder) {
  // Created without a parent, so a canvas starts a tree of its own, under which the other builders
  // can hang their objects.
  Canvas& c = world.createObject(std::move(name)).addComponent<Canvas>();
  c.sortOrder = sortOrder;
  return c;
}

RectTransform& UiFactory::rect(World& world, std::string name, Transform& parent) {
  return world.createObject(std::move(name), &parent).addComponent<RectTransform>();
}

Image& UiFactory::image(World& world, std::string name, Transform& parent, glm::vec4 color) {
  RectTransform& r = rect(world, std::move(name), parent);
  Image& i = r.gameObject().addComponent<Image>();
  i.color = color;
  return i;
}

Text& UiFactory::text(World& world, std::string name, Transform& parent, std::string value,
                      int fontSize) {
  RectTransform& r = rect(world, std::move(name), parent);
  // The height follows the font size: 40 gives a box 60 units high.
  r.sizeDelta = {400, static_cast<float>(fontSize) * 1.5f};
  Text& t = r.gameObject().addComponent<Text>();
  t.setText(std::move(value));
  t.fontSize = fontSize;
  return t;
}

Button& UiFactory::button(World& world, std::string name, Transform& parent, std::string label) {
  Image& background = image(world, std::move(name), parent);
  // image adds its component to an object made by rect, so a RectTransform is there and the
  // pointer is used without a null check.
  background.getComponent<RectTransform>()->sizeDelta = {300, 100};
  Button& b = background.gameObject().addComponent<Button>();
  Text& t = text(world, "Text", background.transform(), std::move(label));
  t.getComponent<RectTransform>()->stretch();
  t.alignment = TextAnchor::MiddleCenter;
  // Takes the label out of pointer hits and leaves them to the background, whose object carries
  // the Button.
  t.raycastTarget = false;
  return b;
}

Slider& UiFactory::slider(World& world, std::string name, Transform& parent, bool withHandle) {
  RectTransform& root = rect(world, std::move(name), parent);
  root.sizeDelta = {600, 40};
  image(world, "Background", root.transform(), kTrack).getComponent<RectTransform>()->stretch();
  RectTransform& fillArea = stretched(world, "Fill Area", root.transform());
  Image& fill = image(world, "Fill", fillArea.transform(), kFill);
  fill.getComponent<RectTransform>()->stretch();
  Slider& s = root.gameObject().addComponent<Slider>();
  s.fillRect = fill.getComponent<RectTransform>();
  // Without a handle, handleRect and targetGraphic keep their defaults.
  if (withHandle) {
    RectTransform& area = stretched(world, "Handle Slide Area", root.transform());
    Image& handle = image(world, "Handle", area.transform());
    auto* h = handle.getComponent<RectTransform>();
    h->anchorMin = {0, 0};
    h->anchorMax = {0, 1};
    h->sizeDelta = {50, 20};
    s.handleRect = h;
    s.targetGraphic = &handle;
  }
  // Comes after the links are set, so the call already finds the fill and the handle.
  s.setValueWithoutNotify(s.value());
  return s;
}

Toggle& UiFactory::toggle(World& world, std::string name, Transform& parent, std::string label) {
  RectTransform& root = rect(world, std::move(name), parent);
  root.sizeDelta = {400, 80};
  Image& box = image(world, "Background", root.transform());
  box.getComponent<RectTransform>()->set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80});
  Image& mark = image(world, "Checkmark", box.transform(), kFill);
  // An inset of 12 on each side leaves a mark of 56 units in the 80-unit box.
  mark.getComponent<RectTransform>()->stretch(12, 12, 12, 12);
  Text& t = text(world, "Label", root.transform(), std::move(label));
  // The 100 clears the 80-unit box and leaves a gap of 20 before the label.
  t.getComponent<RectTransform>()->stretch(100, 0, 0, 0);
  t.alignment = TextAnchor::MiddleLeft;
  Toggle& tg = root.gameObject().addComponent<Toggle>();
  tg.targetGraphic = &box;
  tg.checkmark = &mark;
  // Setting the value it already has still runs refresh, which brings the newly linked check mark
  // into line; setIsOn would return early on an equal value.
  tg.setIsOnWithoutNotify(tg.isOn());
  return tg;
}

ScrollRect& UiFactory::scrollView(World& world, std::string name, Transform& parent) {
  // With zero alpha the view has an image but shows no background.
  Image& view = image(world, std::move(name), parent, {1, 1, 1, 0});
  view.getComponent<RectTransform>()->sizeDelta = {800, 600};
  view.gameObject().addComponent<RectMask>();
  // Content is a child of the object that holds the RectMask, so pages placed under it sit below
  // the mask in the tree.
  RectTransform& content = rect(world, "Content", view.transform());
  content.stretch();
  ScrollRect& s = view.gameObject().addComponent<ScrollRect>();
  s.content = &content;
  return s;
}

}  // namespace tw
