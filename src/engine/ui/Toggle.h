#pragma once
// An on/off switch: a click flips it, its check mark graphic draws only while it is on.
#include <functional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace tw {

class Toggle : public Behaviour<Toggle, Selectable> {
 public:
  Ref<Graphic> checkmark;
  std::vector<std::function<void(Toggle&)>> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void awake() override { refresh(); }
  void click() override;

 private:
  void refresh();
  bool isOn_ = true;
};

}  // namespace tw
