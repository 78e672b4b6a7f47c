/*
 * Pays coins when the stored time of the last claim is far enough behind the local clock. start
 * loads that time, update asks CanGetReward again each frame to drive the button and the
 * countdown, and GetReward asks once more before it pays. lastRewarded is the state they share, in
 * clock ticks, and the store holds its decimal digits.
 */
#include "game/services/DailyReward.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {

int DailyReward::claims = 0;

namespace {
const bool registered = registerStaticReset([] { DailyReward::claims = 0; });
}  // namespace

const HandlerTable* DailyReward::handlers() const {
  static const HandlerTable table = HandlerTable::of<DailyReward>({
      {"GetReward", &DailyReward::GetReward},
  });
  return &table;
}

// The whole text must be digits: "12x" stops early, a minus sign is refused, and a number too
// large for 64 bits sets ec, so each gives nothing.
std::optional<uint64_t> DailyReward::parseStored(const std::string& text) {
  uint64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

uint64_t DailyReward::nowTicks() const {
  Platform* p = world().service<Platform>();
  const int64_t t = p ? p->clock().localNowTicks() : 0;
  return t > 0 ? static_cast<uint64_t>(t) : 0;
}

void DailyReward::start() {
  (void)registered;
  if (PrefStore* s = Global::store()) {
    const std::string stored = s->getString(keys::lastRewarded);
    // An empty string means no claim is stored, which is no damage and needs no warning.
    if (!stored.empty()) {
      if (auto v = parseStored(stored))
        lastRewarded = *v;
      else
        log::warn("stored LastRewarded '{}' is not a time; the reward is due", stored);
    }
  }
  canGetReward = CanGetReward();
}

bool DailyReward::CanGetReward() {
  const uint64_t now = nowTicks();
  if (now < lastRewarded) {
    // A clock set back before the last claim would make the unsigned difference wrap and pay at
    // once; the wait restarts from now instead, so winding the clock back pays nothing.
    lastRewarded = now;
    if (PrefStore* s = Global::store()) {
      s->setString(keys::lastRewarded, std::to_string(lastRewarded));
      s->save();
    }
  }
  // Ticks are 100 ns, so 10000 make a millisecond. With a wait of 10 s and a claim 4 s ago,
  // 40000000 ticks give 4000 ms and secondsLeft is 6. At exactly 0 the reward is still locked.
  const uint64_t difference = now - lastRewarded;
  const uint64_t milisec = difference / 10000;
  const double milisecToWait = static_cast<double>(secondsToWait) * 1000.0;
  secondsLeft = (milisecToWait - static_cast<double>(milisec)) / 1000.0;
  return secondsLeft < 0;
}

std::string DailyReward::countdownText(double s) {
  // Written as a negation so that NaN becomes 0 along with negative values. Hours are not folded
  // into days: 90061 s gives "25h 01m 01s".
  if (!(s > 0)) s = 0;
  const auto h = static_cast<long long>(std::floor(s / 3600));
  const double rest = s - 3600.0 * static_cast<double>(h);
  const auto m = static_cast<long long>(std::floor(rest / 60));
  const auto sec = static_cast<long long>(std::llround(std::fmod(rest, 60.0)));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lldh %02lldm %02llds", h, m, sec);
  return buf;
}

void DailyReward::update() {
  canGetReward = CanGetReward();
  if (Button* b = rewardButton.get()) b->interactable = canGetReward;
  if (Text* t = displayText.get()) {
    if (canGetReward)
      t->setKey("daily.title");
    else
      t->setText(countdownText(secondsLeft));
  }
}

void DailyReward::GetReward() {
  // Checked afresh, since canGetReward dates from the last update and a second press in the same
  // frame must find the lock closed.
  if (!CanGetReward()) return;
  lastRewarded = nowTicks();
  Global::coins += kCoins;
  // The coins and the claim's time reach the file in one save: a kill between them can neither
  // pay twice nor lose the coins.
  if (PrefStore* s = Global::store())
    s->setString(keys::lastRewarded, std::to_string(lastRewarded));
  Global::Save();
  ++claims;
  if (Text* t = messageText.get()) {
    t->gameObject().setActive(true);
    t->setKey("daily.claimed");
  }
  canGetReward = false;
  log::info("We got our 'Daily' Reward!");
}

}  // namespace tw
