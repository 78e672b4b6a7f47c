#pragma once
// Keeps one rewarded video loaded for the whole launch, shows it on request and pays when the
// network says it was watched: 100 coins for the menu's button, a revive for anything else.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace tw {

struct AdEvent;
class AdService;

class AdManager : public Behaviour<AdManager> {
 public:
  static constexpr std::string_view kWatchAdTag = "WatchAdButtonPress";
  static constexpr std::string_view kReviveTag = "ReviveButtonPress";
  static constexpr int kWatchAdCoins = 100;
  static constexpr float kReviveWait = 0.5f;

  static Ref<AdManager> _instance;
  std::string rewardVideoAdID;  // a setting
  std::string messageAd;        // purpose tag of the video shown last

  // Rewards paid this launch, for the dump and the tests.
  static int coinRewardsPaid;
  static int reviveRewardsPaid;
  static int rewardsIgnored;

  static void showRewardVideoAds(std::string_view msg);
  // A video is loaded and can be shown now.
  static bool isVideoReady();
  void RequestRewardBasedVideoAds();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  AdService* service() const;
  void onEvent(const AdEvent& e);
  void HandleOnAdRewarded(double amount, const std::string& type);
  bool attached_ = false;
};

}  // namespace tw
