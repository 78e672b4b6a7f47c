#pragma once
// The four kinds of track. A lane unit may name several (a set of flags), a spawner one.
#include <string_view>

namespace tw {

enum class Environment : int { None = 0, Forest = 1, Mountains = 2, Cave = 4, Sea = 8 };

constexpr Environment operator|(Environment a, Environment b) {
  return static_cast<Environment>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool sharesFlag(Environment a, Environment b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// The name of a single environment, for logs and the headless dump.
constexpr std::string_view environmentName(Environment e) {
  switch (e) {
    case Environment::Forest:
      return "Forest";
    case Environment::Mountains:
      return "Mountains";
    case Environment::Cave:
      return "Cave";
    case Environment::Sea:
      return "Sea";
    default:
      return "None";
  }
}

}  // namespace tw
