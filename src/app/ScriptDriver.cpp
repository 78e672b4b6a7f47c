#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "app/Game.h"
#include "app/StateDump.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/ship/AutoPlayer.h"

namespace tw {
namespace {

constexpr float kSwipeLength = 120.0f;
constexpr int kMaxFramesPerCommand = 100'000'000;

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string_view, std::string_view> head(std::string_view s) {
  s = trim(s);
  const size_t sp = s.find_first_of(" \t");
  if (sp == std::string_view::npos) return {s, {}};
  return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

template <class T>
bool parseNumber(std::string_view s, T& out) {
  s = trim(s);
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars for floats is fine in GCC 12 and Clang 14's libstdc++.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
  } else {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  }
}

}  // namespace

ScriptDriver::ScriptDriver(Game& game, std::ostream& out, std::ostream& err)
    : game_(game), out_(out), err_(err), frameLimit_(kMaxFramesPerCommand) {}

int ScriptDriver::run(std::istream& in) {
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    try {
      if (execute(line) == Outcome::Quit) return 0;
    } catch (const ScriptError& e) {
      out_.flush();
      err_ << "script:" << lineNo << ": " << e.reason << std::endl;
      return 2;
    }
    if (game_.world().quitRequested()) return 0;
  }
  return 0;
}

void ScriptDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) game_.frame();
}

void ScriptDriver::pointer(int type, float x, float y) {
  InputEvent e;
  e.type = static_cast<InputEvent::Type>(type);
  e.position = {x, y};
  game_.input().push(e);
  step();
}

ScriptDriver::Outcome ScriptDriver::execute(std::string_view raw) {
  const std::string_view line = trim(raw);
  if (line.empty() || line.front() == '#') return Outcome::Continue;
  const auto [cmd, arg] = head(line);

  if (cmd == "quit") return Outcome::Quit;
  if (cmd == "dump") {
    out_ << dumpText(dumpState(game_)) << '\n';
    out_.flush();
  } else if (cmd == "scene") {
    if (arg.empty()) throw ScriptError{"scene needs a name"};
    if (!game_.world().hasScene(arg))
      throw ScriptError{"no scene named '" + std::string(arg) + "'"};
    game_.world().loadScene(std::string(arg));
    step();
  } else if (cmd == "frames") {
    int n = 0;
    if (!parseNumber(arg, n) || n < 0 || n > frameLimit_)
      throw ScriptError{"frames needs a whole number from 0 to " + std::to_string(frameLimit_)};
    step(n);
  } else if (cmd == "seconds") {
    commandSeconds(arg);
  } else if (cmd == "swipe") {
    commandSwipe(arg);
  } else if (cmd == "tap") {
    commandTap(arg);
  } else if (cmd == "press") {
    commandPress(arg);
  } else if (cmd == "slider") {
    commandSlider(arg);
  } else if (cmd == "key") {
    if (arg != "back") throw ScriptError{"unknown key '" + std::string(arg) + "' (only: back)"};
    InputEvent e;
    e.type = InputEvent::Type::Back;
    game_.input().push(e);
    step();
  } else if (cmd == "pointer") {
    const auto [what, rest] = head(arg);
    const auto [xs, ys] = head(rest);
    float x = 0, y = 0;
    if (!parseNumber(xs, x) || !parseNumber(ys, y))
      throw ScriptError{"pointer needs down|move|up X Y"};
    if (what == "down")
      pointer(static_cast<int>(InputEvent::Type::PointerDown), x, y);
    else if (what == "move")
      pointer(static_cast<int>(InputEvent::Type::PointerMove), x, y);
    else if (what == "up")
      pointer(static_cast<int>(InputEvent::Type::PointerUp), x, y);
    else
      throw ScriptError{"pointer needs down|move|up X Y"};
  } else if (cmd == "prefs") {
    commandPrefs(arg);
  } else if (cmd == "autoplay") {
    if (arg == "on")
      AutoPlayer::active = true;
    else if (arg == "off")
      AutoPlayer::active = false;
    else
      throw ScriptError{"autoplay needs on or off"};
  } else {
    throw ScriptError{"unknown command '" + std::string(cmd) + "'"};
  }
  return Outcome::Continue;
}

void ScriptDriver::commandSeconds(std::string_view arg) {
  double s = 0;
  if (!parseNumber(arg, s) || s < 0 || s > 1e7) throw ScriptError{"seconds needs a number >= 0"};
  const double end = game_.world().time().unscaledTime + s;
  // Frame times are clamped by the engine; count on that rather than on dt alone.
  for (int frames = 0; game_.world().time().unscaledTime + 1e-9 < end; ++frames) {
    if (frames >= frameLimit_)
      throw ScriptError{"seconds runs past the limit of " + std::to_string(frameLimit_) +
                        " frames"};
    step();
    if (game_.world().quitRequested()) return;
  }
}

