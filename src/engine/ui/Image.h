#pragma once
// A coloured rectangle, optionally textured with a sprite.
//   Simple  the sprite stretched over the rectangle (or fitted, keeping its aspect).
//   Sliced  nine-slice: the border texels keep their size, the middle stretches; borders
//           shrink evenly when the rectangle is smaller than they are.
//   Filled  only fillAmount (0..1) of it, growing from fillOrigin: a health bar or a timer.
//           Horizontal: origin 0 left, 1 right. Vertical: 0 bottom, 1 top.
//           Radial360: 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise or not.
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace tw {

class Image : public Behaviour<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;  // no texture: a plain colour
  Type type = Type::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  glm::vec4 border{0};  // left, bottom, right, top, in sprite texels (and canvas units)
  bool fillCenter = true;

  void populate(UiBatcher& out, const UiGeometry& geometry, const glm::vec4& color) override;

  // The part of the rectangle it covers before filling: all of it, or the sprite's aspect
  // fitted and centred.
  UiRect drawRect(const UiRect& rect) const;
  // The sprite's rectangle in texture coordinates: u0, v0 (top-left), u1, v1.
  glm::vec4 spriteUv() const;

 private:
  void populateSimple(UiBatcher& out, const UiGeometry& g, const UiRect& r, const glm::vec4& color);
  void populateSliced(UiBatcher& out, const UiGeometry& g, const UiRect& r, const glm::vec4& color);
  void populateFilled(UiBatcher& out, const UiGeometry& g, const UiRect& r, const glm::vec4& color);
  void populateRadial(UiBatcher& out, const UiGeometry& g, const UiRect& r, float amount,
                      const glm::vec4& color);
};

}  // namespace tw
