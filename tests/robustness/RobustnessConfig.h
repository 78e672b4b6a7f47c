#pragma once
// How long the robustness tests run. The defaults are the short forms CI runs; the long forms
// set the environment (scripts/soak.sh, scripts/monkey.sh). Sanitizer builds run several times
// slower, so their defaults are shorter still: they look for memory errors, which show early,
// while the normal build covers the length.
#include <cstdlib>
#include <string>

namespace tw::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// A number from the environment, or the default when it is unset or not a number.
inline double envNumber(const char* name, double fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const double d = std::strtod(v, &end);
  return end && *end == '\0' && d > 0 ? d : fallback;
}

// Turns a scene name into a test name ("Main GamePlay - Copy" -> "Main_GamePlay_Copy").
inline std::string testNameOf(const std::string& scene) {
  std::string out;
  for (char c : scene) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word)
      out += c;
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

}  // namespace tw::test
