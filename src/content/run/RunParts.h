#pragma once
// Building blocks shared by the run scene and its templates: trigger volumes, bodies and the
// models that show them.
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace tw {
class World;
namespace content {

BoxCollider& addTriggerBox(GameObject& o, glm::vec3 size, glm::vec3 center = {0, 0, 0});
// Trigger events need a body on one side; a kinematic one is moved by the game alone.
void addKinematicBody(GameObject& o);
// Draws the named model at the object itself.
void addModel(GameObject& o, std::string_view model);
// Draws the named model on a child, so it can be placed and sized apart from the colliders.
GameObject& addModelChild(World& world, GameObject& parent, std::string_view model, glm::vec3 local,
                          glm::vec3 scale = {1, 1, 1});
// The boat chosen in the menu's carousel, as stored (models::boatName maps a damaged choice to
// the first boat).
int chosenBoat();
// The see-through bubble the shield shows around the boat.
void addShieldBubble(GameObject& o);

}  // namespace content
}  // namespace tw
