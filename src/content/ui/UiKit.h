#pragma once
// The game's look for screens, as a designer's sheet: one palette, one type scale and the few
// pieces every screen is made of (cards, labels, buttons, bars), so each template reads as its
// layout and nothing else. All sizes are units of the 1080 × 1920 portrait reference.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace tw {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class World;
}  // namespace tw

namespace tw::content::ui {

// Palette: deep water, lagoon, sand, sail white, coin gold, and a warning coral.
namespace colors {
inline constexpr glm::vec4 deepWater{0.055f, 0.165f, 0.278f, 1};
inline constexpr glm::vec4 lagoon{0.106f, 0.435f, 0.541f, 1};
inline constexpr glm::vec4 foam{0.62f, 0.86f, 0.9f, 1};
inline constexpr glm::vec4 sand{0.949f, 0.831f, 0.608f, 1};
inline constexpr glm::vec4 sail{0.98f, 0.97f, 0.94f, 1};
inline constexpr glm::vec4 gold{0.961f, 0.761f, 0.259f, 1};
inline constexpr glm::vec4 coral{0.91f, 0.408f, 0.29f, 1};
inline constexpr glm::vec4 kelp{0.29f, 0.659f, 0.365f, 1};
inline constexpr glm::vec4 ink{0.11f, 0.13f, 0.17f, 1};
inline constexpr glm::vec4 dim{0, 0, 0, 0.6f};
inline constexpr glm::vec4 clear{0, 0, 0, 0};
// Button tints over the art kit's green backdrop: the main way on, and every other choice.
inline constexpr glm::vec4 primary{1, 1, 1, 1};
inline constexpr glm::vec4 secondary{0.42f, 0.72f, 1, 1};
}  // namespace colors

namespace sizes {
inline constexpr int title = 84;
inline constexpr int heading = 60;
inline constexpr int body = 46;
inline constexpr int small = 34;
}  // namespace sizes

// Anchors and pivots, as fractions of the parent: (0, 0) is its bottom-left corner.
namespace anchors {
inline constexpr glm::vec2 topLeft{0, 1};
inline constexpr glm::vec2 top{0.5f, 1};
inline constexpr glm::vec2 topRight{1, 1};
inline constexpr glm::vec2 centre{0.5f, 0.5f};
inline constexpr glm::vec2 bottomLeft{0, 0};
inline constexpr glm::vec2 bottom{0.5f, 0};
inline constexpr glm::vec2 bottomRight{1, 0};
}  // namespace anchors

// A rectangle placed by anchor (fraction of the parent), pivot and offset, `size` units big.
RectTransform& place(GameObject& o, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                     glm::vec2 pivot = anchors::centre);
// The root of a screen template: fills whatever canvas the screen is placed under.
GameObject& screenRoot(World& world, const std::string& name);
// An empty layout node (no graphic: it never catches a touch) filling its parent.
GameObject& group(World& world, const std::string& name, Transform& parent);
// A full-screen image: the dim behind a dialog catches every touch meant for what lies below.
Image& blocker(World& world, Transform& parent, glm::vec4 color = colors::dim);
// A card: the art kit's rounded panel, tinted.
Image& card(World& world, const std::string& name, Transform& parent, glm::vec2 anchor,
            glm::vec2 offset, glm::vec2 size, glm::vec4 color = colors::sail);
// A label bound to an entry of the text table; it follows the language.
Text& label(World& world, const std::string& name, Transform& parent, const std::string& key,
            int fontSize, glm::vec4 color = colors::ink);
// A label for values the game fills in (scores, counters).
Text& value(World& world, const std::string& name, Transform& parent, int fontSize,
            glm::vec4 color = colors::ink);
// A button named `name` (the name the screens dispatch on) with a label from the table.
Button& button(World& world, const std::string& name, Transform& parent, const std::string& key,
               glm::vec4 color = colors::primary, glm::vec4 textColor = colors::sail);
// A round icon button (pause, weapon, torch), `diameter` units across.
Button& iconButton(World& world, const std::string& name, Transform& parent, float diameter,
                   glm::vec4 color);
// A bar that shows a value and cannot be dragged.
Slider& bar(World& world, const std::string& name, Transform& parent, glm::vec4 fill,
            glm::vec4 track = colors::deepWater);
// One of the art kit's icons, in its own colours unless tinted.
Sprite iconSprite(const std::string& iconName);
Image& icon(World& world, const std::string& name, Transform& parent, const std::string& iconName,
            glm::vec2 size, glm::vec4 tint = glm::vec4(1));

// A coin and a balance beside it, in a `size` box; returns the balance's text.
Text& coinBalance(World& world, const std::string& name, Transform& parent, glm::vec2 anchor,
                  glm::vec2 offset, glm::vec2 size, int fontSize);

// Calls `handler(buttonName)` on the live screen behind `screen` when the button is clicked.
template <class T>
void onClick(Button& b, Ref<T> screen, void (T::*handler)(const std::string&));
// Calls `handler()` on the live screen behind `screen` when the button is clicked.
template <class T>
void onClick(Button& b, Ref<T> screen, void (T::*handler)());

}  // namespace tw::content::ui

#include "content/ui/UiKitClick.h"
