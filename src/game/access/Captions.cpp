#include "game/access/Captions.h"

#include <array>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/access/AccessSettings.h"
#include "game/menus/ScreenUI.h"

namespace tw {
namespace {

// Sounds that warn or report; music, ambience, clicks and splashes tell nothing new.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCaptioned{{
    {"Thunder", "caption.thunder"},
    {"Corvalen", "caption.thunderStrike"},
    {"CrocAttack", "caption.crocodile"},
    {"MoreCoins", "caption.moreCoins"},
    {"Hit", "caption.hit"},
    {"Sink", "caption.sink"},
}};

Ref<CaptionLine> gLine;

CaptionLine* lineIn(World& world) {
  if (CaptionLine* l = gLine.get(); screens::isLive(l)) return l;
  GameObject* copy = screens::place(world, CaptionLine::kTemplate, screens::Placement::AtRoot);
  CaptionLine* line = copy ? copy->getComponentInChildren<CaptionLine>(true) : nullptr;
  gLine = line ? Ref<CaptionLine>(line) : Ref<CaptionLine>();
  return line;
}

const bool gReset = registerStaticReset([] { gLine.reset(); });

}  // namespace

void CaptionLine::show(std::string_view textKey) {
  (void)gReset;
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
  for (const auto& [name, key] : kCaptioned)
    if (name == sound) return key;
  return {};
}

void Captions::onSound(World& world, std::string_view sound) {
  const std::string_view key = keyFor(sound);
  if (key.empty() || !AccessSettings::captionsShown()) return;
  if (CaptionLine* line = lineIn(world)) line->show(key);
}

std::string Captions::current() {
  const CaptionLine* l = gLine.get();
  if (!l || !l->showing() || !l->text.get()) return {};
  return l->text->text();
}

}  // namespace tw
