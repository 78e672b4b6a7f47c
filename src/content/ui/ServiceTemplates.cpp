// Designer's sheet: the screens of the outside services — the sponsor card a rewarded video
// shows, the share card, the leaderboard, the daily-reward panel — and the reward wheel that
// sits on the revive screen.
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/damage/ReviveUI.h"
#include "game/services/DailyPanelUI.h"
#include "game/services/DailyReward.h"
#include "game/services/FortuneWheelManager.h"
#include "game/services/LeaderboardUI.h"
#include "game/services/ShareToastUI.h"
#include "game/services/SponsorCardUI.h"
#include "game/services/TournamentManager.h"

namespace tw::content {
namespace {

using namespace ui;

// The daily reward opens once a day.
constexpr int kDailyWait = 86'400;
// Shared by the cards that serviceCard builds; the sponsor card sizes its own close button, since
// that one has to hold a longer label.
constexpr glm::vec2 kCloseSize{400, 130};

// A dialog card over a dim, with its title at the top and a close button at the foot.
template <class T>
Image& serviceCard(World& world, GameObject& root, const Ref<T>& self, const char* titleKey,
                   const char* closeName, glm::vec2 size) {
  // The dim goes in before the card because later siblings lie over earlier ones. In the other
  // order the dim would cover the card and catch the taps meant for its buttons.
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, size);
  // The title is given a translation key, not a text. It is kept 100 narrower than the card, so a
  // 900 wide card has an 800 wide title line.
  Text& title = label(world, "Title", panel.transform(), titleKey, sizes::title);
  place(title.gameObject(), anchors::top, {0, -100}, {size.x - 100, 120});
  Button& b = button(world, closeName, panel.transform(), "menu.close", colors::secondary);
  place(b.gameObject(), anchors::bottom, {0, 110}, kCloseSize);
  // This is what the template asks of T: a member OnBackPressed that fits onClick. The card is
  // returned, not the root, so that the caller can hang its own contents on it.
  onClick(b, self, &T::OnBackPressed);
  return panel;
}

// The sponsor card fills the screen in the deep water of the menu, with the ark's gold.
GameObject& buildSponsorCard(World& world) {
  GameObject& root = screenRoot(world, "SponsorCard");
  auto& sponsor = root.addComponent<SponsorCardUI>();
  const Ref<SponsorCardUI> self(&sponsor);
  // Here the blocker is the background itself: it takes the deep water colour in place of the
  // usual dim, and the contents hang under it instead of on a card.
  Image& sea = blocker(world, root.transform(), colors::deepWater);
  Transform& s = sea.transform();
  Text& tag = label(world, "Tag", s, "sponsor.tag", sizes::small, colors::foam);
  place(tag.gameObject(), anchors::top, {0, -120}, {900, 60});
  Image& badge = icon(world, "Badge", s, "Star", {260, 260});
  place(badge.gameObject(), anchors::centre, {0, 380}, {260, 260});
  badge.color = colors::gold;
  Text& headline = label(world, "Headline", s, "sponsor.headline", sizes::title, colors::sand);
  headline.wrap = true;
  place(headline.gameObject(), anchors::centre, {0, 120}, {900, 240});
  Text& body = label(world, "Body", s, "sponsor.body", sizes::body, colors::sail);
  body.wrap = true;
  place(body.gameObject(), anchors::centre, {0, -110}, {860, 200});
  // The countdown is made with value, which takes no translation key, so it has no wording of its
  // own here. SponsorCardUI gets it through countdownText.
  Text& countdown = value(world, "Countdown", s, sizes::heading, colors::gold);
  place(countdown.gameObject(), anchors::centre, {0, -330}, {860, 90});
  sponsor.countdownText = &countdown;
  Button& close = button(world, "SponsorClose", s, "sponsor.skip", colors::secondary);
  place(close.gameObject(), anchors::bottom, {0, 200}, {460, 140});
  onClick(close, self, &SponsorCardUI::OnClosePressed);
  // The label is looked up by the child name "Text" that button gives it, and the result is used
  // without a test. If UiKit ever names that child otherwise, this line and the similar lookups in
  // the other sheets must follow.
  sponsor.closeLabel = close.transform().find("Text")->gameObject().getComponent<Text>();
  return root;
}

// Builds a notice at the foot of the screen. Unlike the dialogs here it lays no blocker of its own
// and has no button, so nothing in this sheet takes it away: ShareToastUI gets the message text
// and no close handler.
GameObject& buildShareToast(World& world) {
  GameObject& root = screenRoot(world, "ShareToast");
  auto& toast = root.addComponent<ShareToastUI>();
  Image& panel = card(world, "Panel", root.transform(), anchors::bottom, {0, 330}, {940, 420});
  // The panel is for reading, so it lets pointer hits through to whatever lies under it.
  panel.raycastTarget = false;
  Image& mark = icon(world, "Icon", panel.transform(), "Share", {90, 90});
  place(mark.gameObject(), anchors::top, {-330, -80}, {90, 90});
  Text& copied =
      label(world, "Copied", panel.transform(), "share.copied", sizes::heading, colors::kelp);
  place(copied.gameObject(), anchors::top, {40, -80}, {640, 90});
  Text& message = value(world, "Message", panel.transform(), sizes::small, colors::ink);
  message.wrap = true;
  place(message.gameObject(), anchors::centre, {0, -50}, {860, 220});
  toast.messageText = &message;
  return root;
}

// Builds the dialog through serviceCard, then adds one caption and one score text per difficulty.
// The score texts stay empty here and are handed to LeaderboardUI through its slots.
GameObject& buildLeaderboard(World& world) {
  GameObject& root = screenRoot(world, "Leaderboard");
  auto& board = root.addComponent<LeaderboardUI>();
  const Ref<LeaderboardUI> self(&board);
  Image& panel =
      serviceCard(world, root, self, "leaderboard.title", "LeaderboardBack", {900, 1000});
  Transform& p = panel.transform();
  Image& trophy = icon(world, "Trophy", p, "Leaderboard", {160, 160});
  place(trophy.gameObject(), anchors::top, {0, -270}, {160, 160});
  trophy.color = colors::gold;
  Text& device = label(world, "Device", p, "leaderboard.device", sizes::small, colors::lagoon);
  place(device.gameObject(), anchors::top, {0, -390}, {800, 60});
  struct Row {
    const char* name;
    const char* key;
    // A pointer to a member of LeaderboardUI, so that the table can say which field receives the
    // text. A new row needs a field in that class, a translation key and a y of its own.
    Ref<Text> LeaderboardUI::*slot;
    float y;
  };
  const Row rows[] = {{"NoviceBest", "leaderboard.novice", &LeaderboardUI::noviceText, -500},
                      {"ExpertBest", "leaderboard.expert", &LeaderboardUI::expertText, -620}};
  for (const Row& r : rows) {
    Text& caption = label(world, std::string(r.name) + "Caption", p, r.key, sizes::body);
    // The caption is 440 wide round -170 and ends at 50; the score is 300 wide round 230 and
    // starts at 80. That leaves a gap of 30 between the two columns.
    place(caption.gameObject(), anchors::top, {-170, r.y}, {440, 90});
    caption.alignment = TextAnchor::MiddleLeft;
    Text& v = value(world, r.name, p, sizes::heading, colors::gold);
    place(v.gameObject(), anchors::top, {230, r.y}, {300, 90});
    v.alignment = TextAnchor::MiddleRight;
    // The member access r.slot binds before the .* operator, so this reads as board.*(r.slot) and
    // needs no brackets.
    board.*r.slot = &v;
  }
  return root;
}

// Puts three components on one root: DailyPanelUI answers the close button, DailyReward owns the
// claim button and its texts, and TournamentManager gets the heading. They share the same card but
// are wired separately.
GameObject& buildDailyPanel(World& world) {
  GameObject& root = screenRoot(world, "DailyPanel");
  auto& screen = root.addComponent<DailyPanelUI>();
  auto& daily = root.addComponent<DailyReward>();
  auto& tournament = root.addComponent<TournamentManager>();
  daily.secondsToWait = kDailyWait;
  const Ref<DailyPanelUI> self(&screen);
  Image& panel = serviceCard(world, root, self, "daily.panelTitle", "DailyBack", {900, 1100});
  Transform& p = panel.transform();
  // This is the whole card, not a part of it, so switching bonusPanel off takes the title and the
  // close button along. The dim hangs under the root and is not affected.
  daily.bonusPanel = &panel.gameObject();
  Image& coin = icon(world, "Coin", p, "Coin", {200, 200});
  place(coin.gameObject(), anchors::top, {0, -300}, {200, 200});
  Text& amount = value(world, "Amount", p, sizes::title, colors::gold);
  // The amount is read from the DailyReward constant, so the figure on the card follows when the
  // reward is changed there.
  amount.setText("+" + std::to_string(DailyReward::kCoins));
  place(amount.gameObject(), anchors::top, {0, -450}, {600, 110});
  Button& claim = button(world, "DailyClaim", p, "daily.title", colors::primary);
  place(claim.gameObject(), anchors::centre, {0, -40}, {620, 150});
  const Ref<DailyReward> reward(&daily);
  // The claim goes to DailyReward and not to the panel's own component. The handler keeps a Ref
  // and asks it on each click, so a click does nothing once the reward is gone.
  claim.addClickHandler([reward](Button&) {
    if (DailyReward* d = reward.get()) d->GetReward();
  });
  daily.rewardButton = &claim;
  GameObject& claimText = claim.transform().find("Text")->gameObject();
  // The lookup by "Text" has to come before this rename; afterwards the label is found under
  // "DailyText" and a search for "Text" on this button would miss it.
  claimText.setName("DailyText");
  daily.displayText = claimText.getComponent<Text>();
  Text& message = label(world, "DailyMessage", p, "daily.claimed", sizes::body, colors::kelp);
  place(message.gameObject(), anchors::centre, {0, -170}, {800, 80});
  // The message starts hidden with its wording already set, so DailyReward has no text to fill in
  // and can simply switch the object on.
  message.gameObject().setActive(false);
  daily.messageText = &message;
  Text& heading = value(world, "Tournament", p, sizes::small, colors::lagoon);
  place(heading.gameObject(), anchors::centre, {0, -270}, {800, 70});
  tournament.DateTimeTxt = &heading;
  return root;
}

// Where each sector's outcome shows on the wheel: a sector of angle a comes to rest under the
// pointer when the wheel has turned by -a, so its picture sits a degrees round from the top.
struct SectorLook {
  const char* iconName;
  glm::vec4 color;
};
SectorLook lookFor(FortuneWheelManager::Outcome o) {
  using O = FortuneWheelManager::Outcome;
  // There is no default case, so a compiler that checks switches over enums can point at an
  // outcome added later without a look. The two trivia outcomes share one look on purpose of the
  // cases: the wheel does not tell them apart.
  switch (o) {
    case O::Nothing:
      return {"Close", colors::coral};
    case O::Trivia:
    case O::NoahTrivia:
      return {"Trivia", colors::lagoon};
    case O::Revive:
      return {"Heart", colors::kelp};
    case O::Video:
      // Video leaves the switch and takes the return below, which also gives the function a result
      // for a value that matches none of the cases.
      break;
  }
  return {"Video", colors::secondary};
}

}  // namespace

