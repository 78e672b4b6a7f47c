// libFuzzer target: arbitrary bytes through the script's line reader and the parser that checks
// each command, without a game. Hundreds of thousands of inputs a second reach every word and
// number rule; script_driver_fuzz runs whole games for what only a game can check.
//
// Besides not crashing, the parser keeps its promises: a reason is one short printable line, and
// a command it accepts holds values within the limits it states.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptDriver.h"

namespace {

constexpr int kFrameLimit = 240;
// The longest reason: the fixed text around the longest echoed word, escaped.
constexpr size_t kMaxReason = 400;

void check(bool promise) {
  if (!promise) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  tw::ScriptReader reader(in);
  std::string line;
  tw::ScriptCommand c;
  using Read = tw::ScriptReader::Read;
  for (Read r; (r = reader.next(line)) != Read::End;) {
    check(line.size() <= tw::ScriptReader::kMaxLine);
    if (r == Read::TooLong) break;
    const std::string reason = tw::parseScriptLine(line, kFrameLimit, c);
    if (!reason.empty()) {
      check(reason.size() <= kMaxReason);
      for (unsigned char ch : reason) check(ch >= 0x20 && ch < 0x7f);
      check(c.kind == tw::ScriptCommand::Kind::None);
      continue;
    }
    using Kind = tw::ScriptCommand::Kind;
    switch (c.kind) {
      case Kind::Frames:
        check(c.frames >= 0 && c.frames <= kFrameLimit);
        break;
      case Kind::Seconds:
        check(std::isfinite(c.seconds) && c.seconds >= 0);
        break;
      case Kind::Pointer:
        check(std::isfinite(c.vector.x) && std::isfinite(c.vector.y));
        break;
      case Kind::Scene:
      case Kind::Tap:
      case Kind::Press:
      case Kind::PrefsSet:
      case Kind::PrefsDelete:
        check(!c.name.empty());
        break;
      default:
        break;
    }
  }
  return 0;
}
