#include "content/sounds/SoundControllerTemplate.h"

#include <string_view>

#include "game/audio/SoundController.h"

namespace tw::sounds {
namespace {

// How loud each sound is heard against the others (every clip is made to the same peak).
// The beds sit under everything; the click is soft because it is heard on every button.
struct Level {
  std::string_view name;
  float volume;
};
constexpr Level kSoundLevels[] = {
    {"Button", 0.5f},   {"Correct Answer", 0.8f}, {"Wrong Answer", 0.7f}, {"Sea", 0.45f},
    {"River", 0.4f},    {"Thunder", 1.0f},        {"Rain", 0.5f},         {"CrocAttack", 0.9f},
    {"Splash", 0.8f},   {"RockFall", 0.9f},       {"Hit", 0.9f},          {"Sink", 0.9f},
    {"Corvalen", 1.0f}, {"SpPower", 0.8f},        {"Coin", 0.55f},        {"MoreCoins", 0.8f},
    {"Spin", 0.6f},
};
constexpr Level kMusicLevels[] = {{"Background", 0.6f}};

template <size_t N>
std::vector<SoundLink> links(const Level (&levels)[N], const SoundLibrary& library) {
  std::vector<SoundLink> out;
  for (const Level& l : levels) {
    bool loops = false;
    for (const SoundRecipe& r : SoundLibrary::recipes())
      if (r.name == l.name) loops = r.loops;
    out.push_back(SoundLink{std::string(l.name), library.clip(l.name), l.volume, loops});
  }
  return out;
}

}  // namespace

SoundController& attachSoundController(GameObject& host, SoundLibrary& library) {
  SoundController::Setup setup;
  setup.sounds = links(kSoundLevels, library);
  setup.musics = links(kMusicLevels, library);
  setup.mainSourceLoops = true;  // the main source carries the scenery beds
  setup.musicLoops = true;
  return SoundController::attachTo(host, std::move(setup));
}

}  // namespace tw::sounds
