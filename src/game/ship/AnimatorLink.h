#pragma once
// What the run's logic tells an animator: triggers and integer parameters by name. The link
// keeps the last values it was given, so the logic can be checked without a character model;
// the engine's animator is driven from here once it is in the build.
#include <map>
#include <string>
#include <string_view>

namespace tw {

class AnimatorLink {
 public:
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
