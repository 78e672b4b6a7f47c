#pragma once
// Rewarded videos, as a phone's ad network offers them: load one for an ad unit, show it when it
// is ready, and hear what happened through events. Events never arrive inside a call: they are
// queued and handed over at the start of a frame on the main thread (see PlatformServices), so
// a handler may touch game state freely.
//
//   ads.setListener([](const AdEvent& e) { if (e.type == AdEvent::Type::Rewarded) ... });
//   ads.load(settings.rewardVideoAdID);
//   if (ads.isLoaded()) ads.show();
#include <functional>
#include <string>
#include <string_view>

namespace tw {

struct AdEvent {
  enum class Type { Loaded, FailedToLoad, Opening, Started, Closed, Rewarded, LeavingApplication };
  Type type = Type::Loaded;
  double amount = 0;       // Rewarded: what the network says it pays
  std::string rewardType;  // Rewarded: the network's name for it
  std::string message;     // FailedToLoad: why
};

// How the local network behaves, for tests and scripts.
enum class AdTestMode {
  Normal,    // every load succeeds after a short delay
  FailLoad,  // every load fails (a network error)
  NoFill,    // every load finds no video to show
};

class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdService() = default;

  // Starts loading a video for the ad unit; a load already under way or a video already loaded
  // is kept (the network holds one video at a time).
  virtual void load(std::string_view adUnitId) = 0;
  virtual bool isLoaded() const = 0;
  // Shows the loaded video; false, and nothing shown, when none is loaded.
  virtual bool show() = 0;
  // A video is on screen.
  virtual bool isShowing() const = 0;
  // Seconds of the video on show still to watch; 0 once it has been watched to the end.
  virtual double secondsLeft() const = 0;
  // The player closes the video. It pays (Rewarded, then Closed) only when watched to the end.
  virtual void close() = 0;

  virtual void setTestMode(AdTestMode mode) = 0;
  virtual AdTestMode testMode() const = 0;

  // Hands the queued events to the listener; `now` is the platform's service time in seconds.
  virtual void pump(double now) = 0;
  void setListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void emit(const AdEvent& e) const {
    if (listener_) listener_(e);
  }

 private:
  Listener listener_;
};

}  // namespace tw
