#pragma once
// Starts the install-tracking SDK before its first frame (a log line off Android).
#include "engine/core/Component.h"

namespace tw {

class ClickzinController : public Behaviour<ClickzinController> {
 public:
  void start() override;
};

}  // namespace tw
