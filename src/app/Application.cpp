#include "app/Application.h"

#include <cstdio>

namespace tw {
int runApplication(int, char**) {
  std::puts("tidewright");
  return 0;
}
}  // namespace tw
