/*
 * Plays a script against a running game. run() reads one line at a time, has parseScriptLine()
 * turn it into a ScriptCommand, and passes that to execute(), which hands it to a command handler.
 * Parsing reports trouble as a returned string and the handlers throw ScriptError; run() turns the
 * first into the second, so one catch block prints the reason and ends the script. Handlers that
 * send input push an event and then run a frame, so the game gets a frame with that event before
 * the next line is read. The watch list and the frame limit carry over from line to line, while
 * the command itself is reset for each.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <streambuf>
#include <vector>

#include "app/Game.h"
#include "app/StateDump.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Signals.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/ship/AutoPlayer.h"

namespace tw {
namespace {

// In window pixels, measured from the middle of the screen. On a 540 pixel wide screen a swipe to
// the right ends at x = 270 + 120 = 390, still inside the window.
constexpr float kSwipeLength = 120.0f;
// The error texts for `seconds` and `clock` spell these two limits out as digits, so change the
// text together with the number.
constexpr double kMaxSeconds = 1e7;
// A clock moved by more than about 31 years is a typo, not a test.
constexpr double kMaxClockSeconds = 1e9;
// A word echoed in an error message is cut after this many bytes.
constexpr size_t kMaxQuoted = 60;
// No scene, object or button has a longer name; a longer one is a mistake, not worth a search.
constexpr size_t kMaxName = 256;

// Returns a view into the caller's text, which must outlive it. The cast matters: std::isspace is
// undefined for a negative char, which is what a non-ASCII byte can be.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string_view, std::string_view> head(std::string_view s) {
  // "  frames  10 " gives "frames" and "10". A lone word gives an empty rest, and blank text gives
  // two empty views, which the callers test for.
  s = trim(s);
  const size_t sp = s.find_first_of(" \t");
  if (sp == std::string_view::npos) return {s, {}};
  return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

}  // namespace

// The cut counts input bytes, not output: 60 bytes that all need escaping still become 240
// characters, plus the quotes and the dots.
std::string quotedWord(std::string_view word) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (size_t i = 0; i < word.size() && i < kMaxQuoted; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    // The backslash is escaped as well, so a literal \x41 in the input cannot be mistaken for an
    // escaped byte.
    if (c < 0x20 || c >= 0x7f || c == '\\') {
      out += "\\x";
      // High four bits first, then the low four: byte 0x1b is written as \x1b.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (word.size() > kMaxQuoted) out += "...";
  return out + "'";
}

namespace {

// Accepts a number only when it fills the whole word: "12abc" stops short of the end and fails,
// and so does a value too large for T. On failure `out` may already have been written, so callers
// must not use it then.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  s = trim(s);
  if (s.empty()) return false;
  // from_chars for floats is fine in GCC 12 and Clang 14's libstdc++.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  // from_chars reads "inf" and "nan" as valid floats. NaN would also slip through the callers' `<`
  // and `>` range checks, so it has to be refused here.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

using Kind = ScriptCommand::Kind;

// Parses what follows `prefs`. "set Ship 3 Unlocked int 1" gives the key "Ship 3 Unlocked" and the
// value 1, held as the type the type word names, which later picks the store's setter.
std::string parsePrefs(std::string_view args, ScriptCommand& out) {
  const auto [verb, rest] = head(args);
  if (verb == "delete") {
    // A delete has no type word to end the key, so the whole rest of the line is the key, inner
    // spaces as typed.
    if (rest.empty()) return "prefs delete needs a key";
    out.kind = Kind::PrefsDelete;
    out.name = rest;
    return {};
  }
  if (verb != "set") return "prefs needs set or delete";
  // Keys may hold spaces ("Ship 3 Unlocked"): the key runs up to the type word.
  std::string_view remaining = rest;
  std::string key;
  for (;;) {
    const auto [word, after] = head(remaining);
    // Each pass takes one word, so the loop ends at a type word or here, when the words run out
    // before one was found.
    if (word.empty()) return "prefs set needs KEY int|real|string VALUE";
    // The first word is taken as key text even if it is a type word: "prefs set int int 5" stores
    // 5 under "int". From the second word on, the first type word ends the key.
    if (!key.empty() && (word == "int" || word == "real" || word == "string")) {
      // The value is the rest of the line.
      const std::string_view value = after;
      if (word == "string") {
        // An empty value is allowed here, unlike for the number types, where parseNumber refuses
        // empty text.
        out.value = std::string(value);
      } else if (word == "int") {
        int32_t v = 0;
        if (!parseNumber(value, v)) return "not a 32-bit integer: " + quotedWord(value);
        out.value = v;
      } else {
        float v = 0;
        if (!parseNumber(value, v)) return "not a real number: " + quotedWord(value);
        out.value = v;
      }
      out.kind = Kind::PrefsSet;
      out.name = std::move(key);
      return {};
    }
    // Words are joined again with a single space, so runs of spaces or tabs inside a typed key
    // collapse to one space.
    if (!key.empty()) key += ' ';
    key += word;
    remaining = after;
  }
}

// Checks the words and numbers of one command and fills the fields its kind uses. Numbers are
// parsed straight into `out` before their range is checked, so after an error `out` can be half
// filled; parseScriptLine() clears it.
std::string parseCommand(std::string_view cmd, std::string_view arg, int frameLimit,
                         ScriptCommand& out) {
  auto noArgument = [&](Kind kind) -> std::string {
    if (!arg.empty()) return std::string(cmd) + " takes no argument, got " + quotedWord(arg);
    out.kind = kind;
    return {};
  };
  // For commands whose whole argument is one name. Spaces inside it are kept, so "tap Big Rock"
  // looks for "Big Rock".
  auto named = [&](Kind kind, const char* what) -> std::string {
    if (arg.empty()) return std::string(cmd) + " needs " + what;
    if (arg.size() > kMaxName)
      return std::string(cmd) + ": no name is longer than " + std::to_string(kMaxName) +
             " bytes, got " + quotedWord(arg);
    out.kind = kind;
    out.name = arg;
    return {};
  };

  if (cmd == "quit") return noArgument(Kind::Quit);
  if (cmd == "dump") return noArgument(Kind::Dump);
  if (cmd == "scene") return named(Kind::Scene, "a name");
  if (cmd == "tap") return named(Kind::Tap, "an object name");
  if (cmd == "press") return named(Kind::Press, "a button name");
  if (cmd == "frames") {
    // Zero is valid and runs no frame. The upper bound is the driver's current limit, so lowering
    // that also changes what parses.
    if (!parseNumber(arg, out.frames) || out.frames < 0 || out.frames > frameLimit)
      return "frames needs a whole number from 0 to " + std::to_string(frameLimit);
    out.kind = Kind::Frames;
    return {};
  }
  if (cmd == "seconds") {
    if (!parseNumber(arg, out.seconds) || out.seconds < 0 || out.seconds > kMaxSeconds)
      return "seconds needs a number from 0 to 10000000";
    out.kind = Kind::Seconds;
    return {};
  }
  if (cmd == "swipe") {
    static constexpr struct {
      const char* name;
      glm::vec2 direction;
    } kDirections[] = {
        // Window pixels grow downwards.
        {"left", {-1, 0}},
        {"right", {1, 0}},
        {"up", {0, -1}},
        {"down", {0, 1}},
    };
    for (const auto& d : kDirections) {
      if (arg == d.name) {
        out.kind = Kind::Swipe;
        out.vector = d.direction;
        return {};
      }
    }
    return "swipe needs left, right, up or down";
  }
  if (cmd == "key") {
    // What a keyboard or a pad sends; "back" is the system back key (Esc, pad B).
    static constexpr struct {
      const char* name;
      Key key;
    } kKeys[] = {
        {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},   {"enter", Key::Enter}, {"space", Key::Space},
        {"fire", Key::Fire},   {"power", Key::Power}, {"dolphin", Key::Dolphin},
        {"torch", Key::Torch}, {"pause", Key::Pause},
    };
    // Back has an input event type of its own rather than a Key value, so it becomes a separate
    // command kind and is missing from the table above.
    if (arg == "back" || arg == "esc") {
      out.kind = Kind::Back;
      return {};
    }
    for (const auto& k : kKeys) {
      if (arg == k.name) {
        out.kind = Kind::Key;
        out.key = k.key;
        return {};
      }
    }
    return "unknown key " + quotedWord(arg) +
           " (left, right, up, down, enter, space, back, esc, fire, power, dolphin, torch, pause)";
  }
  if (cmd == "pointer") {
    // "down 100 200" splits into "down", "100" and "200". A further word would stay in `ys` as
    // "200 5", which parseNumber refuses, so extra words are an error.
    const auto [what, rest] = head(arg);
    const auto [xs, ys] = head(rest);
    using T = InputEvent::Type;
    if (what == "down")
      out.pointer = T::PointerDown;
    else if (what == "move")
      out.pointer = T::PointerMove;
    else if (what == "up")
      out.pointer = T::PointerUp;
    else
      return "pointer needs down|move|up X Y";
    if (!parseNumber(xs, out.vector.x) || !parseNumber(ys, out.vector.y))
      return "pointer needs down|move|up X Y";
    out.kind = Kind::Pointer;
    return {};
  }
  if (cmd == "slider") {
    // The value is the last word; the name (which may hold spaces) is all before it.
    const size_t cut = arg.find_last_of(' ');
    // "Music Volume 0.5" is cut before "0.5". The argument arrives trimmed, so a space found here
    // has text on both sides and the name cannot be empty.
    if (cut == std::string_view::npos || !parseNumber(arg.substr(cut + 1), out.sliderValue))
      return "slider needs NAME VALUE";
    const std::string_view name = trim(arg.substr(0, cut));
    if (name.size() > kMaxName)
      return "slider: no name is longer than " + std::to_string(kMaxName) + " bytes, got " +
             quotedWord(name);
    out.kind = Kind::Slider;
    out.name = name;
    return {};
  }
  if (cmd == "prefs") return parsePrefs(arg, out);
  if (cmd == "autoplay") {
    if (arg != "on" && arg != "off") return "autoplay needs on or off";
    out.kind = Kind::Autoplay;
    out.on = arg == "on";
    return {};
  }
  if (cmd == "watch") return named(Kind::Watch, "a tag");
  if (cmd == "service") {
    const auto [which, mode] = head(arg);
    // `mode` is all the text after the first word, so a surplus word makes these comparisons fail
    // instead of being ignored.
    const bool ads = which == "ads" && (mode == "normal" || mode == "fail" || mode == "none");
    const bool games = which == "games" && (mode == "normal" || mode == "refuse");
    if (!ads && !games) return "service needs ads normal|fail|none or games normal|refuse";
    out.kind = Kind::Service;
    out.name = which;
    out.mode = mode;
    return {};
  }
  if (cmd == "clock") {
    const auto [verb, amount] = head(arg);
    // A negative amount is allowed: "clock advance -3600" moves the clock back an hour. It shares
    // the `seconds` field with the `seconds` command, and the kind tells them apart.
    if (verb != "advance" || !parseNumber(amount, out.seconds) ||
        std::abs(out.seconds) > kMaxClockSeconds)
      return "clock needs advance SECONDS (at most 1000000000 either way)";
    out.kind = Kind::ClockAdvance;
    return {};
  }
  return "unknown command " + quotedWord(cmd);
}

}  // namespace

// Reads byte by byte from the stream's buffer, so a line from a pipe is handed over as soon as its
// line end arrives. A blank line is returned as an empty Line, which is different from End.
ScriptReader::Read ScriptReader::next(std::string& line) {
  line.clear();
  std::streambuf* buf = in_.rdbuf();
  if (!buf) return Read::End;
  using Traits = std::streambuf::traits_type;
  for (;;) {
    const Traits::int_type c = buf->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in_.setstate(std::ios::eofbit);
      // A last line without a line end still counts as a line; the call after it reports End.
      return line.empty() ? Read::End : Read::Line;
    }
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return Read::Line;
    }
    // Tested after the line end, so exactly 4096 bytes and then a newline still pass. The byte
    // that breaks the limit is already consumed and the rest of the line stays in the stream, so
    // reading must not go on after TooLong.
    if (line.size() >= kMaxLine) return Read::TooLong;
    line += Traits::to_char_type(c);
  }
}

std::string parseScriptLine(std::string_view raw, int frameLimit, ScriptCommand& out) {
  // The caller reuses one command for all lines, so it is cleared first. Blank lines and comments
  // then leave Kind::None and no error, which execute() treats as nothing to do.
  out = ScriptCommand{};
  const std::string_view line = trim(raw);
  if (line.empty() || line.front() == '#') return {};
  const auto [cmd, arg] = head(line);
  std::string error = parseCommand(cmd, arg, frameLimit, out);
  if (!error.empty()) out = ScriptCommand{};
  return error;
}

// The game and both streams are held by reference and must outlive the driver.
ScriptDriver::ScriptDriver(Game& game, std::ostream& out, std::ostream& err)
    : game_(game), out_(out), err_(err), frameLimit_(kMaxFramesPerCommand) {}

int ScriptDriver::run(std::istream& in) {
  ScriptReader reader(in);
  std::string line;
  ScriptCommand command;
  // Blank lines and comments are counted too, so the number in an error matches the line in the
  // script.
  for (int lineNo = 1;; ++lineNo) {
    const ScriptReader::Read read = reader.next(line);
    // A stop signal also ends a read that was waiting on a pipe.
    if (const int sig = signals::stopRequested()) return 128 + sig;
    if (read == ScriptReader::Read::End) return 0;
    try {
      if (read == ScriptReader::Read::TooLong)
        throw ScriptError{"line too long (the limit is " + std::to_string(ScriptReader::kMaxLine) +
                          " bytes)"};
      if (std::string error = parseScriptLine(line, frameLimit_, command); !error.empty())
        throw ScriptError{std::move(error)};
      if (execute(command) == Outcome::Quit) return 0;
    } catch (const ScriptError& e) {
      // Flushed before the error is written, so earlier dumps come out ahead of it when both
      // streams go to the same place.
      out_.flush();
      err_ << "script:" << lineNo << ": " << e.reason << std::endl;
      return 2;
    }
    // Checked again because a long command may have been cut short by the signal. SIGINT (2) gives
    // 130 and SIGTERM (15) gives 143, also when the game asked to quit in the same command.
    if (const int sig = signals::stopRequested()) return 128 + sig;
    if (game_.world().quitRequested()) return 0;
  }
}

void ScriptDriver::step(int frames) {
  // A game that is stopping (quit, a stop signal) runs no more frames.
  for (int i = 0; i < frames && game_.running(); ++i) game_.frame();
}

// One event, one frame: a press and its release pushed together would otherwise reach the game in
// the same frame.
void ScriptDriver::pointer(InputEvent::Type type, float x, float y) {
  InputEvent e;
  e.type = type;
  e.position = {x, y};
  game_.input().push(e);
  step();
}

// Not every command runs a frame. Dump, prefs, autoplay, service, clock and watch return without
// one, so a script that wants to see their effect on the game must step it afterwards.
ScriptDriver::Outcome ScriptDriver::execute(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::None:
      break;
    case Kind::Quit:
      return Outcome::Quit;
    case Kind::Dump:
      // Flushed at once, so a program reading the other end of a pipe gets the dump before it
      // sends its next command.
      out_ << dumpText(dumpState(game_, watched_)) << '\n';
      out_.flush();
      break;
    case Kind::Scene:
      if (!game_.world().hasScene(c.name))
        throw ScriptError{"no scene named " + quotedWord(c.name)};
      game_.world().loadScene(c.name);
      step();
      break;
    case Kind::Frames:
      step(c.frames);
      break;
    case Kind::Seconds:
      commandSeconds(c.seconds);
      break;
    case Kind::Swipe:
      commandSwipe(c.vector);
      break;
    case Kind::Tap:
      commandTap(c.name);
      break;
    case Kind::Press:
      commandPress(c.name);
      break;
    case Kind::Slider:
      commandSlider(c);
      break;
    case Kind::Back: {
      InputEvent e;
      e.type = InputEvent::Type::Back;
      game_.input().push(e);
      step();
      break;
    }
    case Kind::Pointer:
      pointer(c.pointer, c.vector.x, c.vector.y);
      break;
    case Kind::PrefsSet:
    case Kind::PrefsDelete:
      commandPrefs(c);
      break;
    case Kind::Autoplay:
      // The switch is static, not part of this driver, so it keeps its value after the driver is
      // gone.
      AutoPlayer::active = c.on;
      break;
    case Kind::Service:
      commandService(c);
      break;
    case Kind::ClockAdvance:
      commandClock(c);
      break;
    case Kind::Key:
      commandKey(c.key);
      break;
    case Kind::Watch:
      // A tag asked for twice is kept once. Tags stay watched for the rest of the driver's life.
      if (std::find(watched_.begin(), watched_.end(), c.name) == watched_.end())
        watched_.push_back(c.name);
      break;
  }
  return Outcome::Continue;
}

void ScriptDriver::commandSeconds(double seconds) {
  // Measured in unscaled time, so a game paused by a zero time scale still gets to the end. The
  // small tolerance in the loop absorbs rounding: a sum of frame times that lands a hair short
  // would otherwise cost one more frame.
  const double end = game_.world().time().unscaledTime + seconds;
  // Frame times are clamped by the engine; count on that rather than on dt alone.
  for (int frames = 0; game_.world().time().unscaledTime + 1e-9 < end; ++frames) {
    if (frames >= frameLimit_)
      throw ScriptError{"seconds runs past the limit of " + std::to_string(frameLimit_) +
                        " frames"};
    // step() does nothing once the game is stopping, so time would stand still and the loop would
    // count up to the limit and report a false error.
    if (!game_.running()) return;
    step();
  }
}

// Takes three frames. On a 540 by 960 screen a swipe to the right presses at (270, 480), moves to
// (330, 480) and lets go at (390, 480).
void ScriptDriver::commandSwipe(glm::vec2 d) {
  const glm::vec2 c = game_.input().screenSize() * 0.5f;
  using T = InputEvent::Type;
  pointer(T::PointerDown, c.x, c.y);
  const glm::vec2 mid = c + d * (kSwipeLength * 0.5f);
  pointer(T::PointerMove, mid.x, mid.y);
  const glm::vec2 end = c + d * kSwipeLength;
  pointer(T::PointerUp, end.x, end.y);
}

void ScriptDriver::commandTap(const std::string& name) {
  GameObject* target = game_.world().find(name);
  if (!target) throw ScriptError{"no active object named " + quotedWord(name)};
  const Camera* cam = Camera::main(game_.world());
  if (!cam) throw ScriptError{"no main camera to tap through"};
  const glm::vec2 size = game_.input().screenSize();
  // Aim at the middle of what a finger would hit: an object's origin may lie at its feet,
  // on the very edge of its collider.
  const Collider* hit = target->getComponent<Collider>();
  // An object without a collider, or with a disabled one, is aimed at by its origin.
  const glm::vec3 aim =
      hit && hit->enabled() ? hit->worldBounds().center() : target->transform().position();
  const glm::vec3 p = cam->worldToScreenPoint(aim, size);
  // A point behind the camera can still project to coordinates inside the screen, so its depth is
  // tested too. Points exactly on the edge count as on screen.
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y)
    throw ScriptError{"object " + quotedWord(name) + " is not on screen"};
  using T = InputEvent::Type;
  // Screen points are bottom-left; window pixels top-left.
  pointer(T::PointerDown, p.x, size.y - p.y);
  // The release uses the point worked out before the press, even if the object moved in the frame
  // between. On a 960 pixel high screen, 200 from the bottom is 760 from the top.
  pointer(T::PointerUp, p.x, size.y - p.y);
}

// Clicks the button by name through the UI system, not with pointer events at a position, and then
// runs one frame.
void ScriptDriver::commandPress(const std::string& name) {
  UiSystem* ui = UiSystem::find(game_.world());
  if (!ui || !ui->clickButton(game_.world(), name))
    throw ScriptError{"no visible, interactable button named " + quotedWord(name)};
  step();
}

void ScriptDriver::commandSlider(const ScriptCommand& c) {
  GameObject* o = game_.world().find(c.name);
  Slider* s = o ? o->getComponent<Slider>() : nullptr;
  if (!s || !s->isActiveAndEnabled() || !s->isInteractable())
    throw ScriptError{"no visible, interactable slider named " + quotedWord(c.name)};
  const float v = c.sliderValue;
  // Both ends of the range are allowed. Checked before the value is set, so a script gets an error
  // here rather than depending on how setValue treats a number outside the range.
  if (!(v >= s->minValue && v <= s->maxValue))
    throw ScriptError{"slider " + quotedWord(c.name) + " takes " + std::to_string(s->minValue) +
                      " to " + std::to_string(s->maxValue)};
  // As a drag would: the value moves and its handlers run.
  s->setValue(v);
  step();
}

// The type held in the value picks the setter. The store is saved after each change, and no frame
// is run.
void ScriptDriver::commandPrefs(const ScriptCommand& c) {
  PrefStore& store = game_.prefs();
  if (c.kind == Kind::PrefsDelete) {
    store.deleteKey(c.name);
  } else if (const auto* i = std::get_if<int32_t>(&c.value)) {
    store.setInt(c.name, *i);
  } else if (const auto* f = std::get_if<float>(&c.value)) {
    store.setFloat(c.name, *f);
  } else {
    store.setString(c.name, std::get<std::string>(c.value));
  }
  store.save();
}

// The parser lets through just "ads" and "games", so the last branch means games. Likewise, a mode
// that is not named in these conditions can only be "normal".
void ScriptDriver::commandService(const ScriptCommand& c) {
  PlatformServices& s = game_.platform().services();
  if (c.name == "ads") {
    s.ads->setTestMode(c.mode == "fail"   ? AdTestMode::FailLoad
                       : c.mode == "none" ? AdTestMode::NoFill
                                          : AdTestMode::Normal);
  } else {
    s.games->setTestMode(c.mode == "refuse" ? GamesTestMode::RefuseSignIn : GamesTestMode::Normal);
  }
}

void ScriptDriver::commandKey(Key key) {
  // Down in one frame and up in the next, as a quick press on a real keyboard or pad.
  game_.input().push(InputEvent{InputEvent::Type::KeyDown, {}, key});
  step();
  game_.input().push(InputEvent{InputEvent::Type::KeyUp, {}, key});
  step();
}

// Moves the device clock without running a frame, so it does not advance the world's time. A
// platform that is not headless has no clock to set by hand here, which makes this a script error.
void ScriptDriver::commandClock(const ScriptCommand& c) {
  auto* headless = dynamic_cast<HeadlessPlatform*>(&game_.platform());
  if (!headless) throw ScriptError{"clock advance needs a headless game"};
  headless->manualClock().advanceSeconds(c.seconds);
}

}  // namespace tw
