// Designer's sheet: the fader, the pop-up, the coins banner, the main menu, the settings and
// the info screen.
#include <span>

#include "content/access/AccessTemplates.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ambience/HDSettingController.h"
#include "game/audio/SoundController.h"
#include "game/menus/Fader.h"
#include "game/menus/InfoUI.h"
#include "game/menus/MainMenuUI.h"
#include "game/menus/MessagePanel.h"
#include "game/menus/PopUpUI.h"
#include "game/menus/ScrollSnapRect.h"
#include "game/menus/SettingsUI.h"
#include "game/services/ServiceSettings.h"
#include "game/session/LevelCatalogue.h"
#include "game/trivia/BibleTrivialUI.h"

namespace tw::content {
namespace {

using namespace ui;

// Fader: a deep-water cover with the game's name and a gold loading bar low on the screen.
constexpr glm::vec2 kLoadingBarSize{720, 36};
// Measured up from the bottom edge, as is the label. The label sits 80 higher, which leaves 27
// between its box and the bar.
constexpr glm::vec2 kLoadingBarAt{0, 360};
constexpr glm::vec2 kLoadingLabelAt{0, 440};
// Measured from the centre, so on a taller screen the title moves away from the loading bar.
constexpr glm::vec2 kFaderTitleAt{0, 160};

// Pop-up: a card in the middle, the message above two buttons (or one).
constexpr glm::vec2 kPopUpSize{860, 600};
constexpr glm::vec2 kPopUpMessageSize{740, 300};
// The message box ends 60 below the centre and the buttons begin at 110 below it, which leaves 50
// between them; their lower edge at -230 stays 70 inside the card.
constexpr float kPopUpButtonsY = -170;
// With buttons 340 wide, 200 to either side leaves 60 between Yes and No.
constexpr float kPopUpButtonsDx = 200;
constexpr glm::vec2 kPopUpButtonSize{340, 120};

// Coins banner: a gold strip near the top that lets touches through.
constexpr glm::vec2 kBannerSize{900, 140};
constexpr glm::vec2 kBannerAt{0, -300};

// Unlike the other screens built here, the fader makes a canvas of its own, with its own sort
// order, instead of starting from screenRoot.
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
  // The game's name is set as plain text, while the label below it goes through a text key.
  title.setText("Tidewright");
  place(title.gameObject(), anchors::centre, kFaderTitleAt, {900, 120});
  Text& loading =
      label(world, "Loading", cover.transform(), "fader.loading", sizes::body, colors::foam);
  place(loading.gameObject(), anchors::bottom, kLoadingLabelAt, {700, 70});
  Slider& bar = ui::bar(world, "LoadingBar", cover.transform(), colors::gold);
  place(bar.gameObject(), anchors::bottom, kLoadingBarAt, kLoadingBarSize);
  fader.slider = &bar;
  // Has to come after the children are built, since they are made in their full colours. Only the
  // alpha is cleared; red, green and blue stay as the fade will need them.
  for (Graphic* g : root.getComponentsInChildren<Graphic>(true)) g->color.w = 0;
  return root;
}

// Builds all three buttons and keeps each in a PopUpUI field, so one template serves both the
// question with Yes and No and the notice with OK alone. It starts as the question.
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
  // No and OK share OnBackPressed; only Yes leads to a different handler.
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
  // OK stands in the middle and would cover the inner parts of Yes and No, so the pair and OK are
  // not meant to show together. The loop above must have filled okButton first.
  popUp.okButton->setActive(false);
  // Keys start on the answer that changes nothing: an Enter pressed in passing never quits.
  root.addComponent<FocusScope>().order = {"No", "OK", "Yes"};
  return root;
}

