#pragma once
// A small vector canvas for drawing icons by code. Shapes are signed distance functions in
// pixel units (negative inside); filling one gives each pixel the share of it the shape covers,
// so every edge is anti-aliased without supersampling, and outlines and soft shadows are just
// the same distance offset or blurred.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace tw::icons {

// Distance in pixels from a point (x right, y down, origin at the top-left corner) to a
// shape's edge: negative inside.
using Sdf = std::function<float(glm::vec2)>;

namespace sdf {
Sdf circle(glm::vec2 centre, float radius);
Sdf roundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
// A stroke from a to b with round ends.
Sdf segment(glm::vec2 a, glm::vec2 b, float halfWidth);
// Round-jointed strokes through the points.
Sdf polyline(const std::vector<glm::vec2>& points, float halfWidth);
// Any simple polygon, either winding.
Sdf polygon(std::vector<glm::vec2> points);
// A stroke along a circle from angle `from` to `to` (radians, clockwise on screen from +x).
Sdf arc(glm::vec2 centre, float radius, float from, float to, float halfWidth);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
// Grows (positive) or shrinks the shape by `amount` pixels.
Sdf grow(Sdf a, float amount);
Sdf moved(Sdf a, glm::vec2 offset);
// Turned by `radians` about `pivot`.
Sdf rotated(Sdf a, glm::vec2 pivot, float radians);
}  // namespace sdf

class IconCanvas {
 public:
  explicit IconCanvas(int size);

  int size() const { return size_; }
  // Paints `colour` where the shape is, blended over what is there.
  void fill(const Sdf& shape, const glm::vec4& colour);
  // A vertical gradient from `top` at y0 to `bottom` at y1.
  void fillGradient(const Sdf& shape, const glm::vec4& top, const glm::vec4& bottom, float y0,
                    float y1);
  // A soft shadow of the shape, `blur` pixels wide.
  void shadow(const Sdf& shape, glm::vec2 offset, float blur, const glm::vec4& colour);
  // The game's icon look in one call: drop shadow, dark outline, then a top-lit gradient fill.
  void styled(const Sdf& shape, const glm::vec4& colour, float outline = 4.0f);

  // Straight (not premultiplied) RGBA8, rows top to bottom.
  TexturePtr toTexture(std::string name) const;

 private:
  void paint(const Sdf& shape, float soft, const std::function<glm::vec4(glm::vec2)>& colourAt);

  int size_;
  std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace tw::icons
