#include "testkit/Monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "app/Game.h"
#include "content/pets/PetSheet.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/HudUI.h"
#include "game/menus/ScreenUI.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "testkit/Soak.h"

namespace tw {
namespace {

constexpr int kUnlimited = -1;

struct ScreenRule {
  bool mayFall = false;
  bool runCredit = false;  // may pay out what the run collected
  int riseCeiling = 0;     // largest reward of its own in one change; kUnlimited: any
  // Its rises are its own (a store's undo gives back what its purchase took), never the run's
  // coins being credited: while it is on show, the run's uncredited coins stay owed.
  bool ownMoney = false;
};

// Where money moves, by screen class. The ceilings are the largest fixed rewards those
// screens pay (a share, the daily reward or a video, a trivia win); screens whose amounts are
// template data (store refunds, wheel prizes) are not bounded here. A screen that is not
// listed moves no money: one that starts to must be added, or the monkey reports it.
const std::map<std::string, ScreenRule, std::less<>>& screenRules() {
  static const std::map<std::string, ScreenRule, std::less<>> rules = {
      {"HudUI", {false, true, 0}},              // pause to menu credits the run
      {"PauseUI", {false, true, 0}},            //
      {"GameOverUI", {false, true, 25}},        // the run's coins; sharing the score
      {"ReviveUI", {true, false, kUnlimited}},  // paid revive; trivia, wheel, video rewards
      // Purchases and their undo.
      {"StoreUI", {true, false, kUnlimited, true}},
      {"MainMenuUI", {true, false, 100}},      // ships; the daily reward and videos
      {"BibleTrivialUI", {false, false, 50}},  // a quiz won from the menu or the revive
      {"Question", {false, false, 150}},       // the revive's three questions, all right
      // A video watched from the menu's button pays 100 as its card closes; the daily panel
      // pays its 100 once a day. The wheel's 300 a spin is the revive screen's (it may fall
      // there), and its outcomes are revives, not coins.
      {"SponsorCardUI", {false, false, 100}},
      {"DailyPanelUI", {false, false, 100}},
      // The pet arena sells pets and pays a tap on a pet whose bar is full: one tap a frame.
      {"PetUIManager", {true, false, content::pets::maxCoinsToGive()}},
  };
  return rules;
}

struct Observation {
  std::string scene;
  std::vector<std::string> screens;
  std::optional<int> hudCoins;  // the run's collected coins while a run is on screen
  std::optional<int> coins;     // Global::coins while a session exists
  double unscaledTime = 0;
};

// What the run on screen has collected, read every frame.
std::optional<int> runCoins() {
  if (HudUI::instance) return HudUI::coins;
  return std::nullopt;
}

Observation observe(Game& game) {
  Observation o;
  o.scene = game.world().activeScene();
  o.unscaledTime = game.world().time().unscaledTime;
  // The screens as the dump lists them, without building the rest of a dump every event.
  for (const ScreenBase* s : screens::onShow(game.world())) o.screens.emplace_back(s->screenName());
  o.hudCoins = runCoins();
  if (Global::instance) o.coins = Global::coins;
  return o;
}

// The stored "coins" as the file holds it: read through a store of its own on the same file,
// as the next launch would read it, so a save that never reached the disk shows.
class StoredCoinsReader {
 public:
  explicit StoredCoinsReader(const std::filesystem::path& file) : file_(file) {}

  // The stored value; the catalogue's default while the key is absent; nothing when the file
  // cannot be read.
  std::optional<int> read() const {
    if (file_.empty()) return std::nullopt;
    const PrefStore onDisk = PrefStore::open(file_);
    // A file it cannot reach gives a store in memory only, which knows nothing of the file.
    if (onDisk.path().empty()) return std::nullopt;
    return StoredKeys::getInt(onDisk, keys::coins);
  }

 private:
  std::filesystem::path file_;
};

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& o) : o_(o), rng_(o.seed) {}