GameObject& buildMessagePanel(World& world) {
  GameObject& root = screenRoot(world, "MessagePanel");
  auto& panel = root.addComponent<MessagePanel>();
  Image& strip = UiFactory::image(world, "Banner", root.transform(), colors::gold);
  place(strip.gameObject(), anchors::top, kBannerAt, kBannerSize);
  strip.raycastTarget = false;
  Image& coin = icon(world, "Coin", strip.transform(), "Coin", {90, 90});
  // Anchored to the middle of the strip's left edge, so the coin covers 35 to 125 from that edge.
  // The text box begins at 130, which leaves 5 between them.
  place(coin.gameObject(), {0, 0.5f}, {80, 0}, {90, 90});
  Text& text = value(world, "Text", strip.transform(), sizes::body, colors::ink);
  place(text.gameObject(), anchors::centre, {40, 0}, {720, 100});
  panel.coinsText = &text;
  return root;
}

// Main menu, in the middle column of the portrait reference so that a wide window only adds
// harbour at the sides: the name and the balance high up, the services in two columns of round
// buttons, the boat carousel over the harbour's boat, and the four play buttons below it.
constexpr glm::vec2 kMenuTitleAt{0, 800};
constexpr glm::vec2 kMenuCoinsAt{0, 670};
// Shared by the band behind the title and the plate behind each boat's name; at under half opacity
// both let the harbour show through.
constexpr glm::vec4 kMenuBand{0.055f, 0.165f, 0.278f, 0.45f};
constexpr float kSideX = 440;
constexpr float kSideTopY = 520;
// Buttons of 110 leave 40 between them for the caption under each. Six buttons on the left run
// from 520 down to -230, four on the right down to 70.
constexpr float kSideStep = 150;
constexpr float kSideDiameter = 110;
constexpr glm::vec2 kCarouselAt{0, 170};
// Reaches from 450 down to -110. The markers, the ship button and the play buttons follow below at
// fixed heights, so a taller carousel means moving them too: the markers' row starts at -130 and
// the ship button at -190.
constexpr glm::vec2 kCarouselSize{620, 560};
constexpr float kMarkersY = -145;
constexpr glm::vec2 kShipButtonAt{0, -250};
constexpr glm::vec2 kShipButtonSize{440, 120};
constexpr float kPlayTopY = -440;
constexpr float kPlayStepY = 190;
// Two buttons 490 wide at 255 to either side leave 20 between them; the row step of 190 leaves 25
// between rows 165 high.
constexpr float kPlayDx = 255;
constexpr glm::vec2 kPlaySize{490, 165};
constexpr glm::vec2 kVersionAt{0, -900};

// A round button with its icon and a small caption under it.
Button& sideButton(World& world, Transform& parent, const char* name, const char* iconName,
                   const char* key, glm::vec2 at) {
  Button& b = iconButton(world, name, parent, kSideDiameter, colors::secondary);
  place(b.gameObject(), anchors::centre, at, {kSideDiameter, kSideDiameter});
  Image& i = icon(world, "Icon", b.transform(), iconName, {70, 70});
  place(i.gameObject(), anchors::centre, {0, 0}, {70, 70});
  Text& caption = label(world, "Caption", b.transform(), key, sizes::small - 6, colors::sail);
  place(caption.gameObject(), anchors::bottom, {0, -24}, {220, 44});
  return b;
}

