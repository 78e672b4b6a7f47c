/*
 * Runs the store screen: a header picks the tab, a footer the item, and buying or undoing changes
 * the stored value and the coins together. Selections end in OnFooterButton, which redraws the
 * panel from the stored level, and a purchase or undo refreshes through it too. The journal holds
 * the purchases made since the item was selected and is what the minus button takes back.
 * Selecting an item clears it, so its entries belong to the selected item.
 */
#include "game/store/StoreUI.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/hud/HudUI.h"
#include "game/menus/PopUpUI.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

void setActive(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// Switches the component's whole object, not just the component.
void setActive(Component* c, bool on) {
  if (c) c->gameObject().setActive(on);
}

void setInteractable(Button* b, bool on) {
  if (b) b->interactable = on;
}

// What a consumable purchase adds to the count.
int consumableStep(int item) {
  // As level() counts in tens, two torch purchases make one level and one purchase of another
  // consumable does.
  return item == 2 ? 5 : 10;
}

}  // namespace

const HandlerTable* StoreUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<StoreUI>({
      {"OnBackPressed", &StoreUI::OnBackPressed},
      {"OnBuyPressed", &StoreUI::OnBuyPressed},
      {"OnDegradePressed", &StoreUI::OnDegradePressed},
  });
  return &table;
}

std::string StoreUI::key(int header, int item) {
  return keys::store(header, item);
}

std::string StoreUI::headerButtonName(int header) {
  return "StoreHeader" + std::to_string(header);
}

std::string StoreUI::itemButtonName(int header, int item) {
  return "StoreItem" + std::to_string(header) + "_" + std::to_string(item);
}

void StoreUI::awake() {
  instance = Ref<StoreUI>(this);
}

// Opens the tab held in selectedHeaderItem, so a caller that wants another one has to set it
// before this runs.
void StoreUI::start() {
  screens::registerForBack(*this);
  OnHeaderButton(selectedHeaderItem);
}

// Coins can also change outside the store, so the balance is compared each frame and the text
// rebuilt only on a difference.
void StoreUI::update() {
  if (Global::coins != _coins) writeBalance();
}

void StoreUI::writeBalance() {
  if (Text* t = availableCoins.get()) t->setText(std::to_string(Global::coins));
  _coins = Global::coins;
}

// Null when either index is out of range; callers test for it before they use prices or sprites.
const FooterItem* StoreUI::item() const {
  if (selectedHeaderItem < 0 || selectedHeaderItem >= static_cast<int>(itemtypes.size()))
    return nullptr;
  const auto& items = itemtypes[static_cast<size_t>(selectedHeaderItem)].items;
  if (selectedFooterItem < 0 || selectedFooterItem >= static_cast<int>(items.size()))
    return nullptr;
  return &items[static_cast<size_t>(selectedFooterItem)];
}

int StoreUI::stored(const std::string& k) const {
  return Global::storedInt(k);
}

// Consumables store a count and the other tabs the level itself: a count of 25 reads as level 2, a
// count of -3 as 0.
int StoreUI::level() const {
  int l = stored(key(selectedHeaderItem, selectedFooterItem));
  if (selectedHeaderItem == Consumables) l = std::max(l, 0) / 10;
  // A hand-edited or damaged level reads as the nearest real one: at or past the top it is
  // the top, below zero it is zero.
  return std::clamp(l, 0, maxLevel());
}

void StoreUI::OnHeaderButtonPressed(int index) {
  SoundController::ButtonClick();
  OnHeaderButton(index);
}

void StoreUI::OnFooterButtonPressed(int index) {
  SoundController::ButtonClick();
  OnFooterButton(index, true);
}

void StoreUI::OnHeaderButton(int index) {
  if (index < 0 || index >= static_cast<int>(itemtypes.size())) return;
  auto row = [this](int h) -> GameObject* {
    return h >= 0 && h < static_cast<int>(footers.size()) ? footers[static_cast<size_t>(h)].get()
                                                          : nullptr;
  };
  // Hiding comes before showing: when the open tab is pressed again both calls reach the same row,
  // and the other order would leave it hidden.
  setActive(row(selectedHeaderItem), false);
  selectedHeaderItem = index;
  setActive(row(index), true);
  writeBalance();
  // The consumables open on the torches, the others on their first item.
  OnFooterButton(index == Consumables ? 2 : 0, true);
}

