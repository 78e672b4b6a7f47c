/*
 * Keeps reset functions in a list built on first use, so registration can happen during static
 * initialisation, and runs them in registration order.
 */
#include "engine/core/StaticRegistry.h"

#include <vector>

namespace tw {
namespace {
std::vector<StaticReset>& resets() {
  static std::vector<StaticReset> list;
  return list;
}
}  // namespace

bool registerStaticReset(StaticReset reset) {
  resets().push_back(reset);
  return true;
}

void resetAllStatics() {
  for (StaticReset r : resets()) r();
}

}  // namespace tw
