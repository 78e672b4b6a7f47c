// Designer's sheet for the pet arena's interface ("Prefabs/PetArena"): the balance and the way
// out in a band at the top, the pet-shop button at the foot, the shop with one card per pet,
// and the hints of a first visit. Cards follow the pets' order; each card's buy button holds
// the price (child 0, a coin and the number, or "FREE") and the caption (child 1), which moves
// to the middle once the pet is bought.
#include <string>

#include "content/pets/PetPortraits.h"
#include "content/pets/PetScenes.h"
#include "content/pets/PetSheet.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/SoundController.h"
#include "game/pets/PetCoinPopup.h"
#include "game/pets/PetHintArrow.h"
#include "game/pets/PetUIManager.h"
#include "game/pets/PetUnlockSystem.h"

namespace tw::content {
namespace {

using namespace ui;
using pets::kPets;

// The band's contents sit at a fixed y of -115, half of this height, so a new height needs those
// offsets changed too. The tap hint in buildHints follows by itself: -230 - 120 puts it at -350.
constexpr float kBandHeight = 230;
constexpr glm::vec4 kBand{0.055f, 0.165f, 0.278f, 0.85f};
// Measured from the bottom of the window. buildHints derives the first arrow and dialogue from
// this position, so they move along with the button.
constexpr glm::vec2 kShopButtonAt{0, 150};
constexpr glm::vec2 kShopButtonSize{560, 150};
// The shop: a card under the top band, two columns of five pet cards.
constexpr glm::vec2 kPanelSize{1020, 1560};
// Shifts the whole panel off the window's centre. Anything placed on the root but aimed at a card
// must add it, as buildHints does for the chicken's arrow.
constexpr float kPanelY = -95;
constexpr glm::vec2 kPetCardSize{480, 222};
// Half the distance between the column centres: 2 * 247 - 480 leaves 14 between the cards, the
// same gap as between rows (236 - 222).
constexpr float kColumnX = 247;
constexpr float kFirstRowY = 460;
constexpr float kRowStep = 236;
constexpr float kPortrait = 140;
constexpr glm::vec2 kUnlockSize{300, 84};
// The 300-wide buy button centred here runs from -70 to 230 in a card that ends at 240, and the
// portrait ends at -84, so little room is left on either side.
constexpr float kInfoX = 80;
constexpr float kCaptionWidth = 150;  // of the buy button, the price takes the rest  // centre of
                                      // the right-hand side of a card, from its middle
constexpr glm::vec4 kPetCard{0.62f, 0.86f, 0.9f, 1};

// Centre of a card, from the panel's middle. Even indices go left and odd ones right, and the
// integer division gives the row: pet 3 is in row 1 on the right, at (247, 460 - 236) = (247,
// 224).
glm::vec2 cardAt(int pet) {
  return {(pet % 2 == 0 ? -kColumnX : kColumnX),
          kFirstRowY - kRowStep * static_cast<float>(pet / 2)};
}

// Where a card's buy button sits on the panel.
glm::vec2 unlockAt(int pet) {
  // Shared by the button itself and by the hint that points at it, so the two cannot drift apart.
  // Pet 1 gives (247 + 80, 460 - 58) = (327, 402).
  return cardAt(pet) + glm::vec2(kInfoX, -58);
}

// Keeps a text on one line and lets it shrink down to minSize instead of wrapping. It changes the
// text it is given and returns the same one.
Text& fitted(Text& t, int minSize) {
  t.bestFit = true;
  t.minSize = minSize;
  t.wrap = false;
  return t;
}

// Builds one card and fills slot i of the shop's arrays. The same i picks the sheet entry, the
// portrait, the place and the pet to unlock, so all of these must keep one order.
void buildPetCard(World& world, Transform& panel, PetUnlockSystem& shop,
                  const Ref<PetUIManager>& self, const Ref<PetUnlockSystem>& pets, int i) {
  // The parameter named pets does not get in the way here: before a :: the language looks only for
  // namespaces and types.
  const pets::PetSheet& p = kPets[static_cast<size_t>(i)];
  // The status is also part of the text key "pets.name." + name, so changing it in the sheet calls
  // for a matching key in the texts.
  const std::string name(p.status);
  Image& c = card(world, "Card_" + name, panel, anchors::centre, cardAt(i), kPetCardSize, kPetCard);
  c.raycastTarget = false;
  Transform& t = c.transform();
  Image& face = UiFactory::image(world, name + "_portrait", t);
  face.sprite = pets::portrait(i);
  face.raycastTarget = false;
  place(face.gameObject(), {0, 0.5f}, {16 + kPortrait / 2, 0}, {kPortrait, kPortrait});

  Text& title = label(world, name + "_name", t, "pets.name." + name, sizes::body);
  title.bold = true;
  title.alignment = TextAnchor::MiddleCenter;
  fitted(title, sizes::small);
  place(title.gameObject(), anchors::centre, {kInfoX, 68}, {264, 60});
  // The cast drops the fraction: a fillTime of 150 shows as 2, and anything below 60 as 0.
  const int minutes = static_cast<int>(p.fillTime / 60);
  Text& bonus = label(world, name + "_bonus", t, "pets.bonus", sizes::small, colors::deepWater);
  // Sets the key again, now with its arguments: coins first, then minutes. The text's placeholders
  // depend on that order.
  bonus.setKey("pets.bonus", {std::to_string(p.coinsToGive), std::to_string(minutes)});
  bonus.alignment = TextAnchor::MiddleCenter;
  fitted(bonus, sizes::small / 2);
  place(bonus.gameObject(), anchors::centre, {kInfoX, 14}, {264, 46});

  Button& b = button(world, "Unlock_" + name, t, "pets.buy", colors::primary);
  // unlockAt is measured from the panel but the button's parent is the card, so the card's own
  // position is taken off again, leaving (80, -58) for every pet.
  place(b.gameObject(), anchors::centre, unlockAt(i) - cardAt(i), kUnlockSize);
  // The caption on the left, the price on the right until the pet is bought.
  GameObject& caption = b.transform().find("Text")->gameObject();
  // The lookup by "Text" has to come before this rename, since afterwards no child answers to that
  // name.
  caption.setName(name + "_UnlockBTN_Text");
  Text* captionText = caption.getComponent<Text>();
  captionText->fontSize = sizes::small;
  fitted(*captionText, sizes::small / 2);
  captionText->alignment = TextAnchor::MiddleCenter;
  place(caption, {0, 0.5f}, {12, 0}, {kCaptionWidth, kUnlockSize.y - 16}, {0, 0.5f});

  GameObject& price = group(world, name + "_priceTextObject", b.transform());
  // 300 - 150 - 24 = 126. The caption covers 12 to 162 from the button's left edge and the price
  // 164 to 290, so they stay 2 apart.
  const float priceWidth = kUnlockSize.x - kCaptionWidth - 24;
  place(price, {1, 0.5f}, {-10, 0}, {priceWidth, kUnlockSize.y - 16}, {1, 0.5f});
  // The caption was made along with the button, so the price group comes after it until this moves
  // it to the front as child 0.
  price.transform().setSiblingIndex(0);
  Image& coin = icon(world, "Coin", price.transform(), "Coin", {40, 40});
  place(coin.gameObject(), {0, 0.5f}, {20, 0}, {40, 40});
  coin.raycastTarget = false;
  Text& amount = value(world, "Price", price.transform(), sizes::small, colors::sail);
  amount.bold = true;
  amount.alignment = TextAnchor::MiddleCenter;
  fitted(amount, sizes::small / 2);
  place(amount.gameObject(), {0, 0.5f}, {42, 0}, {priceWidth - 42, kUnlockSize.y - 16}, {0, 0.5f});
  // The chicken's price shows no coin, so its text may start at 10 instead of 42 and gains the 32
  // units the coin would have taken.
  if (i == PetUnlockSystem::kChicken) coin.gameObject().setActive(false);
  if (i == PetUnlockSystem::kChicken)
    place(amount.gameObject(), {0, 0.5f}, {10, 0}, {priceWidth - 10, kUnlockSize.y - 16},
          {0, 0.5f});

  // From here on the shop reaches the card through these three slots; the caption and the price
  // object are the live ones, not copies.
  shop.prices[static_cast<size_t>(i)] = p.price;
  shop.unlockTexts[static_cast<size_t>(i)] = captionText;
  shop.priceObjects[static_cast<size_t>(i)] = &price;
  // The handler outlives this function, so it holds its own copies of both references and checks
  // them at each tap. For the chicken the arena is told after Unlock has run, whatever came of the
  // purchase.
  b.addClickHandler([pets, self, i](Button&) {
    SoundController::ButtonClick();
    if (PetUnlockSystem* s = pets.get()) s->Unlock(i);
    if (i == PetUnlockSystem::kChicken)
      if (PetUIManager* m = self.get()) m->OnClick_BuyChickenBtn();
  });
}

// A hint: a card with a wrapped line of text; it never catches a touch.
GameObject& hintCard(World& world, const std::string& name, Transform& parent, const char* key,
                     glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Image& c = card(world, name, parent, anchor, at, size, colors::sail);
  c.raycastTarget = false;
  Text& t = label(world, "Text", c.transform(), key, sizes::body);
  t.wrap = true;
  t.bestFit = true;
  t.minSize = sizes::small - 6;
  t.alignment = TextAnchor::MiddleCenter;
  t.raycastTarget = false;
  t.getComponent<RectTransform>()->stretch(40, 24, 40, 24);
  // Built hidden; the caller stores the returned object in the arena, which is how it can be shown
  // later.
  c.gameObject().setActive(false);
  return c.gameObject();
}

// The flag down chooses both the picture and the direction given to PetHintArrow, so the two
// always agree: (0, -1) for down, (0, 1) for up.
GameObject& hintArrow(World& world, const std::string& name, Transform& parent, bool down,
                      glm::vec2 anchor, glm::vec2 at) {
  Image& a = UiFactory::image(world, name, parent);
  a.sprite = pets::hintArrow(down);
  a.raycastTarget = false;
  place(a.gameObject(), anchor, at, {120, 120});
  a.gameObject().addComponent<PetHintArrow>().direction = {0, down ? -1.0f : 1.0f};
  a.gameObject().setActive(false);
  return a.gameObject();
}

void buildShop(World& world, Transform& root, PetUIManager& arena, PetUnlockSystem& shop,
               const Ref<PetUIManager>& self) {
  // The panel is a child of this object, so switching petPanel on or off takes the cards, the
  // title and the close button with it.
  Image& dim = blocker(world, root);
  dim.gameObject().setName("PetPanel");
  Image& panel = card(world, "Panel", dim.transform(), anchors::centre, {0, kPanelY}, kPanelSize);
  Transform& p = panel.transform();
  Text& title = label(world, "PetShopTitle", p, "pets.shopTitle", sizes::title);
  place(title.gameObject(), anchors::top, {0, -85}, {900, 110});
  const Ref<PetUnlockSystem> pets(&shop);
  // This kPets is the shop's count, while buildPetCard reads the sheet table of the same name; the
  // table needs at least that many entries.
  for (int i = 0; i < PetUnlockSystem::kPets; ++i) buildPetCard(world, p, shop, self, pets, i);
  Button& close = button(world, "PetShopClose", p, "menu.close", colors::secondary);
  place(close.gameObject(), anchors::bottom, {0, 95}, {400, 120});
  close.addClickHandler([self](Button&) {
    SoundController::ButtonClick();
    if (PetUIManager* m = self.get()) m->CloseShop();
  });
  arena.petPanel = &dim.gameObject();
  dim.gameObject().setActive(false);
}

void buildBand(World& world, Transform& root, PetUIManager& arena, const Ref<PetUIManager>& self) {
  Image& band = UiFactory::image(world, "Band", root, kBand);
  // Anchored to both top corners with a width of 0, the band stretches to the window's width at
  // any size, and only its height is fixed.
  band.getComponent<RectTransform>()->set(anchors::topLeft, anchors::topRight, anchors::top, {0, 0},
                                          {0, kBandHeight});
  band.raycastTarget = false;
  Text& balance = coinBalance(world, "ArenaCoins", band.transform(), anchors::topLeft, {250, -115},
                              {400, 110}, sizes::heading);
  arena.coinsText = &balance;
  Text& title =
      label(world, "ArenaTitle", band.transform(), "pets.arenaTitle", sizes::heading, colors::sail);
  title.bold = true;
  title.alignment = TextAnchor::MiddleCenter;
  fitted(title, sizes::small);
  place(title.gameObject(), anchors::top, {0, -115}, {330, 100});
  Button& back = button(world, "PetBack", band.transform(), "pets.exit", colors::secondary);
  place(back.gameObject(), anchors::topRight, {-170, -115}, {280, 120});
  back.addClickHandler([self](Button&) {
    SoundController::ButtonClick();
    if (PetUIManager* m = self.get()) m->onExitButtonPress();
  });
  arena.backBtn = &back.gameObject();
}

void buildHints(World& world, Transform& root, PetUIManager& arena, const Ref<PetUIManager>& self) {
  // The first pair follows the shop button at the foot of the window.
  arena.firstDialogue = &hintCard(world, "FirstDialogue", root, "pets.hintShop", anchors::bottom,
                                  {0, kShopButtonAt.y + 400}, {860, 240});
  // 150 + 75 + 75 = 300 above the bottom edge: the button's centre, half its height, then a gap
  // that leaves the 120-high arrow 15 clear of it.
  arena.firstArrow = &hintArrow(world, "FirstArrow", root, true, anchors::bottom,
                                {0, kShopButtonAt.y + kShopButtonSize.y / 2 + 75});
  // The chicken's card is the first row's right one; the arrow points up at its buy button.
  const glm::vec2 chicken = unlockAt(PetUnlockSystem::kChicken) + glm::vec2(0, kPanelY);
  // With the chicken at index 1 its button is at (327, 402 - 95) = (327, 307), so the arrow goes
  // to (327, 202), its tip just under the button's lower edge at 265.
  arena.secondArrow =
      &hintArrow(world, "SecondArrow", root, false, anchors::centre, chicken - glm::vec2(0, 105));
  arena.secondDialogue = &hintCard(world, "SecondDialogue", root, "pets.hintBuy", anchors::centre,
                                   {0, chicken.y - 300}, {900, 220});
  arena.tapOnPetPanel = &hintCard(world, "TapOnPetPanel", root, "pets.hintTap", anchors::top,
                                  {0, -kBandHeight - 120}, {900, 180});

  // Made last under the root, so it is drawn above the hints as well. The card is its child, and
  // hiding this object hides both.
  Image& dim = blocker(world, root);
  dim.gameObject().setName("CongratulationsPanel");
  Image& c = card(world, "Card", dim.transform(), anchors::centre, {0, 0}, {880, 620});
  Text& title = label(world, "CongratsTitle", c.transform(), "pets.congratsTitle", sizes::title);
  title.alignment = TextAnchor::MiddleCenter;
  place(title.gameObject(), anchors::top, {0, -95}, {800, 110});
  Text& text = label(world, "CongratsText", c.transform(), "pets.congratsText", sizes::body);
  text.wrap = true;
  text.bestFit = true;
  text.minSize = sizes::small - 4;
  text.alignment = TextAnchor::MiddleCenter;
  place(text.gameObject(), anchors::centre, {0, 20}, {760, 230});
  Button& ok = button(world, "PetCongratsOk", c.transform(), "popup.ok", colors::secondary);
  place(ok.gameObject(), anchors::bottom, {0, 100}, {340, 120});
  ok.addClickHandler([self](Button&) {
    if (PetUIManager* m = self.get()) m->OnCongratulationsClosed();
  });
  arena.congratulationsPanel = &dim.gameObject();
  dim.gameObject().setActive(false);
}

GameObject& buildArenaInterface(World& world) {
  GameObject& root = screenRoot(world, "PetArena");
  // Both components come before any widget, because the builders write widget pointers into them
  // and the click handlers need a reference to the arena.
  auto& arena = root.addComponent<PetUIManager>();
  auto& shop = root.addComponent<PetUnlockSystem>();
  const Ref<PetUIManager> self(&arena);
  Transform& r = root.transform();

  Button& open = button(world, "PetShopBtn", r, "pets.shopButton", colors::primary);
  place(open.gameObject(), anchors::bottom, kShopButtonAt, kShopButtonSize);
  Image& basket = icon(world, "Icon", open.transform(), "Heart", {80, 80});
  place(basket.gameObject(), {0, 0.5f}, {70, 0}, {80, 80});
  // The uneven insets, 100 on the left and 20 on the right, move the caption's centre 40 to the
  // right to make room for the icon.
  open.transform().find("Text")->gameObject().getComponent<RectTransform>()->stretch(100, 0, 20, 0);
  open.addClickHandler([self](Button&) {
    if (PetUIManager* m = self.get()) m->OpenShop();
  });
  // What a tap paid, gold on a dark pill so it reads over the grass.
  Image& popup = card(world, "CoinPopup", r, anchors::bottomLeft, {0, 0}, {170, 84},
                      glm::vec4(0.055f, 0.165f, 0.278f, 0.85f));
  // Neither the pill nor its number takes touches, so the popup cannot swallow a tap meant for
  // what lies under it.
  popup.raycastTarget = false;
  Text& amount = value(world, "Amount", popup.transform(), sizes::heading, colors::gold);
  amount.bold = true;
  amount.alignment = TextAnchor::MiddleCenter;
  amount.raycastTarget = false;
  amount.getComponent<RectTransform>()->stretch(6, 4, 6, 4);
  popup.gameObject().addComponent<CanvasGroup>();
  popup.gameObject().addComponent<PetCoinPopup>();
  popup.gameObject().setActive(false);
  arena.coinPopup = &popup.gameObject();
  // Drawn in this order: the shop covers the meadow and its button, the band stays above
  // the shop (the balance shows what a purchase leaves), and the hints lie over everything.
  buildShop(world, r, arena, shop, self);
  buildBand(world, r, arena, self);
  buildHints(world, r, arena, self);
  return root;
}

}  // namespace

void registerPetTemplates(Catalog& catalog) {
  // Hands over the builder, not a finished tree: each call makes a new root with its own arena and
  // shop, and nothing is kept between calls.
  catalog.addTemplate(std::string(PetUIManager::kTemplate), buildArenaInterface);
}

}  // namespace tw::content
