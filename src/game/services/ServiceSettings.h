#pragma once
// The identifiers of the outside services: one sheet for the whole build, so none is a literal
// scattered through the code. The README says what each becomes in the Android build.
#include <string_view>

namespace tw::settings {

// The ad network's published test unit for rewarded video: safe to ship in a development build,
// replaced by the game's own unit for release.
inline constexpr std::string_view rewardVideoAdID = "ca-app-pub-3940256099942544/5224354917";
inline constexpr std::string_view leaderboardID = "tidewright.best_score";
inline constexpr std::string_view storeLink = "https://tidewright.example/store";
inline constexpr std::string_view trackerMode = "production";
inline constexpr std::string_view trackerCustomerId = "tidewright-desktop";
inline constexpr std::string_view contactPage = "https://tidewright.example/contact";

}  // namespace tw::settings
