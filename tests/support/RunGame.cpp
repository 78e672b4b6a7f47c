/*
 * Runs a game executable as a child process, passing the script as a file and sending both output
 * streams to files. The parent waits for the exit before reading them, and the temporary folder
 * lasts until the result is filled.
 */
#include "support/RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace tw::test {

RunResult runGame(const std::vector<std::string>& args, const std::string& script) {
  return runGameAt(TW_EXE_PATH, args, script);
}

RunResult runGameAt(const std::string& executable, const std::vector<std::string>& args,
                    const std::string& script) {
  TempDir io;
  const auto in = io.path() / "script.txt", out = io.path() / "out.txt",
             err = io.path() / "err.txt";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // fork.
  std::ofstream(in) << script;
  std::vector<std::string> argv{executable, "--headless", "--script", in.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  RunResult r;
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
      _exit(127);
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    execv(cargs[0], cargs.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio flush inherited from
    // the parent.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by signal 11 gives 139.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  auto slurp = [](const std::filesystem::path& p) {
    std::stringstream ss;
    ss << std::ifstream(p).rdbuf();
    return ss.str();
  };
  r.out = slurp(out);
  r.err = slurp(err);
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') r.dumps.push_back(line);
  return r;
}

}  // namespace tw::test