// Ties the carousel and the menu to each other: the snap component gets the view, the menu, the
// arrows and the markers, and the menu gets the snap component. The arrows and markers are
// children of the screen root, not of the scrolled content, so they stay put while the pages move.
void buildCarousel(World& world, MainMenuUI& menu, Transform& root) {
  ScrollRect& view = UiFactory::scrollView(world, "ShipCarousel", root);
  place(view.gameObject(), anchors::centre, kCarouselAt, kCarouselSize);
  auto& snap = view.gameObject().addComponent<ScrollSnapRect>();
  snap.scroll = &view;
  snap.mainMenuUI = &menu;
  menu.scrollSnapRect = &snap;
  Transform& content = view.contentRect()->transform();
  // One page per boat: the harbour shows the boat's model behind it, the page its name.
  for (int i = 0; i < menu.totalShips; ++i) {
    GameObject& page = group(world, "Ship" + std::to_string(i), content);
    Image& plate = UiFactory::image(world, "Plate", page.transform(), kMenuBand);
    place(plate.gameObject(), anchors::bottom, {0, 40}, {460, 80});
    plate.raycastTarget = false;
    // The key is made from the page's index, "menu.ship0" for the first, so raising totalShips
    // also calls for a new text under the next number.
    Text& name = label(world, "ShipName", plate.transform(), "menu.ship" + std::to_string(i),
                       sizes::body, colors::sand);
    name.getComponent<RectTransform>()->stretch(10, 4, 10, 4);
  }
  struct Arrow {
    const char* name;
    const char* iconName;
    float x;
    Ref<Button> ScrollSnapRect::*slot;
  };
  // The view is 620 wide, so the arrows stand at -240 and 240. At 110 across they end 15 inside
  // its left and right edges.
  const Arrow arrows[] = {
      {"PrevShip", "TurnLeft", -kCarouselSize.x / 2 + 70, &ScrollSnapRect::prevButton},
      {"NextShip", "TurnRight", kCarouselSize.x / 2 - 70, &ScrollSnapRect::nextButton}};
  for (const Arrow& a : arrows) {
    Button& b = iconButton(world, a.name, root, 110, colors::primary);
    place(b.gameObject(), anchors::centre, {a.x, kCarouselAt.y}, {110, 110});
    Image& i = icon(world, "Icon", b.transform(), a.iconName, {70, 70});
    place(i.gameObject(), anchors::centre, {0, 0}, {70, 70});
    snap.*a.slot = &b;
  }
  GameObject& markers = group(world, "PageMarkers", root);
  place(markers, anchors::centre, {0, kMarkersY}, {600, 30});
  for (int i = 0; i < menu.totalShips; ++i) {
    Image& dot =
        icon(world, "Marker" + std::to_string(i), markers.transform(), "RoundButton", {26, 26});
    // Centres the row for any number of boats: three give -44, 0 and 44, four give -66, -22, 22
    // and 66. The casts keep the half step that whole-number division would drop. The 600-wide row
    // holds 14 markers; a fifteenth would reach past its ends.
    const float x = (static_cast<float>(i) - (static_cast<float>(menu.totalShips) - 1) / 2) * 44;
    place(dot.gameObject(), anchors::centre, {x, 0}, {26, 26});
  }
  // The component gets the parent, whose children are the markers in page order.
  snap.pageSelectionIcons = &markers;
}

void buildShipButton(World& world, MainMenuUI& menu, Transform& root, const Ref<MainMenuUI>& self) {
  Button& b = button(world, "ShipBuy", root, "menu.select", colors::primary);
  place(b.gameObject(), anchors::centre, kShipButtonAt, kShipButtonSize);
  onClick(b, self, &MainMenuUI::OnButtonPressed);
  // Child 0 is the label "Select"; the price and its coin follow it.
  Text& price = value(world, "Price", b.transform(), sizes::body, colors::sail);
  price.bold = true;
  place(price.gameObject(), anchors::centre, {30, 0}, {260, 90});
  price.setKey("menu.shipPrice");
  // Made after the price to keep the child order described above; a child added in between would
  // shift the coin's index.
  Image& coin = icon(world, "PriceIcon", b.transform(), "Coin", {70, 70});
  place(coin.gameObject(), anchors::centre, {-120, 0}, {70, 70});
  menu.shipBtn = &b.gameObject();
}

void buildNotification(World& world, MainMenuUI& menu, Transform& root,
                       const Ref<MainMenuUI>& self) {
  Image& dim = blocker(world, root);
  dim.gameObject().setName("NotificationPanel");
  Image& panel = card(world, "Card", dim.transform(), anchors::centre, {0, 0}, {820, 460});
  Text& text =
      label(world, "Message", panel.transform(), "menu.purchaseSuccessful", sizes::heading);
  text.wrap = true;
  place(text.gameObject(), anchors::centre, {0, 70}, {720, 200});
  Button& ok = button(world, "NotificationOk", panel.transform(), "popup.ok", colors::secondary);
  place(ok.gameObject(), anchors::centre, {0, -120}, {340, 120});
  onClick(ok, self, &MainMenuUI::OnButtonPressed);
  // The menu keeps the dim, not the card inside it, so one switch shows or hides the whole notice.
  // It starts hidden.
  menu.notificationPanel = &dim.gameObject();
  dim.gameObject().setActive(false);
}

