/*
 * Turns reward video events into coins or a revive, through one manager that survives scene
 * changes. showRewardVideoAds stores the purpose of the video in messageAd before showing it; when
 * the Rewarded event reaches onEvent, HandleOnAdRewarded reads that purpose to choose what to pay.
 * A video is requested at start and again after each attempt to show one.
 */
#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "game/damage/ReviveUI.h"
#include "game/menus/MessagePanel.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"
#include "game/services/SponsorCardUI.h"
#include "game/session/Global.h"

namespace tw {

Ref<AdManager> AdManager::_instance;
int AdManager::coinRewardsPaid = 0;
int AdManager::reviveRewardsPaid = 0;
int AdManager::rewardsIgnored = 0;

namespace {
const bool registered = registerStaticReset([] {
  AdManager::_instance.reset();
  AdManager::coinRewardsPaid = 0;
  AdManager::reviveRewardsPaid = 0;
  AdManager::rewardsIgnored = 0;
});
}  // namespace

void AdManager::awake() {
  (void)registered;
  // A scene that brings its own manager loses it here, so the first one keeps its listener and its
  // pending messageAd.
  if (AdManager* live = _instance.get(); live && live != this) {
    world().destroy(gameObject());
    return;
  }
  _instance = Ref<AdManager>(this);
  world().dontDestroyOnLoad(gameObject());
  // An id already set on the object wins over the one in the settings.
  if (rewardVideoAdID.empty()) rewardVideoAdID = settings::rewardVideoAdID;
}

void AdManager::start() {
  messageAd.clear();
  RequestRewardBasedVideoAds();
}

void AdManager::onDestroy() {
  // A duplicate destroyed in awake also comes through here and must not detach the live manager's
  // listener.
  if (_instance.get() != this) return;
  // The network outlives the scene; its events must not reach a manager that is gone.
  if (AdService* ads = service()) ads->setListener({});
}

AdService* AdManager::service() const {
  PlatformServices* s = platformServices(world());
  return s ? s->ads.get() : nullptr;
}

void AdManager::RequestRewardBasedVideoAds() {
  AdService* ads = service();
  if (!ads) return;
  // The listener is attached once, on the first request that finds an ad service; later requests
  // only load. It holds a Ref, so an event after the manager's end finds nothing to call.
  if (!attached_) {
    attached_ = true;
    const Ref<AdManager> self(this);
    ads->setListener([self](const AdEvent& e) {
      if (AdManager* m = self.get()) m->onEvent(e);
    });
  }
  ads->load(rewardVideoAdID);
}

bool AdManager::isVideoReady() {
  AdManager* m = _instance.get();
  AdService* ads = m ? m->service() : nullptr;
  return ads && ads->isLoaded();
}

void AdManager::showRewardVideoAds(std::string_view msg) {
  AdManager* m = _instance.get();
  if (!m) {
    log::info("no ad manager: no video to show");
    return;
  }
  // This must come before show, because a reward is matched to its purpose only through this
  // field.
  m->messageAd = msg;
  // The sponsor card goes up only when show reports success; the Closed event takes it down.
  if (AdService* ads = m->service(); ads && ads->show()) SponsorCardUI::ShowUI(m->world());
  m->RequestRewardBasedVideoAds();
}

void AdManager::onEvent(const AdEvent& e) {
  using T = AdEvent::Type;
  switch (e.type) {
    case T::Loaded:
      log::info("The video ad successfuly loaded");
      break;
    case T::FailedToLoad:
      log::info("The video did'nt load, try again ({})", e.message);
      break;
    case T::Opening:
      log::info("The video ad is about to be opened");
      break;
    case T::Started:
      log::info("Video ad started");
      break;
    case T::Closed:
      log::info("Video ad closed");
      if (SponsorCardUI* card = SponsorCardUI::live()) world().destroy(card->gameObject());
      break;
    case T::Rewarded:
      HandleOnAdRewarded(e.amount, e.rewardType);
      break;
    case T::LeavingApplication:
      break;
  }
}

void AdManager::HandleOnAdRewarded(double amount, const std::string& type) {
  log::info("User got {} number of {}", amount, type);
  // Any purpose other than kWatchAdTag, including an empty one, is handled as a revive.
  if (messageAd == kWatchAdTag) {
    // The game pays its own fixed amount, whatever the network announced.
    Global::coins += kWatchAdCoins;
    Global::Save();
    ++coinRewardsPaid;
    MessagePanel::ShowUI(world(), kWatchAdCoins);
    return;
  }
  // The revive screen may have closed while the video played, so it is looked up only now.
  ReviveUI* revive = ReviveUI::live();
  // A second revive under way would revive twice and raise the price twice.
  if (!revive || revive->pauseTimer) {
    ++rewardsIgnored;
    log::info("a revive reward with no revive screen waiting for it is ignored");
    return;
  }
  ++reviveRewardsPaid;
  revive->pauseTimer = true;  // no button or back key acts before the sequence first runs
  // Run on the manager: the sequence goes on when the revive screen closes.
  startCoroutine(revive->Revive(kReviveWait));
}

}  // namespace tw
