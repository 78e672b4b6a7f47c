#pragma once
// A perspective camera: the math that rendering, tap picking and the headless driver share.
// Screen points are in pixels with the origin at the bottom-left corner and y up.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int depth = 0;  // the enabled camera with the highest depth tagged "MainCamera" is the main one
  glm::vec4 backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};

  // The enabled camera on an object tagged "MainCamera" (highest depth wins), else null.
  static Camera* main(const World& world);

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(glm::vec2 screenSize) const;
  // x, y in screen pixels (bottom-left origin); z is the distance in front of the camera
  // (negative behind it).
  glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
  Ray screenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;
};

}  // namespace tw
