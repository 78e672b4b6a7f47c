#pragma once
// A bare track piece for the chain tests: its named dressings as empty children and its exit.
#include <initializer_list>

#include "engine/core/World.h"
#include "game/track/EnvironmentPatch.h"

namespace tw::testing {

inline EnvironmentPatch& makePatch(World& world, const char* name, float length,
                                   std::initializer_list<const char*> dressings) {
  GameObject& p = world.createObject(name);
  for (const char* d : dressings) world.createObject(d, &p.transform());
  GameObject& exit = world.createObject("Exit", &p.transform());
  exit.transform().setLocalPosition({0, 0, length});
  auto& ep = p.addComponent<EnvironmentPatch>();
  ep.exit = Ref<GameObject>(&exit);
  return ep;
}

}  // namespace tw::testing
