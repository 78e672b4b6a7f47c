/*
 * Reports a failed assertion and ends the process, flushing stderr first because abort() need not
 * write out buffered streams.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace tw::detail {

void assertionFailed(const char* condition, const char* rule, const char* file, int line) {
  log::error("assertion failed: {} ({}) at {}:{}", rule, condition, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace tw::detail