void ScriptDriver::commandSwipe(std::string_view dir) {
  glm::vec2 d;
  if (dir == "left")
    d = {-1, 0};
  else if (dir == "right")
    d = {1, 0};
  else if (dir == "up")
    d = {0, -1};  // window pixels grow downwards
  else if (dir == "down")
    d = {0, 1};
  else
    throw ScriptError{"swipe needs left, right, up or down"};
  const glm::vec2 c = game_.input().screenSize() * 0.5f;
  using T = InputEvent::Type;
  pointer(static_cast<int>(T::PointerDown), c.x, c.y);
  const glm::vec2 mid = c + d * (kSwipeLength * 0.5f);
  pointer(static_cast<int>(T::PointerMove), mid.x, mid.y);
  const glm::vec2 end = c + d * kSwipeLength;
  pointer(static_cast<int>(T::PointerUp), end.x, end.y);
}

void ScriptDriver::commandTap(std::string_view name) {
  GameObject* target = game_.world().find(name);
  if (!target) throw ScriptError{"no active object named '" + std::string(name) + "'"};
  const Camera* cam = Camera::main(game_.world());
  if (!cam) throw ScriptError{"no main camera to tap through"};
  const glm::vec2 size = game_.input().screenSize();
  const glm::vec3 p = cam->worldToScreenPoint(target->transform().position(), size);
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y)
    throw ScriptError{"object '" + std::string(name) + "' is not on screen"};
  using T = InputEvent::Type;
  // Screen points are bottom-left; window pixels top-left.
  pointer(static_cast<int>(T::PointerDown), p.x, size.y - p.y);
  pointer(static_cast<int>(T::PointerUp), p.x, size.y - p.y);
}

void ScriptDriver::commandPress(std::string_view name) {
  UiSystem* ui = UiSystem::of(game_.world());
  if (!ui || !ui->clickButton(game_.world(), name))
    throw ScriptError{"no visible, interactable button named '" + std::string(name) + "'"};
  step();
}

void ScriptDriver::commandSlider(std::string_view args) {
  // The value is the last word; the name is all before it.
  const size_t cut = args.find_last_of(' ');
  float v = 0;
  if (cut == std::string_view::npos || !parseNumber(trim(args.substr(cut + 1)), v))
    throw ScriptError{"slider needs NAME VALUE"};
  const std::string name(trim(args.substr(0, cut)));
  GameObject* o = game_.world().find(name);
  Slider* s = o ? o->getComponent<Slider>() : nullptr;
  if (!s || !s->isActiveAndEnabled() || !s->isInteractable())
    throw ScriptError{"no visible, interactable slider named '" + name + "'"};
  if (!(v >= s->minValue && v <= s->maxValue))
    throw ScriptError{"slider '" + name + "' takes " + std::to_string(s->minValue) + " to " +
                      std::to_string(s->maxValue)};
  // As a drag would: the value moves and its handlers run.
  s->setValue(v);
  step();
}

void ScriptDriver::commandPrefs(std::string_view args) {
  const auto [verb, rest] = head(args);
  PrefStore& store = game_.prefs();
  if (verb == "delete") {
    if (rest.empty()) throw ScriptError{"prefs delete needs a key"};
    store.deleteKey(std::string(rest));
    store.save();
    return;
  }
  if (verb != "set") throw ScriptError{"prefs needs set or delete"};
  // Keys may hold spaces ("Ship 3 Unlocked"): the key runs up to the type word.
  std::string_view remaining = rest;
  std::string key;
  for (;;) {
    const auto [word, after] = head(remaining);
    if (word.empty()) throw ScriptError{"prefs set needs KEY int|real|string VALUE"};
    if (!key.empty() && (word == "int" || word == "real" || word == "string")) {
      // The value is the rest of the line.
      const std::string_view value = after;
      if (word == "string") {
        store.setString(key, std::string(value));
      } else if (word == "int") {
        int v = 0;
        if (!parseNumber(value, v))
          throw ScriptError{"not a 32-bit integer: '" + std::string(value) + "'"};
        store.setInt(key, v);
      } else {
        float v = 0;
        if (!parseNumber(value, v))
          throw ScriptError{"not a real number: '" + std::string(value) + "'"};
        store.setFloat(key, v);
      }
      store.save();
      return;
    }
    if (!key.empty()) key += ' ';
    key += word;
    remaining = after;
  }
}

}  // namespace tw
