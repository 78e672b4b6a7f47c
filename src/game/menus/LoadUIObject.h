#pragma once
// Places a named screen template into the scene's UI when the scene starts. It does not make
// the placed screen any class's live instance; the screen's own set-up does what it needs.
#include <string>

#include "engine/core/Component.h"

namespace tw {

class LoadUIObject : public Behaviour<LoadUIObject> {
 public:
  std::string uiObject;  // template name without the "Prefabs/" prefix

  void start() override;
};

}  // namespace tw
