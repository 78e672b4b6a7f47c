#pragma once
// Something a UI object draws: an image or a text. It has a colour, it can be a raycast target
// (the thing a touch lands on; an invisible, fully transparent image still is one, which is how
// full-screen blockers work), and it draws only while enabled and active in the hierarchy.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

class UiBatcher;
struct UiGeometry;

class Graphic : public Component {
 public:
  glm::vec4 color{1};
  bool raycastTarget = true;
  // Set by a control that uses this graphic (its pressed and disabled colours); multiplies
  // color when drawn, so the designer's colour is never overwritten.
  glm::vec4 tint{1};

  // Appends its triangles; color already holds the tint and the alpha of its groups.
  virtual void populate(UiBatcher& out, const UiGeometry& geometry, const glm::vec4& color) = 0;
};

}  // namespace tw