// resetMinus tells a new selection from a refresh. A selection starts an empty journal, even for
// the same item, while a refresh after buying or undoing keeps it so that minus can go on.
void StoreUI::OnFooterButton(int index, bool resetMinus) {
  writeBalance();
  selectedFooterItem = index;
  const FooterItem* it = item();
  if (!it) return;
  if (Image* f = frameicon.get()) f->sprite = it->sprite;
  setActive(costButton.get(), true);
  if (resetMinus) {
    _upgradeCount = 0;
    journal_.clear();
  }
  setInteractable(upgradeMinusButton.get(), _upgradeCount > 0);
  setActive(count.get(), false);
  setActive(upgradeGroup.get(), true);
  setActive(costIcon.get(), true);
  setActive(costValue.get(), true);
  setActive(buyText.get(), false);
  if (Text* n = itemName.get())
    n->setKey("store.item" + std::to_string(selectedHeaderItem) + "_" + std::to_string(index));

  const int l = level();
  if (selectedHeaderItem == Consumables)
    log::info("Selected Header : {} Selected Footer : {}", selectedHeaderItem, index);
  // Level 3 lights bars 0, 1 and 2.
  for (size_t i = 0; i < filledBars.size(); ++i)
    setActive(filledBars[i].get(), static_cast<int>(i) < l);
  if (l >= maxLevel()) {
    setActive(costButton.get(), false);
    setInteractable(upgradePlusButton.get(), false);
    // The nested call draws the whole panel for item 1, hence the return after it. It cannot hand
    // over again, as only index 0 does, and it starts a fresh journal for the rocks.
    if (selectedHeaderItem == Weapons && index == 0) {
      // A fully upgraded arrow weapon hands over to the rocks.
      OnFooterButton(1, true);
      return;
    }
  } else {
    setInteractable(upgradePlusButton.get(), true);
    // Entry l is the price of going from level l to l + 1. A cost list that ends earlier shows 0,
    // and OnBuyPressed turns down a press at that level.
    const int price =
        static_cast<size_t>(l) < it->levelCost.size() ? it->levelCost[static_cast<size_t>(l)] : 0;
    if (Text* c = costValue.get()) c->setText(std::to_string(price));
  }
  showTitle(l);
  showSelection();
  // Selecting a weapon is enough to make it the current one; its level is stored alongside, so a
  // refresh after a purchase updates that too.
  if (selectedHeaderItem == Weapons) {
    if (PrefStore* s = Global::store()) {
      s->setInt(keys::currentWeapon, index);
      s->setInt(keys::currentWeaponLevel, l);
      s->save();
    }
    // Each weapon entry's first child marks the weapon the boat carries.
    if (GameObject* rowObject = footers.empty() ? nullptr : footers[Weapons].get()) {
      for (size_t i = 0; i < rowObject->transform().childCount(); ++i) {
        Transform* first = rowObject->transform().child(i)->child(0);
        if (Button* b = first ? first->gameObject().getComponent<Button>() : nullptr)
          b->interactable = static_cast<int>(i) == index;
      }
    }
  }
}

// The open tab and the open item stand out from their rows.
void StoreUI::showSelection() {
  for (size_t h = 0; h < headerButtons.size(); ++h)
    if (Image* img = headerButtons[h].get())
      img->color = static_cast<int>(h) == selectedHeaderItem ? selectedTint : unselectedTint;
  // No check for a negative header is needed: OnFooterButton gets here only after item() has
  // accepted the selection.
  GameObject* row = selectedHeaderItem < static_cast<int>(footers.size())
                        ? footers[static_cast<size_t>(selectedHeaderItem)].get()
                        : nullptr;
  if (!row) return;
  for (size_t i = 0; i < row->transform().childCount(); ++i)
    if (Image* img = row->transform().child(i)->gameObject().getComponent<Image>())
      img->color = static_cast<int>(i) == selectedFooterItem ? selectedTint : unselectedTint;
}

// Where Global has a table for the item, the title shows the effect at this level, such as damage
// or duration; otherwise it shows the level number.
void StoreUI::showTitle(int l) {
  Text* t = title.get();
  if (!t) return;
  t->gameObject().setActive(true);
  const std::string n = std::to_string(l);
  switch (selectedHeaderItem) {
    case Weapons:
      t->setKey(
          selectedFooterItem == 0 ? "store.arrowDamage" : "store.rockDamage",
          {std::to_string(Global::entry(
              Global::weapondamages[static_cast<size_t>(std::clamp(selectedFooterItem, 0, 2))],
              l))});
      break;
    case PowerUps:
      switch (selectedFooterItem) {
        case 0:
          t->setKey("store.duration", {std::to_string(Global::entry(Global::magnetPowers, l))});
          break;
        case 1:
          t->setKey("store.duration", {std::to_string(Global::entry(Global::shieldPowers, l))});
          break;
        case 2:
          t->setKey("store.health", {std::to_string(Global::entry(Global::healthPowers, l))});
          break;
        case 3:
          t->setKey("store.duration", {std::to_string(Global::entry(Global::multiplierPowers, l))});
          break;
        default:
          t->setKey("store.ammunition", {n});
          break;
      }
      break;
    case Boat:
      t->setKey("store.strength", {fmt::format("{}", Global::entry(Global::strengthLevels, l))});
      break;
    default:
      t->setKey("store.level", {n});
      break;
  }
}

