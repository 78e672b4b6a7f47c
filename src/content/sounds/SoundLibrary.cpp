#include "content/sounds/SoundLibrary.h"

#include <algorithm>

#include "content/sounds/SoundRecipes.h"
#include "engine/core/Log.h"

namespace tw::sounds {
namespace {
using M = AudioClip::Making;

AudioClipPtr clipOf(const SoundRecipe& r) {
  // A browser page without workers would make the pieces in its frames: it makes the whole.
  if (r.stream && kHaveWorkerThreads)
    return std::make_shared<const AudioClip>(std::string(r.name), r.stream);
  return std::make_shared<const AudioClip>(std::string(r.name), r.make, r.making);
}

}  // namespace

const std::vector<SoundRecipe>& SoundLibrary::recipes() {
  // The names callers play. The music and the scenery beds take tens of milliseconds or more to
  // make, so if the warm-up has not got to them they are made on a worker and start a few
  // frames late rather than stall one; every other sound is made in a few milliseconds at most.
  static const std::vector<SoundRecipe> kRecipes = {
      {"Button", buttonClick, false, M::OnFirstUse},
      {"Background", shantyLoop, true, M::InBackground, shantyStream},
      {"Correct Answer", correctAnswer, false, M::OnFirstUse},
      {"Wrong Answer", wrongAnswer, false, M::OnFirstUse},
      {"Spin", spinRatchet, true, M::OnFirstUse},
      {"River", riverAmbience, true, M::InBackground},
      {"Sea", seaAmbience, true, M::InBackground},
      {"Coin", coinChime, false, M::OnFirstUse},
      {"MoreCoins", moreCoins, false, M::OnFirstUse},
      {"SpPower", specialPower, false, M::OnFirstUse},
      {"Corvalen", thunderStrikePower, false, M::OnFirstUse},
      {"Hit", hit, false, M::OnFirstUse},
      {"RockFall", rockFall, false, M::OnFirstUse},
      {"Splash", splash, false, M::OnFirstUse},
      {"Sink", sinking, false, M::OnFirstUse},
      {"CrocAttack", crocAttack, false, M::OnFirstUse},
      {"Thunder", thunder, false, M::OnFirstUse},
      {"Rain", rain, true, M::InBackground},
  };
  return kRecipes;
}

const std::vector<std::string_view>& SoundLibrary::firstScreenSounds() {
  static const std::vector<std::string_view> kFirst = {"Button", "Background"};
  return kFirst;
}

SoundLibrary::SoundLibrary() {
  for (const SoundRecipe& r : recipes()) clips_.emplace_back(r.name, clipOf(r));
}

SoundLibrary::~SoundLibrary() {
  // Closing must not wait for the music to be made: the clip being made gives up too.
  stopping_ = true;
  for (const auto& [n, c] : clips_) c->cancel();
  if (worker_.valid()) worker_.wait();
}

SoundLibrary& SoundLibrary::shared() {
  static SoundLibrary library;
  return library;
}

AudioClipPtr SoundLibrary::clip(std::string_view name) const {
  for (const auto& [n, c] : clips_)
    if (n == name) return c;
  log::warn("no sound named '{}'", name);
  return nullptr;
}

void SoundLibrary::warmUp() {
  if (worker_.valid()) return;
  std::vector<AudioClipPtr> order = {};
  for (std::string_view name : firstScreenSounds()) order.push_back(clip(name));
  if constexpr (!kHaveWorkerThreads) {
    // While the page still shows its loading picture: the first screen's sounds, and the long
    // loops, whose making would stall a frame of play when a river or a storm begins. Short
    // effects are made when first played, in a fraction of a millisecond.
    for (const auto& [n, c] : clips_)
      if (c->making() == AudioClip::Making::InBackground) order.push_back(c);
    for (const AudioClipPtr& c : order) c->prepare();
    return;
  }
  for (const auto& [n, c] : clips_)
    if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  worker_ = std::async(std::launch::async, [this, order = std::move(order)] {
    AudioClip::lowerWorkerPriority();
    for (const AudioClipPtr& c : order) {
      if (stopping_) return;
      c->prepare();
    }
  });
}

bool SoundLibrary::ready(const std::vector<std::string_view>& names) const {
  for (const auto& [n, c] : clips_)
    if ((names.empty() || std::find(names.begin(), names.end(), n) != names.end()) && !c->ready())
      return false;
  return true;
}

}  // namespace tw::sounds
