/*
 * Fits objects of the run with trigger boxes, bodies and meshes, and looks up the selected boat.
 * The helpers add components to the object they are given, except the model child, which first
 * creates an object of its own under the parent.
 */
#include "content/run/RunParts.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/models/Models.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw::content {

namespace {

// The models carry their colours per vertex: one plain material serves them all, and the
// renderer draws each model's copies in one go.
const MaterialPtr& plainMaterial() {
  static const MaterialPtr m = std::make_shared<Material>(glm::vec4(1), "Run");
  return m;
}

constexpr glm::vec3 kBubbleSize{5, 4, 7.5f};
constexpr glm::vec4 kBubbleColor{0.55f, 0.85f, 1.0f, 0.3f};

}  // namespace

BoxCollider& addTriggerBox(GameObject& o, glm::vec3 size, glm::vec3 center) {
  auto& box = o.addComponent<BoxCollider>();
  box.size = size;
  box.center = center;
  box.isTrigger = true;
  return box;
}

// Kinematic means that code moves the body, not forces or gravity.
void addKinematicBody(GameObject& o) {
  auto& body = o.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
}

void addModel(GameObject& o, std::string_view model) {
  o.addComponent<MeshRenderer>(models::get(model), plainMaterial());
}

GameObject& addModelChild(World& world, GameObject& parent, std::string_view model, glm::vec3 local,
                          glm::vec3 scale) {
  GameObject& o = world.createObject(std::string(model), &parent.transform());
  o.transform().setLocalPosition(local);
  o.transform().setLocalScale(scale);
  addModel(o, model);
  return o;
}

// Without a store the answer is boat 0, so callers need no check of their own.
int chosenBoat() {
  const PrefStore* store = Global::store();
  return store ? StoredKeys::getInt(*store, keys::shipSelected) : 0;
}

void addShieldBubble(GameObject& o) {
  static const MeshPtr bubble = [] {
    MeshBuilder b;
    b.icoSphere(glm::scale(glm::mat4(1), kBubbleSize), 2, kBubbleColor);
    return b.buildShared("ShieldBubble");
  }();
  // Each bubble gets its own material, because setting transparency on the shared one would affect
  // every model that uses it. The tint and the 0.3 opacity come from the mesh's colour.
  auto material = std::make_shared<Material>(glm::vec4(1), "ShieldBubble");
  material->transparent = true;
  o.addComponent<MeshRenderer>(bubble, material);
}

}  // namespace tw::content
