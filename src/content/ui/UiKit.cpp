/*
 * Builds the pieces the screen templates are put together from. Apart from screenRoot, which is
 * given no parent, a builder creates its object under the parent passed in, lays the kit's
 * sprites, colours and text settings over it and returns a reference, so a caller can still change
 * what was set here. The larger pieces reuse the smaller: label is a value with a key, and
 * coinBalance joins a group, an icon and a value.
 */
#include "content/ui/UiKit.h"

#include "content/icons/Icons.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace tw::content::ui {
namespace {

constexpr glm::vec2 kButtonSize{520, 130};

// The rectangle spans the full icon square, so the sprite shows the entire picture, not a cut of
// it.
Sprite whole(std::string_view iconName) {
  return {icons::get(iconName), {0, 0, icons::kIconSize, icons::kIconSize}};
}

// The art kit's nine-slice backdrops: rounded corners that keep their size at any size.
void backdrop(Image& img, std::string_view iconName) {
  img.sprite = whole(iconName);
  img.type = Image::Type::Sliced;
  // One width serves all four sides, so the corners match the art only while the icons share this
  // border.
  const float b = icons::kNineSliceBorder;
  img.border = {b, b, b, b};
}

}  // namespace

Sprite iconSprite(const std::string& iconName) {
  return whole(iconName);
}

RectTransform& place(GameObject& o, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                     glm::vec2 pivot) {
  RectTransform* rt = o.getComponent<RectTransform>();
  if (!rt) rt = &o.addComponent<RectTransform>();
  // The same anchor goes in twice, so the rectangle hangs from one point and keeps `size` whatever
  // the parent measures.
  rt->set(anchor, anchor, pivot, offset, size);
  return *rt;
}

GameObject& screenRoot(World& world, const std::string& name) {
  GameObject& o = world.createObject(name);
  o.addComponent<RectTransform>().stretch();
  return o;
}

GameObject& group(World& world, const std::string& name, Transform& parent) {
  RectTransform& r = UiFactory::rect(world, name, parent);
  r.stretch();
  return r.gameObject();
}

Image& blocker(World& world, Transform& parent, glm::vec4 color) {
  Image& dim = UiFactory::image(world, "Blocker", parent, color);
  dim.getComponent<RectTransform>()->stretch();
  return dim;
}

Image& card(World& world, const std::string& name, Transform& parent, glm::vec2 anchor,
            glm::vec2 offset, glm::vec2 size, glm::vec4 color) {
  Image& panel = UiFactory::image(world, name, parent, color);
  place(panel.gameObject(), anchor, offset, size);
  backdrop(panel, "Panel");
  return panel;
}

Text& label(World& world, const std::string& name, Transform& parent, const std::string& key,
            int fontSize, glm::vec4 color) {
  Text& t = value(world, name, parent, fontSize, color);
  t.setKey(key);
  return t;
}

Text& value(World& world, const std::string& name, Transform& parent, int fontSize,
            glm::vec4 color) {
  Text& t = UiFactory::text(world, name, parent, {}, fontSize);
  t.color = color;
  t.alignment = TextAnchor::MiddleCenter;
  t.wrap = false;
  t.raycastTarget = false;
  // Follows the type scale: heading (60) and title (84) come out bold, body (46) and small (34) do
  // not.
  t.bold = fontSize >= sizes::heading;
  // Long titles and Spanish words shrink to their box rather than run off the screen.
  t.bestFit = true;
  // Half the asked size is the floor for shrinking: a body label of 46 goes no lower than 23.
  t.minSize = fontSize / 2;
  return t;
}

Button& button(World& world, const std::string& name, Transform& parent, const std::string& key,
               glm::vec4 color, glm::vec4 textColor) {
  Button& b = UiFactory::button(world, name, parent);
  Image* face = b.getComponent<Image>();
  face->color = color;
  backdrop(*face, "Button");
  b.getComponent<RectTransform>()->sizeDelta = kButtonSize;
  // The label is looked up by its object's name; with no such child the button keeps its face and
  // goes without a key.
  if (Transform* t = b.transform().find("Text")) {
    Text* text = t->gameObject().getComponent<Text>();
    text->setKey(key);
    text->color = textColor;
    text->fontSize = sizes::body;
    text->bold = true;
  }
  return b;
}

Button& iconButton(World& world, const std::string& name, Transform& parent, float diameter,
                   glm::vec4 color) {
  Image& face = UiFactory::image(world, name, parent, color);
  // Only the size is set here; the caller positions the button.
  face.getComponent<RectTransform>()->sizeDelta = {diameter, diameter};
  face.sprite = whole("RoundButton");
  return face.gameObject().addComponent<Button>();
}

Slider& bar(World& world, const std::string& name, Transform& parent, glm::vec4 fill,
            glm::vec4 track) {
  Slider& s = UiFactory::slider(world, name, parent, false);
  s.interactable = false;
  for (Image* img : s.gameObject().getComponentsInChildren<Image>(true)) {
    // Together with interactable off, this lets touches pass through the bar to what lies beneath.
    img->raycastTarget = false;
    // Images are told apart by object name alone: the one called "Fill" takes the fill colour and
    // the others take the track's, so renaming it would lose the contrast.
    img->color = img->gameObject().name() == "Fill" ? fill : track;
  }
  return s;
}

Image& icon(World& world, const std::string& name, Transform& parent, const std::string& iconName,
            glm::vec2 size, glm::vec4 tint) {
  Image& img = UiFactory::image(world, name, parent, tint);
  img.sprite = whole(iconName);
  img.getComponent<RectTransform>()->sizeDelta = size;
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

Text& coinBalance(World& world, const std::string& name, Transform& parent, glm::vec2 anchor,
                  glm::vec2 offset, glm::vec2 size, int fontSize) {
  GameObject& box = group(world, name, parent);
  place(box, anchor, offset, size);
  // In a 300 by 80 box the coin is 64 across and centred at x = 32, flush with the left edge; the
  // text starts at 79 and is 221 wide, ending exactly at 300.
  const float coin = size.y * 0.8f;
  Image& c = icon(world, "CoinIcon", box.transform(), "Coin", {coin, coin});
  place(c.gameObject(), {0, 0.5f}, {coin / 2, 0}, {coin, coin});
  Text& balance = value(world, "Balance", box.transform(), fontSize, colors::gold);
  place(balance.gameObject(), {0, 0.5f}, {coin + 15, 0}, {size.x - coin - 15, size.y * 0.9f},
        {0, 0.5f});
  // Replaces the centring from value, so the number stays beside the coin however many digits it
  // has.
  balance.alignment = TextAnchor::MiddleLeft;
  return balance;
}

}  // namespace tw::content::ui
