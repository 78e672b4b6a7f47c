// libFuzzer target: arbitrary bytes as a driver script, run against a freshly launched game.
//
// Every input gets its own game on an empty store, so a crash replays from the input alone. A
// script line may ask for millions of frames; the driver's frame limit and a cap on the lines
// keep one input to a fraction of a second, so the fuzzer spends its time on variety instead.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

constexpr int kFramesPerCommand = 240;
constexpr size_t kMaxLines = 48;
constexpr float kDt = 1.0f / 60.0f;

const std::filesystem::path& dataDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("tidewright-script-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

void clearStore() {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(dataDir() / (std::string(tw::PrefStore::kFileName) + suffix), ec);
}

// The first kMaxLines lines of the input.
std::string firstLines(std::string_view text) {
  size_t end = 0;
  for (size_t lines = 0; end < text.size() && lines < kMaxLines; ++lines) {
    const size_t nl = text.find('\n', end);
    end = nl == std::string_view::npos ? text.size() : nl + 1;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    tw::log::setConsoleLevel(tw::log::Level::Error);
    return true;
  }();
  (void)quiet;

  clearStore();
  {
    tw::GameOptions options;
    options.seed = 1;
    options.dataDir = dataDir();
    options.headless = true;
    options.mute = true;
    options.clockStart = int64_t{638712345678901234};
    options.fixedDt = kDt;
    tw::Game game(options);
    game.launch();
    std::istringstream in(firstLines({reinterpret_cast<const char*>(data), size}));
    std::ostringstream out, err;
    tw::ScriptDriver driver(game, out, err);
    driver.setFrameLimit(kFramesPerCommand);
    const int code = driver.run(in);
    if (code != 0 && code != 2) __builtin_trap();
  }
  tw::log::clearCaptured();
  return 0;
}
