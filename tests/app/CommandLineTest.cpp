// The launch as a shell, a desktop session or a careless script sees it, through the real binary:
// what a bad command line or script line gets, what a second copy on the same save gets, how the
// game stops on a signal, and how it plays from a save it cannot write.
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsTestFiles.h"
#include "robustness/GameProcess.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Launch {
  int exitCode = -1;
  std::string out, err;
};

// Runs the binary with exactly these arguments, standard input from `input`. With asNobody (and
// a root test run) the child becomes `nobody` first. A run still going after `stopAfter` gets
// SIGTERM; one still going 20 seconds after that is killed and reported as 137.
Launch launch(const std::vector<std::string>& args, const std::string& input = "",
              bool asNobody = false, std::chrono::milliseconds stopAfter = std::chrono::hours(1)) {
  test::TempDir io;
  fs::permissions(io.path(), fs::perms(0755));
  const fs::path in = io / "in.txt", out = io / "out.txt", err = io / "err.txt";
  std::ofstream(in) << input;
  const pid_t pid = fork();
  if (pid == 0) {
    const int fin = ::open(in.c_str(), O_RDONLY);
    const int fout = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int ferr = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fin < 0 || fout < 0 || ferr < 0) _exit(126);
    dup2(fin, 0);
    dup2(fout, 1);
    dup2(ferr, 2);
    if (asNobody && geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(125);
    }
    std::vector<std::string> argv{TW_EXE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    execv(cargs[0], cargs.data());
    _exit(127);
  }
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  bool stopped = false;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    const auto waited = Clock::now() - start;
    if (!stopped && waited > stopAfter) {
      ::kill(pid, SIGTERM);
      stopped = true;
    } else if (stopped && waited > stopAfter + std::chrono::seconds(20)) {
      ::kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Launch r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  auto slurp = [](const fs::path& p) {
    std::stringstream ss;
    ss << std::ifstream(p).rdbuf();
    return ss.str();
  };
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

// Every file of a folder and its bytes, but for the lock file, which holds the pid of the last
// game that ran there: a launch that must not touch the save leaves this equal.
std::map<std::string, std::vector<uint8_t>> snapshot(const fs::path& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != "tidewright.lock")
      files[e.path().filename().string()] = test::readBytes(e.path());
  return files;
}

int coinsIn(const Launch& r) {
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') return json::parse(line)["coins"].get<int>();
  return -1;
}

size_t lineCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A save of 3777 coins, made by the game itself after the menu has written what it writes when
// it opens, so a launch that changes nothing writes nothing.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(dir.path(), fs::perms(0755));
    const Launch seed = launch({"--headless", "--mute", "--data-dir", data(), "--script", "-"},
                               "frames 2\nprefs set coins int 3777\nquit\n");
    ASSERT_EQ(seed.exitCode, 0) << seed.err;
  }
  std::string data() const { return dir.path().string(); }
  std::vector<std::string> game(std::vector<std::string> more) const {
    std::vector<std::string> args{"--headless", "--mute", "--data-dir", data()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  test::TempDir dir;
};

TEST_F(CommandLineTest, NonsenseIsRefusedInOneLineAndTheSaveIsUntouched) {
  const std::string longWord(4000, 'w');
  const struct {
    std::vector<std::string> args;
    std::string script;  // for --script -
    int exitCode;
    std::string message;
  } cases[] = {
      {{"--dt", "nan"}, "", 2, "tidewright: --dt: expected seconds"},
      {{"--dt", "0"}, "", 2, "--dt: expected"},
      {{"--dt", "1e9"}, "", 2, "--dt: expected"},
      {{"--seed", "-1"}, "", 2, "--seed: expected a whole number"},
      {{"--seed", "18446744073709551616"}, "", 2, "--seed: expected"},
      {{"--seed", "12abc"}, "", 2, "--seed: expected"},
      {{"--size", "4294967836x960"}, "", 2, "--size: expected WxH"},
      {{"--size", "540x960x2"}, "", 2, "--size: expected WxH"},
      {{"--size", "10x10"}, "", 2, "--size: expected WxH"},
      {{"--frames", "99999999999"}, "", 2, "--frames: expected"},
      {{"--frames", "-1"}, "", 2, "--frames: expected"},
      {{"--clock", "2026-02-30T10:00:00"}, "", 2, "--clock: expected"},
      {{"--script", "/"}, "", 2, "--script: '/' is a folder"},
      {{"--script", "/no/such/script"}, "", 2, "--script: cannot open '/no/such/script'"},
      {{"--script", "/dev/zero"}, "", 2, "script:1: line too long"},
      {{"--scene", "Nowhere"}, "", 2, "--scene: no scene named 'Nowhere'"},
      {{"dump", "please"}, "", 2, "not expected"},
      {{"--sail"}, "", 2, "not expected"},
      {{"--script", "-"}, "dump please\n", 2, "script:1: dump takes no argument, got 'please'"},
      {{"--script", "-"}, "frames 1\nquit now\n", 2, "script:2: quit takes no argument"},
      {{"--script", "-"}, std::string(100'000, 'a') + "\n", 2, "script:1: line too long"},
      {{"--script", "-"},
       "press " + longWord + "\n",
       2,
       "no name is longer than 256 bytes, got 'www"},
      {{"--script", "-"}, "prefs set coins int 1e3\n", 2, "script:1: not a 32-bit integer"},
  };
  const auto before = snapshot(dir.path());
  for (const auto& c : cases) {
    const Launch r = launch(game(c.args), c.script);
    const std::string what = testing::PrintToString(c.args) + " " + c.script.substr(0, 40);
    EXPECT_EQ(r.exitCode, c.exitCode) << what << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << what << ": " << r.err;
    // One short line: a bad word is shown cut short, never echoed whole.
    EXPECT_EQ(lineCount(r.err), 1u) << what << ": " << r.err;
    EXPECT_LT(r.err.size(), 300u) << what;
    EXPECT_TRUE(snapshot(dir.path()) == before) << what << ": the save changed";
  }
}

// One game per data folder: a second launch says so and leaves the save alone; a killed game's
// lock is gone with it.
TEST_F(CommandLineTest, ASecondCopyOnTheSameSaveEndsAndAKilledOneBlocksNothing) {
  {
    test::GameProcess first({"--mute", "--data-dir", data()});
    ASSERT_FALSE(first.command("").is_null()) << "the first game did not start";
    const auto before = snapshot(dir.path());
    const Launch second = launch(game({"--script", "-"}), "prefs set coins int 1\nquit\n");
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_TRUE(snapshot(dir.path()) == before) << "the second launch touched the save";
    // A windowed second launch asks the running game for its window; a headless one ignores that.
    first.sendSignal(SIGUSR1);
    const json still = first.command("");
    ASSERT_FALSE(still.is_null()) << "the first game did not survive the second launch";
    EXPECT_EQ(still["coins"], 3777);
    first.kill();
    first.wait();
  }
  const Launch after = launch(game({"--script", "-"}), "dump\n");
  EXPECT_EQ(after.exitCode, 0) << after.err;
  EXPECT_EQ(coinsIn(after), 3777);
}

// SIGTERM (and SIGINT) stop a game in the middle of a long command, headless or rendering, and
// the save comes through whole.
TEST_F(CommandLineTest, ASignalStopsTheGameCleanlyAndTheBalanceSurvives) {
  using namespace std::chrono_literals;
  {
    test::GameProcess game({"--mute", "--data-dir", data()});
    ASSERT_FALSE(game.command("prefs set coins int 4242\n").is_null());
    ASSERT_TRUE(game.send("frames 100000000\n"));
    std::this_thread::sleep_for(300ms);
    game.sendSignal(SIGTERM);
    EXPECT_EQ(game.wait(), 128 + SIGTERM);
  }
  // A run bound to reach a screenshot only after days of frames.
  const Launch shot = launch(game({"--frames", "2000000000", "--size", "90x160", "--screenshot",
                                   (dir / "never.png").string()}),
                             "", false, 1500ms);
  EXPECT_EQ(shot.exitCode, 128 + SIGTERM) << shot.err;
  EXPECT_FALSE(fs::exists(dir / "never.png"));
  const Launch interrupted = launch(game({"--script", "-"}), "frames 100000000\n", false, 800ms);
  EXPECT_EQ(interrupted.exitCode, 128 + SIGTERM) << interrupted.err;

  const Launch after = launch(game({"--script", "-"}), "dump\n");
  EXPECT_EQ(after.exitCode, 0) << after.err;
  EXPECT_EQ(coinsIn(after), 4242);
  EXPECT_TRUE(dir.namesStartingWith("prefs.db.corrupt-").empty());
  EXPECT_EQ(test::integrityCheck(dir / "prefs.db"), "ok");
}

// A save the player cannot write (a read-only folder or disk) is played from, not hidden: the
// game shows its balance, says once that progress will not be saved, and changes no file.
TEST_F(CommandLineTest, AReadOnlySaveIsPlayedFromAndLeftAlone) {
  if (geteuid() != 0) fs::permissions(dir.path(), fs::perms(0555));
  const auto before = snapshot(dir.path());
  const Launch r = launch(game({"--script", "-"}), "dump\nprefs set coins int 1\n", true);
  if (geteuid() != 0) fs::permissions(dir.path(), fs::perms(0755));
  if (r.exitCode == 125) GTEST_SKIP() << "cannot become the user nobody";
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(coinsIn(r), 3777) << r.out;
  size_t said = 0;
  for (size_t at = 0; (at = r.err.find("progress will not be saved", at)) != std::string::npos;
       ++at)
    ++said;
  EXPECT_EQ(said, 1u) << r.err;
  EXPECT_TRUE(snapshot(dir.path()) == before) << "the read-only save changed";
}

}  // namespace
}  // namespace tw
