// Designer's sheet: the fader, the pop-up, the coins banner and the start menu.
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/Fader.h"
#include "game/menus/MessagePanel.h"
#include "game/menus/PopUpUI.h"
#include "game/menus/StartMenuUI.h"
#include "game/session/LevelCatalogue.h"

namespace tw::content {
namespace {

using namespace ui;

// Fader: a deep-water cover with the game's name and a gold loading bar low on the screen.
constexpr glm::vec2 kLoadingBarSize{720, 36};
constexpr glm::vec2 kLoadingBarAt{0, 360};
constexpr glm::vec2 kLoadingLabelAt{0, 440};
constexpr glm::vec2 kFaderTitleAt{0, 160};

// Pop-up: a card in the middle, the message above two buttons (or one).
constexpr glm::vec2 kPopUpSize{860, 600};
constexpr glm::vec2 kPopUpMessageSize{740, 300};
constexpr float kPopUpButtonsY = -170;
constexpr float kPopUpButtonsDx = 200;
constexpr glm::vec2 kPopUpButtonSize{340, 120};

// Coins banner: a gold strip near the top that lets touches through.
constexpr glm::vec2 kBannerSize{900, 140};
constexpr glm::vec2 kBannerAt{0, -300};

// Start menu: the name high up, the balance under it, the four play buttons stacked below.
constexpr glm::vec2 kMenuTitleAt{0, -330};
constexpr glm::vec2 kMenuCoinsAt{0, -470};
constexpr float kPlayTopY = -230;
constexpr float kPlayStep = 170;
constexpr glm::vec2 kPlaySize{620, 145};
constexpr glm::vec4 kMenuBand{0.055f, 0.165f, 0.278f, 0.45f};

GameObject& buildFader(World& world) {
  Canvas& canvas = UiFactory::canvas(world, "Fader", kFaderSortOrder);
  canvas.hostsScreens = false;
  GameObject& root = canvas.gameObject();
  auto& fader = root.addComponent<Fader>();
  // Starts clear: the first frame of a fade sets the real alpha.
  Image& cover = blocker(world, root.transform(),
                         {colors::deepWater.x, colors::deepWater.y, colors::deepWater.z, 0});
  cover.gameObject().setName("Cover");
  Text& title = value(world, "Title", cover.transform(), sizes::title, colors::sand);
  title.setText("Tidewright");
  place(title.gameObject(), anchors::centre, kFaderTitleAt, {900, 120});
  Text& loading =
      label(world, "Loading", cover.transform(), "fader.loading", sizes::body, colors::foam);
  place(loading.gameObject(), anchors::bottom, kLoadingLabelAt, {700, 70});
  Slider& bar = ui::bar(world, "LoadingBar", cover.transform(), colors::gold);
  place(bar.gameObject(), anchors::bottom, kLoadingBarAt, kLoadingBarSize);
  fader.slider = &bar;
  for (Graphic* g : root.getComponentsInChildren<Graphic>(true)) g->color.w = 0;
  return root;
}

GameObject& buildPopUp(World& world) {
  GameObject& root = screenRoot(world, "PopUp");
  auto& popUp = root.addComponent<PopUpUI>();
  const Ref<PopUpUI> self(&popUp);
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kPopUpSize);
  // The template's own text is the one the not-enough-coins notice shows.
  Text& message =
      label(world, "Message", panel.transform(), "popup.notEnoughCoins", sizes::heading);
  message.wrap = true;
  place(message.gameObject(), anchors::centre, {0, 90}, kPopUpMessageSize);
  popUp.message = &message;
  struct Choice {
    const char* name;
    const char* key;
    float dx;
    glm::vec4 color;
    Ref<GameObject> PopUpUI::*slot;
    void (PopUpUI::*handler)();
  };
  const Choice choices[] = {
      {"Yes", "popup.yes", -kPopUpButtonsDx, colors::primary, &PopUpUI::yesButton,
       &PopUpUI::OnYesPressed},
      {"No", "popup.no", kPopUpButtonsDx, colors::secondary, &PopUpUI::noButton,
       &PopUpUI::OnBackPressed},
      {"OK", "popup.ok", 0, colors::secondary, &PopUpUI::okButton, &PopUpUI::OnBackPressed},
  };
  for (const Choice& c : choices) {
    Button& b = button(world, c.name, panel.transform(), c.key, c.color);
    place(b.gameObject(), anchors::centre, {c.dx, kPopUpButtonsY}, kPopUpButtonSize);
    onClick(b, self, c.handler);
    popUp.*c.slot = &b.gameObject();
  }
  popUp.okButton->setActive(false);
  return root;
}

GameObject& buildMessagePanel(World& world) {
  GameObject& root = screenRoot(world, "MessagePanel");
  auto& panel = root.addComponent<MessagePanel>();
  Image& strip = UiFactory::image(world, "Banner", root.transform(), colors::gold);
  place(strip.gameObject(), anchors::top, kBannerAt, kBannerSize);
  strip.raycastTarget = false;
  Image& coin = icon(world, "Coin", strip.transform(), "Coin", {90, 90});
  place(coin.gameObject(), {0, 0.5f}, {80, 0}, {90, 90});
  Text& text = value(world, "Text", strip.transform(), sizes::body, colors::ink);
  place(text.gameObject(), anchors::centre, {40, 0}, {720, 100});
  panel.coinsText = &text;
  return root;
}

GameObject& buildStartMenu(World& world) {
  GameObject& root = screenRoot(world, "StartMenu");
  auto& menu = root.addComponent<StartMenuUI>();
  const Ref<StartMenuUI> self(&menu);
  // A band of deep water behind the name and the balance; the harbour shows around it.
  Image& band = UiFactory::image(world, "Band", root.transform(), kMenuBand);
  band.getComponent<RectTransform>()->set(anchors::topLeft, anchors::topRight, anchors::top,
                                          {0, -200}, {0, 380});
  band.raycastTarget = false;
  Text& title = value(world, "Title", root.transform(), sizes::title + 24, colors::sail);
  title.setText("Tidewright");
  place(title.gameObject(), anchors::top, kMenuTitleAt, {1000, 160});

  GameObject& coins = group(world, "Coins", root.transform());
  place(coins, anchors::top, kMenuCoinsAt, {420, 110});
  Image& coin = icon(world, "CoinIcon", coins.transform(), "Coin", {90, 90});
  place(coin.gameObject(), {0, 0.5f}, {45, 0}, {90, 90});
  Text& balance = value(world, "TotalCoins", coins.transform(), sizes::heading, colors::gold);
  place(balance.gameObject(), {0, 0.5f}, {120, 0}, {300, 100}, {0, 0.5f});
  balance.alignment = TextAnchor::MiddleLeft;
  menu.txtTotalCoins = &balance;

  // Each play button says where it sails: the next level, the endless run or the bonus sea.
  enum class Detail { NextLevel, Endless, BonusLevel };
  struct Play {
    const char* name;
    const char* key;
    glm::vec4 color;
    Detail detail;
  };
  const Play plays[] = {
      {"NovicePlay", "menu.novice", colors::primary, Detail::NextLevel},
      {"NovicePlay (1)", "menu.novice", colors::secondary, Detail::Endless},
      {"ExpertPlay", "menu.expert", colors::secondary, Detail::Endless},
      {"Bonus", "menu.bonus", colors::primary, Detail::BonusLevel},
  };
  float y = kPlayTopY;
  for (const Play& p : plays) {
    Button& b = button(world, p.name, root.transform(), p.key, p.color);
    place(b.gameObject(), anchors::centre, {0, y}, kPlaySize);
    onClick(b, self, &StartMenuUI::OnButtonPressed);
    b.transform().find("Text")->gameObject().getComponent<RectTransform>()->stretch(0, 50, 0, 0);
    Text& detail = value(world, "Detail", b.transform(), sizes::small, colors::sail);
    place(detail.gameObject(), anchors::bottom, {0, 34}, {600, 50});
    if (p.detail == Detail::NextLevel) menu.nextLevelText = &detail;
    if (p.detail == Detail::Endless) detail.setKey("hud.manyUses");
    if (p.detail == Detail::BonusLevel)
      detail.setText(std::string(LevelCatalogue::titleFor(LevelCatalogue::kBonusLevel)));
    y -= kPlayStep;
  }
  return root;
}

}  // namespace

void registerMenuTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(Fader::kTemplate), buildFader);
  catalog.addTemplate(std::string(PopUpUI::kTemplate), buildPopUp);
  catalog.addTemplate(std::string(MessagePanel::kTemplate), buildMessagePanel);
  catalog.addTemplate(std::string(StartMenuUI::kTemplate), buildStartMenu);
}

}  // namespace tw::content