// Builds the screen from the back forwards: band and title, the side columns, the carousel, the
// ship button, the play buttons, then the purchase notice. The helpers write what they make into
// the MainMenuUI fields, and the buttons made here and in the helpers, apart from the carousel's
// arrows, report to MainMenuUI::OnButtonPressed.
GameObject& buildMainMenu(World& world) {
  GameObject& root = screenRoot(world, "MainMenu");
  auto& menu = root.addComponent<MainMenuUI>();
  menu.feedbackUrl = settings::contactPage;
  const Ref<MainMenuUI> self(&menu);
  Transform& r = root.transform();
  // A band of deep water behind the name and the balance; the harbour shows around it.
  Image& band = UiFactory::image(world, "Band", r, kMenuBand);
  // Anchored to both upper corners, the band is as wide as the screen: the size's 0 adds nothing
  // to that width and 420 is the height.
  band.getComponent<RectTransform>()->set(anchors::topLeft, anchors::topRight, anchors::top, {0, 0},
                                          {0, 420});
  band.raycastTarget = false;
  Text& title = value(world, "Title", r, sizes::title + 24, colors::sail);
  title.setText("Tidewright");
  place(title.gameObject(), anchors::centre, kMenuTitleAt, {1000, 160});

  Text& balance =
      coinBalance(world, "Coins", r, anchors::centre, kMenuCoinsAt, {420, 110}, sizes::heading);
  balance.gameObject().setName("TotalCoins");
  menu.txtTotalCoins = &balance;

  // The right column opens the game's own screens; the left one the quiz, the outside
  // services, the pet arena and the daily reward. A button whose feature cannot work yet (the
  // quiz without its banks) stands in the layout, shown but not pressable.
  struct Side {
    const char* name;
    const char* iconName;
    const char* key;
    bool available;
  };
  // The order in the array is the order down the screen.
  const Side right[] = {{"Buy", "Coin", "menu.store", true},
                        {"Settings", "Settings", "menu.settings", true},
                        {"Info", "Info", "menu.info", true},
                        {"Feedback", "Star", "menu.feedback", true}};
  // The quiz's availability is asked once here, as the menu is built, and then copied into the
  // button's interactable flag.
  const Side left[] = {{"Trivia", "Trivia", "menu.trivia", BibleTrivialUI::available()},
                       {"LeaderBoard", "Leaderboard", "menu.leaderboard", true},
                       {"NativeShare", "Share", "menu.share", true},
                       {"WatchAd", "Video", "menu.watchAd", true},
                       {"PetArena", "Heart", "menu.petArena", true},
                       {"DailyReward", "Home", "menu.dailyReward", true}};
  // Takes a span because the two arrays differ in length. Each call starts again at kSideTopY, so
  // the tops of both columns line up.
  auto column = [&](std::span<const Side> sides, float x) {
    float y = kSideTopY;
    for (const Side& s : sides) {
      Button& b = sideButton(world, r, s.name, s.iconName, s.key, {x, y});
      b.interactable = s.available;  // WatchAd follows the ad network from the menu's start
      onClick(b, self, &MainMenuUI::OnButtonPressed);
      // Wrapped in a string_view so that the characters are compared; two plain char pointers
      // would compare addresses.
      if (std::string_view(s.name) == "WatchAd") menu.WatchAdButton = &b;
      y -= kSideStep;
    }
  };
  column(right, kSideX);
  column(left, -kSideX);

  buildCarousel(world, menu, r);
  Text& shipName = value(world, "ShownShip", r, sizes::small, colors::clear);
  shipName.gameObject().setActive(false);  // the page carries the name; this follows the page
  menu.shipName = &shipName;
  buildShipButton(world, menu, r, self);

  // Each play button says where it sails: the next level, the endless run or the bonus sea.
  enum class Detail { NextLevel, Endless, BonusLevel };
  // One play button. The name must be unique because the focus order below refers to it; the
  // detail picks the small line under the caption.
  struct Play {
    const char* name;
    const char* key;
    glm::vec4 color;
    Detail detail;
    glm::vec2 at;
  };
  // The first two share the caption "menu.novice", so the detail line and the colour are what tell
  // the next level from the endless run.
  const Play plays[] = {
      {"NovicePlay", "menu.novice", colors::primary, Detail::NextLevel, {-kPlayDx, kPlayTopY}},
      {"NovicePlay (1)", "menu.novice", colors::secondary, Detail::Endless, {kPlayDx, kPlayTopY}},
      {"ExpertPlay",
       "menu.expert",
       colors::secondary,
       Detail::Endless,
       {-kPlayDx, kPlayTopY - kPlayStepY}},
      {"Bonus",
       "menu.bonus",
       colors::primary,
       Detail::BonusLevel,
       {kPlayDx, kPlayTopY - kPlayStepY}},
  };
  for (const Play& p : plays) {
    Button& b = button(world, p.name, r, p.key, p.color);
    place(b.gameObject(), anchors::centre, p.at, kPlaySize);
    onClick(b, self, &MainMenuUI::OnButtonPressed);
    // The inset of 55 moves the caption out of the way of the detail line at the button's foot. It
    // relies on button() making a child called "Text".
    b.transform().find("Text")->gameObject().getComponent<RectTransform>()->stretch(0, 55, 0, 0);
    Text& detail = value(world, "Detail", b.transform(), sizes::small, colors::sail);
    place(detail.gameObject(), anchors::bottom, {0, 40}, {450, 50});
    // Only this detail is handed to the menu and left without text here. The endless line gets its
    // key and the bonus line its level title straight away.
    if (p.detail == Detail::NextLevel) menu.nextLevelText = &detail;
    if (p.detail == Detail::Endless) detail.setKey("menu.endless");
    if (p.detail == Detail::BonusLevel)
      detail.setText(std::string(LevelCatalogue::titleFor(LevelCatalogue::kBonusLevel)));
  }

  // Keys start on the way to sea, then the boats, then the rest as they read.
  root.addComponent<FocusScope>().order = {"NovicePlay", "NovicePlay (1)", "ExpertPlay", "Bonus",
                                           "PrevShip",   "ShipBuy",        "NextShip"};

  Text& version = value(world, "Version", r, sizes::small - 4, colors::sail);
  place(version.gameObject(), anchors::centre, kVersionAt, {400, 50});
  menu.version = &version;
  // Built last, so its dim comes after all the other children of the root.
  buildNotification(world, menu, r, self);
  return root;
}

