#pragma once
// The arena's animals in parts: a body and legs that swing from their hips as the animal walks
// and runs and tuck up in a jump. Each leg carries an animator with the states the body's
// animator has ("idle_01", "walk", "run", "jump"), so playing a state on every animator of the
// animal moves body and legs together; diagonal legs swing in opposite phase.
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace tw {
class GameObject;
class World;
}  // namespace tw

namespace tw::content::pets {

// Leg swing rates, matched to the body's bounce (content/anim Controllers.cpp: 3 steps a
// second walking, 5.5 running; a leg swings once every two steps).
inline constexpr float kWalkStepsPerSecond = 3;
inline constexpr float kRunStepsPerSecond = 5.5f;

ControllerPtr legController(bool secondPair);
// The model as a body child and one child per leg, each with its animator. False (and nothing
// added) for a name that is no pet.
bool addRiggedModel(World& world, GameObject& animal, std::string_view model);

}  // namespace tw::content::pets
