#pragma once
// The game's diagnostic lines. Everything goes through spdlog; the lines are also kept in a
// capture buffer so the headless driver can report what was logged between two dumps.
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace tw::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view message);

inline void debug(std::string_view m) {
  write(Level::Debug, m);
}
inline void info(std::string_view m) {
  write(Level::Info, m);
}
inline void warn(std::string_view m) {
  write(Level::Warn, m);
}
inline void error(std::string_view m) {
  write(Level::Error, m);
}

template <class A0, class... A>
void debug(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  write(Level::Debug, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}
template <class A0, class... A>
void info(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  write(Level::Info, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}
template <class A0, class... A>
void warn(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  write(Level::Warn, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}
template <class A0, class... A>
void error(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  write(Level::Error, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}

// Lowest level printed on stderr (every level is always captured).
void setConsoleLevel(Level level);

// Lines written since the last call, oldest first. The buffer is bounded so an endless run
// that nobody drains cannot grow memory; overflow is reported as one summary line.
std::vector<std::string> takeCaptured();
void clearCaptured();

}  // namespace tw::log