// A dialog: the dim behind it, its card with a title, and a close button at the foot.
template <class T>
Image& dialog(World& world, GameObject& root, const Ref<T>& self, const char* titleKey,
              const char* closeName, glm::vec2 size, void (T::*close)()) {
  // The dim comes first, then the card over it. The caller gets the card back and adds its own
  // content; buildInfo later finds the title again by its object name "Title", so that name has to
  // stay.
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, size);
  Text& title = label(world, "Title", panel.transform(), titleKey, sizes::title);
  place(title.gameObject(), anchors::top, {0, -100}, {size.x - 100, 120});
  Button& b = button(world, closeName, panel.transform(), "menu.close", colors::secondary);
  place(b.gameObject(), anchors::bottom, {0, 110}, {400, 130});
  onClick(b, self, close);
  return panel;
}

// Settings: two volume sliders, the language ticks, the tutorial tick, the trivia option, the
// frame rate and high detail.
constexpr glm::vec2 kSettingsSize{940, 1800};
// From 500 the rows go down to 330, 160, 40, -130, -300, -470 and -640; the step after the
// language heading is only 120. The last row ends at -705 and the close button starts at -725, so
// another row needs a smaller step or a taller card.
constexpr float kSettingsRowY0 = 500;
constexpr float kSettingsRowStep = 170;

