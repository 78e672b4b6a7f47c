#pragma once
// Install tracking off Android: the SDK exists only there, so each call is a log line and
// nothing is sent anywhere.
#include "engine/platform/InstallTracker.h"

namespace tw {

class LogInstallTracker final : public InstallTracker {
 public:
  void init(std::string_view mode) override;
  void setCustomerId(std::string_view customerId) override;
  void startTracking() override;
  const std::vector<std::string>& calls() const override { return calls_; }

 private:
  void record(std::string call);
  std::vector<std::string> calls_;
};

}  // namespace tw