// Pays for one step of the selected item. False means too few coins, with nothing changed.
bool StoreUI::buyStep(int price, int newValue) {
  if (Global::coins < price) return false;
  const std::string k = key(selectedHeaderItem, selectedFooterItem);
  // The old value has to be read before the new one is written, since undo restores exactly this.
  // Going from 20 to 30 for 100 coins records 20 and 100.
  journal_.push_back({k, stored(k), price});
  _upgradeCount = static_cast<int>(journal_.size());
  // The item first, then the balance, and both reach the file in one save: a kill in between
  // can neither lose the coins nor hand the level out unpaid.
  if (PrefStore* s = Global::store()) s->setInt(k, newValue);
  Global::coins -= price;
  Global::Save();
  return true;
}

// The HUD keeps its own consumable counts, so they have to follow both a purchase and an undo; the
// other tabs have none here.
void StoreUI::copyToHud(int itemIndex, int value) const {
  if (selectedHeaderItem != Consumables) return;
  if (itemIndex == 0) HudUI::spPowerCount = value;
  if (itemIndex == 1) HudUI::powerCount = value;
  if (itemIndex == 2) HudUI::torchCount = value;
}

void StoreUI::OnBuyPressed() {
  SoundController::ButtonClick();
  log::info("Header item: {}", selectedHeaderItem);
  const FooterItem* it = item();
  if (!it) return;
  // A price of -1 marks a level the cost list does not cover, which unlike 0 cannot be taken for a
  // free step.
  auto priceAt = [it](int l) {
    return static_cast<size_t>(l) < it->levelCost.size() ? it->levelCost[static_cast<size_t>(l)]
                                                         : -1;
  };
  const int l = level();
  if (l >= maxLevel() || priceAt(l) < 0) return;
  if (selectedHeaderItem == Consumables) {
    const int c = std::max(stored(key(selectedHeaderItem, selectedFooterItem)), 0);
    // Adds to the raw count, not to the level, so odd units survive: 7 becomes 17, at the price of
    // level 0.
    const int next = c + consumableStep(selectedFooterItem);
    if (!buyStep(priceAt(l), next)) {
      notEnoughCoins();
      return;
    }
    copyToHud(selectedFooterItem, next);
  } else {
    // A weapon press buys up to kWeaponStepsPerPress levels, each at its own price and with its
    // own journal entry. If the coins run out midway, the steps already paid for stay, and minus
    // takes them back one at a time.
    const int steps = selectedHeaderItem == Weapons ? kWeaponStepsPerPress : 1;
    for (int i = 0, at = l; i < steps && at < maxLevel(); ++i, ++at) {
      if (!buyStep(priceAt(at), at + 1)) {
        notEnoughCoins();
        break;
      }
      log::info("YO");
    }
  }
  writeBalance();
  OnFooterButton(selectedFooterItem, false);
}

// Takes back the latest purchase and refunds the price paid for it. After going from level 2 to 3
// to 4, one press returns to 3 and the next to 2; then the journal is empty and levels owned
// before stay.
void StoreUI::OnDegradePressed() {
  if (journal_.empty()) return;
  SoundController::ButtonClick();
  // Copied rather than referenced, because pop_back destroys the entry.
  const Purchase p = journal_.back();
  journal_.pop_back();
  _upgradeCount = static_cast<int>(journal_.size());
  if (PrefStore* s = Global::store()) s->setInt(p.key, p.oldValue);
  Global::coins += p.price;
  Global::Save();
  copyToHud(selectedFooterItem, p.oldValue);
  OnFooterButton(selectedFooterItem, false);
}

void StoreUI::notEnoughCoins() {
  if (PopUpUI* p = PopUpUI::ShowUI(world())) p->SetData({}, nullptr);
}

void StoreUI::OnBackPressed() {
  SoundController::ButtonClick();
  world().destroy(gameObject());
  // Taken out first: the action may open another store, which must not inherit it.
  auto closed = std::move(OnStoreClosed);
  OnStoreClosed = nullptr;
  if (closed) closed();
}

// Undoes the registration made in start, so the back list does not hold on to a closed store.
void StoreUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