  MonkeyReport run() {
    log::setConsoleLevel(log::Level::Warn);
    const auto start = std::chrono::steady_clock::now();
    launch();
    for (event_ = 0; event_ < o_.events && !full(); ++event_) {
      act();
      if (o_.afterEvent) o_.afterEvent(*game_, event_);
      settle();
      checkEvent();
      if (game_->world().quitRequested()) {
        note("quit");
        relaunch();
      } else if (o_.relaunchEvery > 0 && rng_.range(0, o_.relaunchEvery) == 0) {
        note("relaunch");
        relaunch();
      }
    }
    report_.events = event_;
    shutDown();
    report_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::move(report_);
  }

 private:
  bool full() const { return report_.violations.size() >= o_.maxViolations; }

  void violation(const std::string& what) {
    if (full()) return;
    std::string trail;
    for (const std::string& e : trail_) trail += (trail.empty() ? "" : ", ") + e;
    report_.violations.push_back("event " + std::to_string(event_) + " (seed " +
                                 std::to_string(o_.seed) + ", scene '" + last_.scene +
                                 "'): " + what + " [last events: " + trail + "]");
  }

  void note(std::string e) {
    trail_.push_back(std::move(e));
    if (trail_.size() > 8) trail_.pop_front();
  }

  // Launches ------------------------------------------------------------------------------
  void launch() {
    game_ = std::make_unique<Game>(headlessOptions(o_.dataDir, o_.seed + report_.launches, o_.dt));
    ++report_.launches;
    game_->launch();
    reader_ = std::make_unique<StoredCoinsReader>(game_->prefs().path());
    last_ = observe(*game_);
    faderSince_.reset();
    runScene_.clear();
    foldRun(last_.hudCoins, last_.scene);
    if (savedCoins_ && last_.coins && *last_.coins != *savedCoins_)
      violation("the relaunched game holds " + std::to_string(*last_.coins) +
                " coins, the session before it closed with " + std::to_string(*savedCoins_));
  }

  void shutDown() {
    reader_.reset();
    game_.reset();  // quitting saves
    log::clearCaptured();
  }

  // A quit (or a player closing the app) and a new launch on the same store.
  void relaunch() {
    savedCoins_.reset();
    if (Global::instance) savedCoins_ = Global::coins;
    shutDown();
    launch();
  }

  // Events ----------------------------------------------------------------------------------
  void frame() {
    game_->frame();
    ++report_.frames;
    ++report_.scenes[game_->world().activeScene()];
    // Money moves inside a frame; judge it with the screens of that very frame, and with the
    // coins the run had by then: a credit made as the run is left (its HUD gone by the end of
    // the frame) may include one collected in that same frame.
    if (Global::instance && last_.coins && Global::coins != *last_.coins) {
      if (runSeen_ && HudUI::coins > *runSeen_) {
        uncredited_ += HudUI::coins - *runSeen_;
        runSeen_ = HudUI::coins;
      }
      const Observation now = observe(*game_);
      checkTransition(now);
    }
    foldRun(runCoins(), game_->world().activeScene());
  }

  void frames(int n) {
    for (int i = 0; i < n && !game_->world().quitRequested(); ++i) frame();
  }

  void pointer(InputEvent::Type type, glm::vec2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    game_->input().push(e);
    frame();
  }

  void single(InputEvent::Type type, const char* what) {
    note(what);
    InputEvent e;
    e.type = type;
    game_->input().push(e);
    frame();
  }

  glm::vec2 randomPoint() {
    const glm::vec2 size = game_->input().screenSize();
    return {rng_.range(0.0f, size.x - 1), rng_.range(0.0f, size.y - 1)};
  }

  // Half the runs are played as a player would, without touching the pause or the HUD's
  // buttons until the boat is wrecked: otherwise pause and home end nearly every run long
  // before a wreck, and the revive and game-over screens would hardly ever be reached.
  bool playingOn() {
    const bool hudOnly = last_.screens.size() == 1 && last_.screens.front() == "HudUI";
    if (!hudOnly) {
      runChosen_ = false;
      return false;
    }
    if (!runChosen_) {
      runChosen_ = true;
      playOn_ = rng_.range(0, 2) == 0;
    }
    return playOn_;
  }

