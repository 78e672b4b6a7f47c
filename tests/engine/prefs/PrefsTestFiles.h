#pragma once
// Files for the preference store's tests (a scratch folder from support/TempDir.h), whole-file
// reads and writes, and a look at a store file with SQLite itself.
#include <pwd.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tw::test {

inline std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a store file directly, the way a hand edit would. Returns SQLite's error, or "".
inline std::string execSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* err = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string out = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  return out;
}

// PRAGMA integrity_check on an existing file (its first line: "ok" when it passes).
inline std::string integrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string out = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    } else {
      out = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

// Runs `check` in a forked child and returns what it returned: empty when every promise held, the
// broken one otherwise, or "skip: why" when the child cannot set the scene up. With asOtherUser,
// a root test run becomes `nobody` first, so that file permissions apply to it (the caller makes
// the files readable by everyone); a test run as anyone else stays who it is.
inline std::string inChild(const std::function<std::string()>& check, bool asOtherUser = false) {
  int fds[2];
  if (pipe(fds) != 0) return "cannot make a pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string result;
    if (asOtherUser && geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
        result = "skip: cannot become the user nobody";
    }
    if (result.empty()) result = check();
    [[maybe_unused]] const ssize_t n = ::write(fds[1], result.data(), result.size());
    _exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child died: " + out;
  return out;
}

// Copies a store's file and its WAL while a connection still has them open, as a kill would leave
// them: the last commit is only in the WAL.
inline void copyOpenStore(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path src = from.string() + suffix;
    if (fs::exists(src))
      fs::copy_file(src, to.string() + suffix, fs::copy_options::overwrite_existing);
  }
}

}  // namespace tw::test
