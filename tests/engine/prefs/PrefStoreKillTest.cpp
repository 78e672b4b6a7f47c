#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace tw {
namespace {

// What save number n writes, all in one save: the counter under three keys, a real, a key that
// exists only after odd saves, and a string whose length changes from save to save so that records
// move between pages and spill into overflow pages.
std::string textFor(int n) {
  return "save " + std::to_string(n) + " " +
         std::string(static_cast<size_t>(n * 997 % 6000), static_cast<char>('a' + n % 26));
}

void writeSave(PrefStore& store, int n) {
  for (const char* key : {"a", "b", "c"}) store.setInt(key, n);
  store.setFloat("half", static_cast<float>(n) * 0.5f);
  store.setString("text", textFor(n));
  if (n % 2 == 1) {
    store.setInt("odd", 1);
  } else {
    store.deleteKey("odd");
  }
}

// The store holds exactly save number n (0: no save yet).
void expectSave(const PrefStore& store, int n) {
  if (n == 0) {
    EXPECT_TRUE(store.entries().empty());
    return;
  }
  EXPECT_EQ(store.getInt("b", -1), n);
  EXPECT_EQ(store.getInt("c", -1), n);
  EXPECT_EQ(store.getFloat("half", -1.0f), static_cast<float>(n) * 0.5f);
  EXPECT_TRUE(store.getString("text") == textFor(n)) << "the text is not that of save " << n;
  EXPECT_EQ(store.hasKey("odd"), n % 2 == 1);
  EXPECT_EQ(store.entries().size(), n % 2 == 1 ? 6u : 5u);
}

// The child: saves without end, reporting each completed save's number on the pipe.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, int reportFd) {
  PrefStore store = PrefStore::open(file);
  int n = store.getInt("a");
  for (int i = 0; i < 1000000; ++i) {
    writeSave(store, ++n);
    if (!store.save()) _exit(2);
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
  }
  _exit(0);
}

void sleepMicros(int us) {
  timespec t{us / 1000000, (us % 1000000) * 1000L};
  nanosleep(&t, nullptr);
}

// A process killed with SIGKILL at any moment (while opening, saving, between saves) leaves a file
// that passes the integrity check and holds the last save it reported, or the one it was making.
TEST(PrefStoreDurability, SigkillLeavesTheLastCompletedSave) {
  test::TempDir dir;
  const auto file = dir / PrefStore::kFileName;
  Random rng(20261222);
  int committed = 0, roundsMidSave = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      saveUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    int reported = -1;
    // One round in four kills the child at once, maybe while it is still opening the store.
    if (rng.range(0, 4) != 0) {
      pollfd p{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&p, 1, 10000), 1) << "the child made no save";
      ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
      sleepMicros(rng.range(0, 20000));
    } else {
      sleepMicros(rng.range(0, 3000));
    }
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child stopped by itself";
    for (int n; read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
      reported = std::max(reported, n);
    }
    close(fds[0]);

    const int lastReported = reported >= 0 ? reported : committed;
    if (std::filesystem::exists(file)) {
      EXPECT_EQ(test::integrityCheck(file), "ok");
    }
    log::clearCaptured();
    PrefStore store = PrefStore::open(file);
    EXPECT_TRUE(log::takeCaptured().empty()) << "the store was not accepted as it is";
    const int n = store.getInt("a");
    EXPECT_TRUE(n == lastReported || n == lastReported + 1)
        << "holds save " << n << ", the child reported " << lastReported;
    expectSave(store, n);
    if (n == lastReported + 1) ++roundsMidSave;
    committed = n;
  }
  EXPECT_GE(committed, 15) << "too few saves to mean anything";
  std::printf("kill test: %d saves in all, %d kills left the save in flight\n", committed,
              roundsMidSave);
}

}  // namespace
}  // namespace tw