  void act() {
    if (playingOn()) {
      const int roll = rng_.range(0, 100);
      if (roll < 40) {
        swipe();
      } else if (roll < 50) {
        key();
      } else {
        const int n = rng_.range(30, 301);
        note("play on " + std::to_string(n));
        frames(n);
      }
      return;
    }
    const int roll = rng_.range(0, 100);
    if (roll < 30 && press()) return;
    if (roll < 45) {
      const glm::vec2 p = randomPoint();
      note("tap");
      pointer(InputEvent::Type::PointerDown, p);
      pointer(InputEvent::Type::PointerUp, p);
    } else if (roll < 60) {
      swipe();
    } else if (roll < 65) {
      key();
    } else if (roll < 66) {
      single(InputEvent::Type::FocusLost, "focus lost");  // the player switches apps
    } else if (roll < 73) {
      single(InputEvent::Type::Back, "back");
    } else {
      // Mostly short pauses; now and then a long one, so runs end and timers run out.
      const int n = rng_.range(0, 50) == 0 ? rng_.range(300, 900) : rng_.range(1, 31);
      note("wait " + std::to_string(n));
      frames(n);
    }
  }

  bool press() {
    UiSystem* ui = UiSystem::find(game_->world());
    if (!ui) return false;
    const std::vector<std::string> buttons = ui->clickableButtons(game_->world());
    if (buttons.empty()) return false;
    const std::string& name =
        buttons[static_cast<size_t>(rng_.range(0, static_cast<int>(buttons.size())))];
    note("press " + name);
    ++report_.pressed[name];
    ui->clickButton(game_->world(), name);
    frame();
    return true;
  }

  void swipe() {
    static constexpr glm::vec2 kDirs[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const int dir = rng_.range(0, 5);  // 4: any direction
    glm::vec2 d =
        dir < 4 ? kDirs[dir] : glm::vec2(rng_.range(-1.0f, 1.0f), rng_.range(-1.0f, 1.0f));
    const float length = rng_.range(20.0f, 400.0f);
    const glm::vec2 from = randomPoint();
    note("swipe");
    pointer(InputEvent::Type::PointerDown, from);
    pointer(InputEvent::Type::PointerMove, from + d * (length * 0.5f));
    pointer(InputEvent::Type::PointerUp, from + d * length);
  }

  void key() {
    static constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::A,
                                    Key::D,    Key::W,     Key::S,  Key::Space};
    const Key k = kKeys[rng_.range(0, static_cast<int>(std::size(kKeys)))];
    note("key");
    for (InputEvent::Type t : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
      InputEvent e;
      e.type = t;
      e.key = k;
      game_->input().push(e);
      frame();
    }
  }

  // Checks ----------------------------------------------------------------------------------
  void settle() {
    for (const std::string& s : last_.screens) ++report_.screens[s];
  }

  void checkEvent() {
    const Observation now = observe(*game_);
    checkTransition(now);
    if (game_->world().quitRequested()) return;

    std::map<std::string, int> copies;
    for (const std::string& s : now.screens)
      if (++copies[s] == 2) violation("two live copies of " + s);

    if (std::find(now.screens.begin(), now.screens.end(), "Fader") != now.screens.end()) {
      if (!faderSince_) faderSince_ = now.unscaledTime;
      if (now.unscaledTime - *faderSince_ > o_.maxFaderSeconds && !faderReported_) {
        faderReported_ = true;
        violation("a fader has been alive for " + std::to_string(now.unscaledTime - *faderSince_) +
                  " s");
      }
    } else {
      faderSince_.reset();
      faderReported_ = false;
    }

    // The stored balance follows every change at once (every change saves).
    if (Global::instance) {
      const int inMemory = StoredKeys::getInt(game_->prefs(), keys::coins);
      if (inMemory != Global::coins)
        violation("the store holds " + std::to_string(inMemory) + " coins, the session " +
                  std::to_string(Global::coins));
      const std::optional<int> onDisk = reader_->read();
      if (onDisk && *onDisk != Global::coins)
        violation("the store file holds " + std::to_string(*onDisk) + " coins, the session " +
                  std::to_string(Global::coins));
    }
  }

  // Judges the step from last_ to now and makes now the last observation.
  void checkTransition(const Observation& now) {
    if (now.coins && *now.coins < 0) violation("the balance is " + std::to_string(*now.coins));

    if (now.coins && last_.coins && *now.coins != *last_.coins) {
      ++report_.balanceChanges;
      judgeChange(*last_.coins, *now.coins, now);
    }
    // Judged with what was collected before this step; what it collected counts from now.
    foldRun(now.hudCoins, now.scene);
    last_ = now;
  }