Slider& volumeRow(World& world, Transform& panel, const char* name, const char* key, float y) {
  Text& l = label(world, std::string(name) + "Label", panel, key, sizes::body);
  place(l.gameObject(), anchors::centre, {-260, y}, {300, 90});
  l.alignment = TextAnchor::MiddleLeft;
  Slider& s = UiFactory::slider(world, name, panel, true);
  place(s.gameObject(), anchors::centre, {130, y}, {460, 44});
  // The slider arrives as several images, told apart here by object name: the fill, the handle,
  // and whatever is left, which takes the foam colour. Renaming those parts would turn them foam
  // too.
  for (Image* img : s.gameObject().getComponentsInChildren<Image>(true)) {
    const std::string& n = img->gameObject().name();
    img->color = n == "Fill" ? colors::lagoon : n == "Handle" ? colors::gold : colors::foam;
  }
  if (Transform* h = s.transform().find("Handle Slide Area/Handle"))
    h->gameObject().getComponent<RectTransform>()->sizeDelta = {56, 40};
  return s;
}

// Returns the tick mark, not the button, because the callers store the part that shows whether the
// setting is on. The press itself goes to SettingsUI.
GameObject& tickButton(World& world, Transform& panel, const char* name, const char* key,
                       glm::vec2 at, const Ref<SettingsUI>& self, glm::vec2 size = {380, 130}) {
  Button& b = button(world, name, panel, key, colors::secondary);
  place(b.gameObject(), anchors::centre, at, size);
  onClick(b, self, &SettingsUI::OnButtonPressed);
  // The label keeps clear of the tick, however large the player's text.
  b.transform().find("Text")->gameObject().getComponent<RectTransform>()->stretch(20, 0, 100, 0);
  Image& mark = icon(world, "Tick", b.transform(), "Check", {70, 70});
  // Fixed to the right edge: the mark covers 15 to 85 from it, and the label's inset of 100 leaves
  // 15 between them.
  place(mark.gameObject(), {1, 0.5f}, {-50, 0}, {70, 70});
  return mark.gameObject();
}

// High detail: a label and the On and Off buttons; the stored choice shows in green.
void buildHighDetailRow(World& world, Transform& panel, float y) {
  GameObject& row = group(world, "HighDetail", panel);
  // The label ends at -60, On covers -5 to 185 and Off 205 to 395, all inside the row's half width
  // of 400.
  place(row, anchors::centre, {0, y}, {800, 130});
  auto& hd = row.addComponent<HDSettingController>();
  Text& l = label(world, "HDLabel", row.transform(), "settings.hd", sizes::body);
  place(l.gameObject(), anchors::centre, {-230, 0}, {340, 90});
  l.alignment = TextAnchor::MiddleLeft;
  const Ref<HDSettingController> self(&hd);
  struct Choice {
    const char* name;
    const char* key;
    float x;
    void (HDSettingController::*press)();
    Ref<Text> HDSettingController::*text;
  };
  for (const Choice& c : {Choice{"HDOn", "settings.on", 90, &HDSettingController::TurnOnHD,
                                 &HDSettingController::OnText},
                          Choice{"HDOff", "settings.off", 300, &HDSettingController::TurnOffHD,
                                 &HDSettingController::OffText}}) {
    Button& b = button(world, c.name, row.transform(), c.key, colors::secondary);
    place(b.gameObject(), anchors::centre, {c.x, 0}, {190, 120});
    // Copied because the handler outlives the list this loop walks over.
    const auto press = c.press;
    b.addClickHandler([self, press](Button&) {
      // The click sound comes before the check on the controller, so it plays even when there is
      // none left to call.
      SoundController::ButtonClick();
      if (HDSettingController* me = self.get()) (me->*press)();
    });
    // Keeps the caption of each button in the controller, On in OnText and Off in OffText, for the
    // colouring of the stored choice.
    if (Transform* t = b.transform().find("Text"))
      hd.*c.text = t->gameObject().getComponent<Text>();
  }
}

