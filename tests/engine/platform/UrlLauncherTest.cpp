/*
 * Checks which strings count as web addresses and that an accepted address arrives at the opener
 * process byte for byte. The first test is a plain table over isWebUrl; the second runs a real
 * /bin/sh as the opener, lets it write its argument to a temporary file and polls that file,
 * because the text may arrive after open has returned.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/UrlLauncher.h"

namespace tw {

TEST(UrlLauncherTest, OnlyPlainWebAddressesAreAccepted) {
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/contact", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://example.org:8443/x", true},
      {"", false},
      {"example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org", false},
      {"https://example.org/\nrm -rf", false},
      {"https://ex\xc3\xa4mple.org", false},
      {"-https://example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlLauncher::isWebUrl(c.url), c.ok) << c.url;
  // This address is 20 + 3000 characters long and uses only characters accepted above, so nothing
  // but its length can get it refused.
  EXPECT_FALSE(UrlLauncher::isWebUrl("https://example.org/" + std::string(3000, 'a')));
}

TEST(UrlLauncherTest, TheAddressReachesTheOpenerAsOneUntouchedArgument) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("tw_url_" + std::to_string(::getpid()));
  std::filesystem::remove(out);
  // A stand-in opener that records its one argument. Were the URL run through a shell, the
  // command substitution and the `;` would act instead of arriving as text.
  UrlLauncher launcher({"/bin/sh", "-c", "printf '%s' \"$0\" > '" + out.string() + "'"});
  const std::string url = "https://example.org/?q=$(touch${IFS}/tmp/tw_pwned);x=`id`&y='z'";
  ASSERT_TRUE(launcher.open(url));
  std::string got;
  // Waits at most 200 times 10 ms, about two seconds, and stops at the first read that finds text.
  for (int i = 0; i < 200 && got.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    got = s.str();
  }
  std::filesystem::remove(out);
  EXPECT_EQ(got, url);

  EXPECT_FALSE(launcher.open("ftp://example.org"));
  EXPECT_FALSE(UrlLauncher({"/nonexistent/opener"}).open("https://example.org"));
}

}  // namespace tw
