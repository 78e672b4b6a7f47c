#pragma once
// What the run's logic tells an animator: triggers and integer parameters by name. The link
// passes them on to its animator when the scene gave it one, and keeps the last values it was
// given, so the logic reads the same with or without a model on screen.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace tw {

class Animator;

class AnimatorLink {
 public:
  Ref<Animator> animator;

  void setTrigger(std::string_view name);
  void setInteger(std::string_view name, int value);
  void setBool(std::string_view name, bool value);

  const std::string& lastTrigger() const { return lastTrigger_; }
  int triggerCount() const { return triggerCount_; }
  int integer(std::string_view name) const;

 private:
  std::string lastTrigger_;
  int triggerCount_ = 0;
  std::map<std::string, int, std::less<>> integers_;
};

}  // namespace tw
