/*
 * Vets an address, then spawns the opener with it and returns without waiting, so success means a
 * process started, not that a page appeared.
 */
#include "engine/platform/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace tw {

namespace {

// The prefix must be given in lower case: only the characters of s are lowered.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

UrlLauncher::UrlLauncher(std::vector<std::string> command) : command_(std::move(command)) {}

bool UrlLauncher::isWebUrl(std::string_view url) {
  if (url.empty() || url.size() > 2048) return false;
  // Where char is signed, bytes from 0x80 up are negative and fail the first test; where unsigned,
  // the second.
  for (char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;  // spaces, controls and raw non-ASCII bytes
  size_t rest = 0;
  if (startsWithNoCase(url, "https://"))
    rest = 8;
  else if (startsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  const size_t hostEnd = url.find_first_of("/?#", rest);
  const std::string_view authority = url.substr(rest, hostEnd - rest);
  return !authority.empty() && authority.front() != ':' && authority.front() != '@';
}

bool UrlLauncher::open(std::string_view url) const {
  if (!isWebUrl(url)) {
    log::warn("refusing to open '{}': not an http(s) address", url);
    return false;
  }
  if (command_.empty()) return false;
  std::vector<std::string> args = command_;
  args.emplace_back(url);
  std::vector<char*> argv;
  // These pointers reach into args, which must not change until the spawn returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    log::warn("could not start '{}' to open a web page (error {})", args.front(), rc);
    return false;
  }
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace tw
