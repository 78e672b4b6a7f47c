/*
 * Assembles an animal from a body and separate legs, and supplies the two controllers that keep
 * the legs in opposite step. Adding a model fetches its parts from a cache, creates the children
 * under the animal and gives each leg one of the controllers. Parts, material and controllers are
 * held in statics, so animals share them.
 */
#include "content/pets/PetRigs.h"

#include <map>
#include <memory>
#include <string>

#include "content/models/PetParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace tw::content::pets {
namespace {

constexpr float kWalkSwing = 28;  // degrees either way
constexpr float kRunSwing = 42;
constexpr float kJumpTuck = 35;
constexpr float kJumpSeconds = 0.75f;

// One full swing spans two steps, so the frequency is half the step rate. Walking at 3 steps a
// second gives 1.5 swings a second and a clip of about 0.67 s, exactly one period, so the loop
// joins without a jerk.
ClipPtr swing(std::string name, float degrees, float stepsPerSecond, float phase) {
  const float f = stepsPerSecond / 2;
  auto c = std::make_shared<AnimationClip>(std::move(name), 1 / f, true);
  c->turn(Axis::X, Curve::sine(degrees, f, phase));
  return c;
}

AnimatorController build(bool secondPair) {
  AnimatorController c(secondPair ? "PetLegB" : "PetLegA");
  const float phase = secondPair ? 0.5f : 0;
  const int l = c.addLayer("Base");
  c.addState(l, "idle_01", nullptr);
  c.addState(l, "walk", swing("walk", kWalkSwing, kWalkStepsPerSecond, phase));
  c.addState(l, "run", swing("run", kRunSwing, kRunStepsPerSecond, phase));
  // In a jump the front pair reaches forward and the hind pair back.
  auto jump = std::make_shared<AnimationClip>("jump", kJumpSeconds, false);
  jump->turn(Axis::X, Curve::arc(secondPair ? kJumpTuck : -kJumpTuck, kJumpSeconds));
  c.addState(l, "jump", jump);
  // The jump falls back to idle by itself at its end; the other states get no transition here.
  c.addTransition(l, "jump", "idle_01").exitTime(1).blend(0.15f);
  return c;
}

const MaterialPtr& material() {
  static const MaterialPtr m = std::make_shared<Material>(glm::vec4(1), "Pet");
  return m;
}

// Entries in a map stay put as others are added, so the returned reference remains valid. A name
// without a body is cached too.
const models::PetRig& rig(std::string_view model) {
  static std::map<std::string, models::PetRig, std::less<>> cache;
  if (auto it = cache.find(model); it != cache.end()) return it->second;
  return cache.emplace(std::string(model), models::petRig(model)).first->second;
}

}  // namespace

ControllerPtr legController(bool secondPair) {
  static const ControllerPtr a = std::make_shared<const AnimatorController>(build(false));
  static const ControllerPtr b = std::make_shared<const AnimatorController>(build(true));
  return secondPair ? b : a;
}

bool addRiggedModel(World& world, GameObject& animal, std::string_view model) {
  const models::PetRig& r = rig(model);
  // This test must come before any object is created, so that a failed call leaves the animal
  // untouched.
  if (!r.body) return false;
  GameObject& body = world.createObject("Body", &animal.transform());
  body.addComponent<MeshRenderer>(r.body, material());
  for (size_t i = 0; i < r.legs.size(); ++i) {
    GameObject& leg = world.createObject("Leg" + std::to_string(i), &animal.transform());
    leg.transform().setLocalPosition(r.legs[i].hip);
    leg.addComponent<MeshRenderer>(r.legs[i].mesh, material());
    // Front left with hind right, front right with hind left; a bird's two legs alternate.
    const bool second = r.legs.size() == 4 ? (i == 1 || i == 2) : i == 1;
    leg.addComponent<Animator>().controller = legController(second);
  }
  return true;
}

}  // namespace tw::content::pets
