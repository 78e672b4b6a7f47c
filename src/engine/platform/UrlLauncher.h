#pragma once
// Opens web pages in the user's browser. The URL comes from settings and content, so it is
// checked to be a plain http(s) address and handed to the opener as one argument of a process
// spawned without a shell: nothing in it can become a command.
//
//   UrlLauncher launcher;                       // runs `xdg-open URL`
//   if (!launcher.open("https://example.org/contact")) ...
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class UrlLauncher {
 public:
  // The opener's argument list; the URL is appended as its last argument.
  explicit UrlLauncher(std::vector<std::string> command = {"xdg-open"});

  // http:// or https:// (any case), a non-empty host, printable ASCII only, at most 2048 bytes.
  static bool isWebUrl(std::string_view url);

  // False when the URL is refused or the opener could not be started. The opener runs on its
  // own; a helper thread reaps it so it never lingers as a zombie.
  bool open(std::string_view url) const;

 private:
  std::vector<std::string> command_;
};

}  // namespace tw
