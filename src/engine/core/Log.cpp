/*
 * Sends each line to a stderr logger when its level reaches the console threshold, and queues a
 * copy of it whatever its level. Both share one state object that write fills and takeCaptured
 * drains. The queue and threshold have no lock, so calls from different threads must not overlap.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>

namespace tw::log {
namespace {

constexpr size_t kCaptureLimit = 2000;

struct State {
  std::shared_ptr<spdlog::logger> console;
  std::deque<std::string> captured;
  size_t dropped = 0;
  Level consoleLevel = Level::Info;

  State() {
    console = std::make_shared<spdlog::logger>("tidewright",
                                               std::make_shared<spdlog::sinks::stderr_sink_st>());
    console->set_pattern("[%l] %v");
    // The logger itself lets everything through; write does the filtering against consoleLevel.
    console->set_level(spdlog::level::trace);
  }
};

State& state() {
  static State s;
  return s;
}

spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void write(Level level, std::string_view message) {
  State& s = state();
  if (level >= s.consoleLevel) s.console->log(toSpd(level), "{}", message);
  // The oldest line makes room for the newest: with 2000 held, the next write removes the first
  // and dropped becomes 1.
  if (s.captured.size() >= kCaptureLimit) {
    s.captured.pop_front();
    ++s.dropped;
  }
  s.captured.emplace_back(message);
}

void setConsoleLevel(Level level) {
  state().consoleLevel = level;
}

std::vector<std::string> takeCaptured() {
  State& s = state();
  std::vector<std::string> out;
  // One extra place for the summary line about dropped ones.
  out.reserve(s.captured.size() + 1);
  if (s.dropped > 0) out.push_back(fmt::format("({} earlier lines dropped)", s.dropped));
  for (auto& line : s.captured) out.push_back(std::move(line));
  s.captured.clear();
  s.dropped = 0;
  return out;
}

void clearCaptured() {
  state().captured.clear();
  state().dropped = 0;
}

}  // namespace tw::log
