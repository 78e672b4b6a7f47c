#pragma once
// Programming errors stop the game where they happen. TW_ASSERT stays on in every build (the
// optimised one the tests and players run too): on failure it writes one log line naming the
// broken rule and the place, then aborts, so a misused handle or state is caught at the misuse
// and not three frames later as a corrupted scene.
//
// Only for code misusing code. Bad data from outside (the store, data files, scripts, input)
// never comes here: it gets a log line and a safe fallback.
namespace tw::detail {

[[noreturn]] void assertionFailed(const char* condition, const char* rule, const char* file,
                                  int line);

}  // namespace tw::detail

#define TW_ASSERT(condition, rule)    \
  ((condition) ? static_cast<void>(0) \
               : ::tw::detail::assertionFailed(#condition, rule, __FILE__, __LINE__))
