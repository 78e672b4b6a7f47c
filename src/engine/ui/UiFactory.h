#pragma once
// Standard controls put together the usual way, for screen builders and tests. Each returns
// the main component; the parts have fixed names so builders can find and restyle them:
//   button      image, label child "Text"
//   slider      "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle"
//   toggle      "Background"/"Checkmark", label "Label"
//   scroll view image and RectMask on the view, pages go under its child "Content"
// Build inside world.build() like any scene content, so awake sees the finished control.
#include <string>

#include <glm/vec4.hpp>

namespace tw {

class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;
class World;

class UiFactory {
 public:
  static Canvas& canvas(World& world, std::string name, int sortOrder = 0);
  // Centred in its parent, 100 × 100 units.
  static RectTransform& rect(World& world, std::string name, Transform& parent);
  static Image& image(World& world, std::string name, Transform& parent,
                      glm::vec4 color = glm::vec4(1));
  static Text& text(World& world, std::string name, Transform& parent, std::string value,
                    int fontSize = 40);
  static Button& button(World& world, std::string name, Transform& parent, std::string label = {});
  static Slider& slider(World& world, std::string name, Transform& parent, bool withHandle = true);
  static Toggle& toggle(World& world, std::string name, Transform& parent, std::string label = {});
  static ScrollRect& scrollView(World& world, std::string name, Transform& parent);
};

}  // namespace tw