GameObject& buildSettings(World& world) {
  GameObject& root = screenRoot(world, "Settings");
  auto& settings = root.addComponent<SettingsUI>();
  // Sits on the same root as SettingsUI and holds only the two language ticks here; presses on the
  // language buttons still go to SettingsUI.
  auto& language = root.addComponent<LanguageManager>();
  const Ref<SettingsUI> self(&settings);
  Image& panel = dialog(world, root, self, "settings.title", "SettingsBack", kSettingsSize,
                        &SettingsUI::OnBackPressed);
  Transform& p = panel.transform();
  float y = kSettingsRowY0;
  Slider& music = volumeRow(world, p, "MusicSlider", "settings.music", y);
  y -= kSettingsRowStep;
  Slider& sound = volumeRow(world, p, "SoundSlider", "settings.sound", y);
  settings.musicSlider = &music;
  settings.soundSlider = &sound;
  // Both sliders hand themselves to SettingsUI through a Ref that is checked at each change, so a
  // change after the screen is gone does nothing.
  music.onValueChanged.push_back([self](Slider& s) {
    if (SettingsUI* me = self.get()) me->OnMusicValueChange(s);
  });
  sound.onValueChanged.push_back([self](Slider& s) {
    if (SettingsUI* me = self.get()) me->OnSoundValueChange(s);
  });
  y -= kSettingsRowStep;
  Text& lang = label(world, "LanguageLabel", p, "settings.language", sizes::body);
  place(lang.gameObject(), anchors::centre, {0, y}, {800, 80});
  y -= 120;
  language.englishTick = &tickButton(world, p, "English", "settings.english", {-200, y}, self);
  language.spanishTick = &tickButton(world, p, "Spanish", "settings.spanish", {200, y}, self);
  y -= kSettingsRowStep;
  settings.tick = &tickButton(world, p, "Tutorial", "menu.tutorial", {-200, y}, self);
  // Accessibility: its own screen, beside the tutorial tick.
  Button& access = button(world, "Accessibility", p, "access.open", colors::secondary);
  place(access.gameObject(), anchors::centre, {200, y}, {380, 130});
  onClick(access, self, &SettingsUI::OnButtonPressed);
  y -= kSettingsRowStep;
  // Whether the revive offers the trivia; the label says what a press will do.
  Button& trivia = button(world, "BibleTrivialOption", p, "trivia.disable", colors::secondary);
  place(trivia.gameObject(), anchors::centre, {0, y}, {640, 130});
  auto& option = trivia.gameObject().addComponent<BibleTrivialButtonSetting>();
  option.BibletrivialButton = &trivia.gameObject();
  option.buttonText = trivia.transform().find("Text")->gameObject().getComponent<Text>();
  // This press goes to the option component on the button itself, not to SettingsUI as the ticks
  // do.
  onClick(trivia, Ref<BibleTrivialButtonSetting>(&option),
          &BibleTrivialButtonSetting::onDisableBibleButtonPress);
  y -= kSettingsRowStep;
  // The group has the same size as the button inside it, so moving or hiding the group takes the
  // whole row along.
  GameObject& frameRate = group(world, "FrameRateSpot", p);
  place(frameRate, anchors::centre, {0, y}, {800, 130});
  settings.frameRateTick = &tickButton(world, frameRate.transform(), "FrameRate60",
                                       "settings.frameRate60", {0, 0}, self, {800, 130});
  y -= kSettingsRowStep;
  buildHighDetailRow(world, p, y);
  return root;
}

