#pragma once
// The real game binary, headless, as a child process: driven line by line through a pipe and
// answering each `dump` with one JSON line, or left to run a script file into an output file
// until it ends or is killed.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tw::test {

class GameProcess {
 public:
  // Interactive: commands go in through a pipe, dumps come back through another.
  explicit GameProcess(const std::vector<std::string>& args) { start(args, "-", {}); }
  // Runs the script file; standard output goes to the file `out`.
  GameProcess(const std::vector<std::string>& args, const std::filesystem::path& script,
              const std::filesystem::path& out) {
    start(args, script.string(), out);
  }
  ~GameProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    closeFds();
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool send(const std::string& lines) {
    size_t done = 0;
    while (done < lines.size()) {
      const ssize_t n = ::write(in_, lines.data() + done, lines.size() - done);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  // Sends the commands, then `dump`, and returns the dump (null when the game has ended).
  nlohmann::json command(const std::string& lines) {
    if (!send(lines + "dump\n")) return nullptr;
    for (std::string line; readLine(line);)
      if (!line.empty() && line.front() == '{') return nlohmann::json::parse(line, nullptr, false);
    return nullptr;
  }

  void kill() { ::kill(pid_, SIGKILL); }
  void sendSignal(int sig) { ::kill(pid_, sig); }

  // Waits for the end; the exit code, or 128 + the signal.
  int wait() {
    if (pid_ <= 0) return status_;
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return status_;
  }

  int endInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    return wait();
  }

 private:
  void start(const std::vector<std::string>& args, const std::string& script,
             const std::filesystem::path& out) {
    const bool interactive = script == "-";
    int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
    if (interactive && (pipe(toChild) != 0 || pipe(fromChild) != 0)) return;
    std::vector<std::string> argv{TW_EXE_PATH, "--headless", "--script", script};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ == 0) {
      if (interactive) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
      } else {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) _exit(127);
        dup2(fd, 1);
        ::close(fd);
      }
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, 2);
      std::vector<char*> cargs;
      for (auto& a : argv) cargs.push_back(a.data());
      cargs.push_back(nullptr);
      execv(cargs[0], cargs.data());
      _exit(127);
    }
    if (interactive) {
      ::close(toChild[0]);
      ::close(fromChild[1]);
      in_ = toChild[1];
      outFd_ = fromChild[0];
      signal(SIGPIPE, SIG_IGN);
    }
  }

  bool readLine(std::string& line) {
    line.clear();
    for (;;) {
      const size_t nl = buffer_.find('\n');
      if (nl != std::string::npos) {
        line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return true;
      }
      char chunk[65536];
      const ssize_t n = ::read(outFd_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  void closeFds() {
    if (in_ >= 0) ::close(in_);
    if (outFd_ >= 0) ::close(outFd_);
    in_ = outFd_ = -1;
  }

  pid_t pid_ = -1;
  int status_ = -1;
  int in_ = -1, outFd_ = -1;
  std::string buffer_;
};

}  // namespace tw::test
