/*
 * Turns the names of played sounds into captions on a single shared line. onSound() looks the name
 * up in a fixed table, checks that captions are shown, then finds or places the line and hands it
 * the text key and weight. The line decides whether the newcomer may replace what is showing, and
 * its update() hides the band when the time is up.
 */
#include "game/access/Captions.h"

#include <array>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/access/AccessSettings.h"
#include "game/menus/ScreenUI.h"

namespace tw {
namespace {

// Sounds that warn or report, and how much each matters: a report never hides a warning that
// is still showing. Music, ambience, clicks and splashes tell nothing new.
struct Captioned {
  std::string_view sound;
  std::string_view key;
  int weight;
};
constexpr std::array<Captioned, 6> kCaptioned{{
    {"Thunder", "caption.thunder", 2},
    {"Corvalen", "caption.thunderStrike", 2},
    {"CrocAttack", "caption.crocodile", 2},
    {"Sink", "caption.sink", 2},
    {"MoreCoins", "caption.moreCoins", 1},
    {"Hit", "caption.hit", 1},
}};

const Captioned* find(std::string_view sound) {
  for (const Captioned& c : kCaptioned)
    if (c.sound == sound) return &c;
  return nullptr;
}

Ref<CaptionLine> gLine;

// Reuses the line while it is live and otherwise places a new one at the root; null if the
// template gives no CaptionLine, so the next sound tries again.
CaptionLine* lineIn(World& world) {
  if (CaptionLine* l = gLine.get(); screens::isLive(l)) return l;
  GameObject* copy = screens::place(world, CaptionLine::kTemplate, screens::Placement::AtRoot);
  CaptionLine* line = copy ? copy->getComponentInChildren<CaptionLine>(true) : nullptr;
  gLine = line ? Ref<CaptionLine>(line) : Ref<CaptionLine>();
  return line;
}

// gLine outlives any one world, so a static reset has to clear it.
const bool gReset = registerStaticReset([] { gLine.reset(); });

}  // namespace

void CaptionLine::show(std::string_view textKey, int weight) {
  (void)gReset;
  // Equal weights replace each other. After Thunder (2) at 10 s, a Hit (1) at 11 s is dropped, but
  // one after 12.5 s shows, since an expired caption's weight no longer counts.
  if (showing() && weight < weight_) return;
  weight_ = weight;
  if (Text* t = text.get()) t->setKey(std::string(textKey));
  if (GameObject* b = band.get()) b->setActive(true);
  until_ = world().time().unscaledTime + kSeconds;
}

bool CaptionLine::showing() const {
  const GameObject* b = band.get();
  return b && b->activeSelf();
}

void CaptionLine::update() {
  GameObject* b = band.get();
  if (b && b->activeSelf() && world().time().unscaledTime >= until_) b->setActive(false);
}

std::string_view Captions::keyFor(std::string_view sound) {
  const Captioned* c = find(sound);
  return c ? c->key : std::string_view();
}

void Captions::onSound(World& world, std::string_view sound) {
  const Captioned* c = find(sound);
  // Checked before lineIn(), so no line is placed while captions are off.
  if (!c || !AccessSettings::captionsShown()) return;
  if (CaptionLine* line = lineIn(world)) line->show(c->key, c->weight);
}

std::string Captions::current() {
  const CaptionLine* l = gLine.get();
  // Expiry hides only the band and leaves the old words in the text, so the band decides.
  if (!l || !l->showing() || !l->text.get()) return {};
  return l->text->text();
}

}  // namespace tw
