#pragma once
// The install-tracking SDK: started once with a mode and the customer's identifier.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class InstallTracker {
 public:
  virtual ~InstallTracker() = default;
  virtual void init(std::string_view mode) = 0;
  virtual void setCustomerId(std::string_view customerId) = 0;
  virtual void startTracking() = 0;
  // The calls made this launch, in order ("init MODE", "setCustomerId ID", "startTracking").
  virtual const std::vector<std::string>& calls() const = 0;
};

}  // namespace tw
