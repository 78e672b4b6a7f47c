#pragma once
// Words on screen for the sounds that tell the player something: the thunder before lightning
// strikes, a crocodile's attack, the chime of a pile of coins, the boat being hit. A caption
// shows for kSeconds of real time (a paused or crawling run still reads it), the newest in
// place of the one before unless that one warns and this one only reports, whenever captions
// are shown (see AccessSettings::captionsShown).
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace tw {

class Text;

class CaptionLine : public Behaviour<CaptionLine> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Caption";
  static constexpr float kSeconds = 2.5f;

  Ref<Text> text;        // template
  Ref<GameObject> band;  // template: the shade behind the words, hidden with them

  // weight: 2 a warning, 1 a report.
  void show(std::string_view textKey, int weight);
  bool showing() const;
  void update() override;

 private:
  double until_ = -1;
  int weight_ = 0;
};

class Captions {
 public:
  // The text key of the caption a sound carries, or empty for a sound that needs none.
  static std::string_view keyFor(std::string_view sound);
  // Every sound the game plays passes here; one that carries a caption shows it.
  static void onSound(World& world, std::string_view sound);
  // The caption on screen now, in the current language; empty when none shows.
  static std::string current();
};

}  // namespace tw
