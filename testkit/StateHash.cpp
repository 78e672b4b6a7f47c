/*
 * Folds the dumped state, then each object not being destroyed, into one running 64-bit value.
 * Every byte depends on those before it, so a change of order alters the result as a change of
 * content does.
 */
#include "testkit/StateHash.h"

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/StateDump.h"
#include "engine/core/World.h"

namespace tw {
namespace {

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  // The length goes in first to keep string boundaries: "ab" then "c" feeds different bytes from
  // "a" then "bc".
  void text(std::string_view s) {
    value(s.size());
    bytes(s.data(), s.size());
  }
};

}  // namespace

uint64_t stateHash(Game& game) {
  auto d = dumpState(game);
  d.erase("log");
  // The device clock starts from the machine's time unless a run sets it: not the simulation.
  d.erase("clock");
  Fnv f;
  f.text(dumpText(d));
  for (const auto& o : game.world().objects()) {
    if (o->isDestroying()) continue;
    f.text(o->name());
    f.value(o->activeSelf());
    const Transform& t = o->transform();
    f.value(t.localPosition());
    f.value(t.localRotation());
    f.value(t.localScale());
  }
  return f.h;
}

}  // namespace tw