  // What the run has collected since the last look is there to be credited. Another scene,
  // or fewer coins than before, is a new run: nothing is left to credit from the old one.
  // While no HUD is up (a wreck, a revive) nothing is collected and nothing is forgotten.
  void foldRun(std::optional<int> coins, const std::string& scene) {
    if (scene != runScene_) {
      runScene_ = scene;
      runSeen_ = coins;
      uncredited_ = coins.value_or(0);
      return;
    }
    if (!coins) return;
    if (!runSeen_ || *coins < *runSeen_)
      uncredited_ = *coins;
    else
      uncredited_ += *coins - *runSeen_;
    runSeen_ = coins;
  }

  void judgeChange(int before, int after, const Observation& now) {
    bool mayFall = false, runCredit = false, unlimited = false, ownMoney = false;
    int64_t ceiling = 0;
    // The largest reward a screen that never pays out the run could have paid: a trivia win over
    // the HUD is that screen's, and leaves the run's coins owed.
    int64_t othersCeiling = 0;
    std::set<std::string> seen(last_.screens.begin(), last_.screens.end());
    seen.insert(now.screens.begin(), now.screens.end());
    for (const std::string& s : seen) {
      const auto it = screenRules().find(s);
      if (it == screenRules().end()) continue;
      mayFall |= it->second.mayFall;
      runCredit |= it->second.runCredit;
      ownMoney |= it->second.ownMoney;
      if (it->second.riseCeiling == kUnlimited)
        unlimited = true;
      else
        ceiling = std::max<int64_t>(ceiling, it->second.riseCeiling);
      if (!it->second.runCredit && it->second.riseCeiling != kUnlimited)
        othersCeiling = std::max<int64_t>(othersCeiling, it->second.riseCeiling);
    }
    std::string where;
    for (const std::string& s : seen) where += (where.empty() ? "" : ", ") + s;
    if (where.empty()) where = "no screen";
    const std::string step = std::to_string(before) + " -> " + std::to_string(after) + " on " +
                             where + " in '" + now.scene + "'";
    if (after < before) {
      if (!mayFall) violation("coins spent where nothing is sold: " + step);
      return;
    }
    const int64_t rise = int64_t{after} - before;
    const int64_t fromRun = runCredit ? std::max<int64_t>(uncredited_, 0) : 0;
    if (!unlimited && rise > fromRun + ceiling)
      violation("coins credited beyond what the run collected (" + std::to_string(fromRun) +
                " uncredited) and the screens' rewards: " + step);
    if (runCredit && !ownMoney)
      uncredited_ -= std::min<int64_t>(std::max<int64_t>(rise - othersCeiling, 0), fromRun);
  }

  const MonkeyOptions& o_;
  Random rng_;
  MonkeyReport report_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<StoredCoinsReader> reader_;
  Observation last_;
  std::deque<std::string> trail_;
  std::optional<double> faderSince_;
  bool faderReported_ = false;
  std::optional<int> savedCoins_;
  int64_t uncredited_ = 0;
  bool runChosen_ = false, playOn_ = false;
  std::optional<int> runSeen_;
  std::string runScene_;
  int64_t event_ = 0;
};

}  // namespace

MonkeyReport runMonkey(const MonkeyOptions& options) {
  return Monkey(options).run();
}

std::string MonkeyReport::summary() const {
  auto list = [](const std::map<std::string, int64_t>& m) {
    std::string s;
    for (const auto& [k, v] : m) s += (s.empty() ? "" : ", ") + k + " " + std::to_string(v);
    return s.empty() ? std::string("none") : s;
  };
  char head[200];
  std::snprintf(head, sizeof head,
                "monkey: %lld events, %lld frames in %.1f s, %d launches, %lld balance changes, "
                "%zu violations",
                static_cast<long long>(events), static_cast<long long>(frames), wallSeconds,
                launches, static_cast<long long>(balanceChanges), violations.size());
  return std::string(head) + "\n  scenes (frames): " + list(scenes) +
         "\n  screens (events): " + list(screens) + "\n  buttons pressed: " + list(pressed);
}

}  // namespace tw