// The controls card: what each action is on the keyboard and on a pad, row by row.
GameObject& controlsCard(World& world, Transform& panel) {
  // Shares its centre and height with the body text in buildInfo, since the two take turns in the
  // same spot.
  GameObject& card = group(world, "ControlsCard", panel);
  place(card, anchors::centre, {0, 100}, {860, 780});
  // Each entry is the stem of three text keys, so a new action needs all three texts as well as a
  // free row.
  static constexpr const char* kRows[] = {"lanes",   "jump",  "slow",  "fire", "thunder",
                                          "dolphin", "torch", "pause", "back", "menus"};
  constexpr float kRowHeight = 70;
  // Three columns across the card with a gap between them, so no two texts ever meet.
  const glm::vec2 heads[] = {{-300, 0}, {-5, 0}, {295, 0}};
  const char* headKeys[] = {"controls.action", "controls.keys", "controls.pad"};
  // Around the centres above, the columns cover -425 to -175, -160 to 150 and 165 to 425: gaps of
  // 15, and 5 to spare at either side of the 860-wide card.
  const float widths[] = {250, 310, 260};
  // The card's top is 390 above its centre, so the heads sit at 355. Ten rows of 70 follow, the
  // last at -345, and use 770 of the 780; an eleventh would run over the lower edge.
  float y = 390 - kRowHeight / 2;
  for (int c = 0; c < 3; ++c) {
    Text& h = label(world, std::string("Head") + std::to_string(c), card.transform(), headKeys[c],
                    sizes::small, colors::lagoon);
    h.bold = true;
    h.bestFit = true;
    h.minSize = 18;
    place(h.gameObject(), anchors::centre, {heads[c].x, y}, {widths[c], kRowHeight});
  }
  for (const char* row : kRows) {
    // Stepped down before the row is drawn, so the first action lands under the heads and not on
    // them.
    y -= kRowHeight;
    const std::string base = std::string("controls.") + row;
    // For "jump" these are "controls.jump", "controls.jump.keys" and "controls.jump.pad", in the
    // order of the columns.
    const std::string keys[] = {base, base + ".keys", base + ".pad"};
    for (int c = 0; c < 3; ++c) {
      Text& t = label(world, std::string(row) + std::to_string(c), card.transform(), keys[c],
                      sizes::small - 4);
      t.wrap = true;
      // Lets a long text shrink to fit its cell, but not below 20.
      t.bestFit = true;
      t.minSize = 20;
      place(t.gameObject(), anchors::centre, {heads[c].x, y}, {widths[c], kRowHeight});
    }
  }
  return card;
}

// Puts the body text and the controls card in the same place and starts with the card hidden.
// InfoUI gets both, along with the toggle's caption and the dialog's title, so it can swap the
// views and rename what is shown.
GameObject& buildInfo(World& world) {
  GameObject& root = screenRoot(world, "Info");
  auto& info = root.addComponent<InfoUI>();
  const Ref<InfoUI> self(&info);
  Image& panel =
      dialog(world, root, self, "info.title", "InfoBack", {940, 1300}, &InfoUI::OnBackPressed);
  Text& body = label(world, "Body", panel.transform(), "info.body", sizes::body - 6);
  body.wrap = true;
  body.bestFit = true;
  place(body.gameObject(), anchors::centre, {0, 100}, {820, 780});
  info.body = &body.gameObject();
  info.controlsCard = &controlsCard(world, panel.transform());
  // Otherwise the card's table would lie over the body text when the screen opens.
  info.controlsCard->setActive(false);
  Button& toggle =
      button(world, "InfoControls", panel.transform(), "info.controls", colors::primary);
  // The two buttons stand side by side with 40 between them, 25 above the close button and 40
  // below the body text.
  place(toggle.gameObject(), anchors::bottom, {-220, 260}, {400, 120});
  onClick(toggle, self, &InfoUI::OnButtonPressed);
  info.toggleLabel = toggle.transform().find("Text")->gameObject().getComponent<Text>();
  info.title = panel.transform().find("Title")->gameObject().getComponent<Text>();
  // The intro story again, from the page that tells how to sail.
  Button& story = button(world, "InfoStory", panel.transform(), "info.story", colors::primary);
  place(story.gameObject(), anchors::bottom, {220, 260}, {400, 120});
  onClick(story, self, &InfoUI::OnStoryPressed);
  return root;
}
}  // namespace

// Registers this sheet's six templates, then passes the same catalog on to five other sheets, the
// intro story among them. The revive and game-over screens are not included; they need their own
// call to registerEndTemplates.
void registerMenuTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(Fader::kTemplate), buildFader);
  catalog.addTemplate(std::string(PopUpUI::kTemplate), buildPopUp);
  catalog.addTemplate(std::string(MessagePanel::kTemplate), buildMessagePanel);
  catalog.addTemplate(std::string(MainMenuUI::kTemplate), buildMainMenu);
  catalog.addTemplate(std::string(SettingsUI::kTemplate), buildSettings);
  catalog.addTemplate(std::string(InfoUI::kTemplate), buildInfo);
  registerStoreTemplates(catalog);
  registerServiceTemplates(catalog);
  registerTriviaTemplates(catalog);
  registerAccessTemplates(catalog);
  registerIntroTemplates(catalog);
}

}  // namespace tw::content
