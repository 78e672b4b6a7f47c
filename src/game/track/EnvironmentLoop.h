#pragma once
// Runs several track generators one after another, each taking over where the last stopped.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class EnvironmentGenerator;

class EnvironmentLoop : public Behaviour<EnvironmentLoop> {
 public:
  std::vector<Ref<EnvironmentGenerator>> generators;  // template
  int counter = 0;
  Ref<GameObject> target;  // template: the boat

  void start() override;
  void NextEnvironment();

 private:
  EnvironmentGenerator* current() const;
};

}  // namespace tw