// Adds the wheel to a panel that already exists, instead of building a screen of its own, so it is
// called directly and is not in the catalog below. The wheel stands in the left half of the host
// and the button with its texts in the right half; at is the host's centre measured from the
// panel's centre.
void addRewardWheel(World& world, Transform& panel, ReviveUI& revive, glm::vec2 at) {
  constexpr float kDiameter = 340;
  constexpr float kSectorRadius = 125;
  GameObject& host = group(world, "RewardWheel", panel);
  place(host, anchors::centre, at, {860, 400});
  auto& wheel = host.addComponent<FortuneWheelManager>();
  wheel.reviveUiScript = &revive;
  Transform& h = host.transform();
  Image& rim = icon(world, "Rim", h, "RoundButton", {kDiameter + 24, kDiameter + 24});
  place(rim.gameObject(), anchors::centre, {-190, 0}, {kDiameter + 24, kDiameter + 24});
  rim.color = colors::gold;
  Image& circle = icon(world, "Circle", h, "RoundButton", {kDiameter, kDiameter});
  place(circle.gameObject(), anchors::centre, {-190, 0}, {kDiameter, kDiameter});
  circle.color = colors::sand;
  // The circle is the part handed over for turning. Whatever has to turn with it must be its
  // child, and whatever has to stand still must hang on the host.
  wheel.Circle = &circle.gameObject();
  for (int k = 0; k < 12; ++k) {
    // Counting from k + 1 puts the first picture at 30 degrees and the last, k = 11, at 360, which
    // is the top.
    const float a = 30.0f * static_cast<float>(k + 1);
    // The remainder keeps the sign of its left side: k = 0 asks for -30 and k = 10 for -330, while
    // k = 11 gives -360 % 360 = 0. So outcomeFor is asked with angles from -330 to 0, and the
    // pictures follow its answers without a second table to keep in step.
    const SectorLook look = lookFor(FortuneWheelManager::outcomeFor(-(k + 1) * 30 % 360));
    const float rad = glm::radians(a);
    // The minus on the sine makes a grow anticlockwise from the top. For k = 2, a is 90 and the
    // picture sits at (-125, 0), on the left; turning the circle by -90, which is clockwise,
    // brings it up to the top.
    const glm::vec2 pos{-std::sin(rad) * kSectorRadius, std::cos(rad) * kSectorRadius};
    Image& dot =
        icon(world, "Sector" + std::to_string(k), circle.transform(), "RoundButton", {76, 76});
    place(dot.gameObject(), anchors::centre, pos, {76, 76});
    dot.color = look.color;
    Image& mark = icon(world, "Icon", dot.transform(), look.iconName, {46, 46});
    place(mark.gameObject(), anchors::centre, {0, 0}, {46, 46});
  }
  Image& hub = icon(world, "Hub", circle.transform(), "Star", {70, 70});
  place(hub.gameObject(), anchors::centre, {0, 0}, {70, 70});
  hub.color = colors::gold;
  // The pointer hangs on the host, so it stays at the top while the circle turns. Its y of 340 / 2
  // - 6 = 164 lets it reach over the circle's edge at 170.
  Image& pointer = UiFactory::image(world, "Pointer", h, colors::coral);
  place(pointer.gameObject(), anchors::centre, {-190, kDiameter / 2 - 6}, {22, 50});
  pointer.raycastTarget = false;

  Button& spin = button(world, "Spin", h, "wheel.spin", colors::primary);
  place(spin.gameObject(), anchors::centre, {210, 30}, {380, 140});
  const Ref<FortuneWheelManager> self(&wheel);
  spin.addClickHandler([self](Button&) {
    if (FortuneWheelManager* w = self.get()) w->TurnWheel();
  });
  wheel.TurnButton = &spin;
  Text& price = label(world, "SpinPrice", h, "wheel.price", sizes::small, colors::ink);
  // The label is made with the bare key first; this call sets the same key again with the cost as
  // its argument, read from the wheel so that the price shown is the TurnCost it holds at this
  // moment.
  price.setKey("wheel.price", {std::to_string(wheel.TurnCost)});
  place(price.gameObject(), anchors::centre, {210, -80}, {380, 60});
  Text& delta = value(world, "CoinsDelta", h, sizes::heading, colors::coral);
  place(delta.gameObject(), anchors::centre, {210, 150}, {300, 80});
  delta.gameObject().setActive(false);
  wheel.CoinsDeltaText = &delta;
  Text& counter = value(world, "WheelCoins", h, sizes::body, colors::gold);
  place(counter.gameObject(), anchors::centre, {210, -150}, {300, 70});
  wheel.CurrentCoinsText = &counter;
  Text& hint = label(world, "WheelHint", h, "wheel.needCoins", sizes::small - 4, colors::coral);
  hint.wrap = true;
  // The hint has the same centre as the coin counter, so it starts hidden; with both showing, the
  // two texts would run over each other.
  place(hint.gameObject(), anchors::centre, {210, -150}, {400, 90});
  hint.gameObject().setActive(false);
  wheel.coinPopUpMsg = &hint.gameObject();
}

// Hands over the builder functions themselves. No World is at hand here, so no screen is built by
// this call.
void registerServiceTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(SponsorCardUI::kTemplate), buildSponsorCard);
  catalog.addTemplate(std::string(ShareToastUI::kTemplate), buildShareToast);
  catalog.addTemplate(std::string(LeaderboardUI::kTemplate), buildLeaderboard);
  catalog.addTemplate(std::string(DailyPanelUI::kTemplate), buildDailyPanel);
}

}  // namespace tw::content
