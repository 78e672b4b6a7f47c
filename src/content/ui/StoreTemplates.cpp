// Designer's sheet for the store: the catalogue with its prices, and the screen's layout.
//
// Prices: a new player starts with 2500 coins and a run brings in a few hundred, so the first
// level of everything is in reach at once or after a run or two, the second after a handful,
// and the top levels are goals for many runs. The consumables are cheap: they are spent.
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/store/StoreUI.h"

namespace tw::content {
namespace {

using namespace ui;

// Must agree with the sheet below, where every item lists four level prices, one for each bar.
constexpr int kBars = 4;

// One store item. The length of levelCost is its number of levels, and entry 0 is the price of the
// first one.
struct ItemSheet {
  const char* iconName;
  std::vector<int> levelCost;
};

// Header by header, item by item, in the order of the stored keys "store_<header>_<item>".
const std::vector<std::vector<ItemSheet>>& sheet() {
  // A function-local static is built on the first call and then kept, so the references that
  // buildRows takes into it stay good. The order is part of the saved data: moving an item or a
  // header would tie a player's stored levels to another item, so new items belong at the end of
  // their header.
  static const std::vector<std::vector<ItemSheet>> s = {
      {{"Arrow", {500, 1000, 2000, 4000}}, {"Ballista", {800, 1600, 3200, 6400}}},
      {{"Magnet", {400, 900, 1800, 3600}},
       {"Shield", {400, 900, 1800, 3600}},
       {"FirstAid", {300, 700, 1500, 3000}},
       {"Multiplier", {500, 1000, 2000, 4000}},
       {"Ammo", {300, 600, 1200, 2400}}},
      {{"Heart", {1000, 2000, 4000, 8000}}},
      {{"Dolphin", {200, 400, 800, 1600}},
       {"Thunder", {250, 500, 1000, 2000}},
       {"Torch", {100, 200, 400, 800}}},
  };
  return s;
}

// The offsets below are measured from the centre of this card, with y upwards: its top edge is at
// 750 and its bottom edge at -750.
constexpr glm::vec2 kCardSize{1000, 1500};
constexpr float kHeaderY = 520;
constexpr glm::vec2 kHeaderSize{230, 110};
constexpr float kHeaderPadding = 24;
constexpr float kRowY = 370;
constexpr float kItemDiameter = 150;
constexpr float kItemStep = 180;
constexpr glm::vec2 kFrameAt{0, 130};
constexpr float kBarsY = -230;
constexpr glm::vec2 kBarSize{120, 50};

// Makes one tab per header of the sheet and appends its image to headerButtons, so that the place
// in that list equals h, the number the click handler passes on.
void buildHeaders(World& world, StoreUI& store, Transform& card) {
  for (int h = 0; h < static_cast<int>(sheet().size()); ++h) {
    Button& b = button(world, StoreUI::headerButtonName(h), card,
                       "store.header" + std::to_string(h), colors::secondary);
    GameObject& label = b.transform().find("Text")->gameObject();
    Text* text = label.getComponent<Text>();
    text->fontSize = sizes::small;
    // Longer names ("Provisiones") shrink inside the tab instead of running into its edges.
    text->bestFit = true;
    text->minSize = sizes::small / 2;
    // Under stretched anchors a negative width is an inset: the label ends up 24 narrower than its
    // tab, 12 on each side, and bestFit has that width to shrink into.
    label.getComponent<RectTransform>()->sizeDelta = {-kHeaderPadding, 0};
    // The 1.5 centres four tabs: with a step of 240 they stand at -360, -120, 120 and 360, and the
    // outer edges at 475 stay inside the card's 500. A fifth header would land at 600, off the
    // card, so the number and the tab width must change with the sheet.
    const float x = (static_cast<float>(h) - 1.5f) * (kHeaderSize.x + 10);
    place(b.gameObject(), anchors::centre, {x, kHeaderY}, kHeaderSize);
    store.headerButtons.emplace_back(b.getComponent<Image>());
    const Ref<StoreUI> self(&store);
    // The index h is captured by value because the handler runs long after the loop has ended.
    b.addClickHandler([self, h](Button&) {
      if (StoreUI* s = self.get()) s->OnHeaderButtonPressed(h);
    });
  }
}

// Builds one row of item buttons per header, all at the same place. For each h it appends to both
// itemtypes and footers, so the two lists and headerButtons must keep the same order.
void buildRows(World& world, StoreUI& store, Transform& card) {
  const Ref<StoreUI> self(&store);
  for (int h = 0; h < static_cast<int>(sheet().size()); ++h) {
    GameObject& row = group(world, "Row" + std::to_string(h), card);
    place(row, anchors::centre, {0, kRowY}, {900, kItemDiameter});
    HeaderItem header;
    const auto& items = sheet()[static_cast<size_t>(h)];
    // Centres a row of any length. Five items start at -(5 - 1) / 2 * 180 = -360 and end at 360,
    // two stand at -90 and 90, and a single one at 0.
    const float first = -(static_cast<float>(items.size()) - 1) / 2 * kItemStep;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const ItemSheet& it = items[static_cast<size_t>(i)];
      Button& b = iconButton(world, StoreUI::itemButtonName(h, i), row.transform(), kItemDiameter,
                             colors::sail);
      place(b.gameObject(), anchors::centre, {first + static_cast<float>(i) * kItemStep, 0},
            {kItemDiameter, kItemDiameter});
      // The mark must be created before the picture below, or it would no longer be the first
      // child. Other rows have no mark, so there the first child is the picture.
      if (h == StoreUI::Weapons) {
        // The entry's first child: the mark of the weapon the boat carries.
        Button& mark =
            iconButton(world, "Equipped" + std::to_string(i), b.transform(), 56, colors::kelp);
        place(mark.gameObject(), anchors::topRight, {-8, -8}, {56, 56});
        Image& check = icon(world, "Check", mark.transform(), "Check", {40, 40});
        place(check.gameObject(), anchors::centre, {0, 0}, {40, 40});
        // The mark lies over a corner of the item button and takes the taps that land there, so it
        // passes on the same index as the button beneath it.
        mark.addClickHandler([self, i](Button&) {
          if (StoreUI* s = self.get()) s->OnFooterButtonPressed(i);
        });
      }
      Image& picture = icon(world, "Icon", b.transform(), it.iconName, {100, 100});
      place(picture.gameObject(), anchors::centre, {0, 0}, {100, 100});
      b.addClickHandler([self, i](Button&) {
        // The row number is not passed along: i counts within one row, so StoreUI has to know by
        // itself which header is open.
        if (StoreUI* s = self.get()) s->OnFooterButtonPressed(i);
      });
      header.items.push_back({iconSprite(it.iconName), it.levelCost});
    }
    store.itemtypes.push_back(std::move(header));
    store.footers.emplace_back(&row);
    // All rows share one spot, so each starts switched off; showing one means switching on its
    // entry in footers.
    row.setActive(false);
  }
}

// Builds the lower half of the card, where the chosen item is shown, and hands StoreUI a reference
// to each part it has to fill or hide.
void buildUpgrade(World& world, StoreUI& store, Transform& panel) {
  const Ref<StoreUI> self(&store);
  Image& frame = card(world, "Frame", panel, anchors::centre, kFrameAt, {250, 250}, colors::foam);
  Image& picture = icon(world, "FrameIcon", frame.transform(), "Arrow", {180, 180});
  place(picture.gameObject(), anchors::centre, {0, 0}, {180, 180});
  store.frameicon = &picture;
  Text& name = value(world, "ItemName", panel, sizes::heading);
  place(name.gameObject(), anchors::centre, {0, -50}, {900, 90});
  store.itemName = &name;
  Text& title = value(world, "ItemTitle", panel, sizes::body, colors::lagoon);
  place(title.gameObject(), anchors::centre, {0, -140}, {900, 70});
  store.title = &title;
  Text& count = value(world, "Count", panel, sizes::small);
  place(count.gameObject(), anchors::centre, {0, -140}, {200, 60});
  store.count = &count;

  // The local variable hides the function of the same name, so the call needs its ui:: in front.
  GameObject& group = ui::group(world, "UpgradeGroup", panel);
  place(group, anchors::centre, {0, kBarsY}, {900, 120});
  store.upgradeGroup = &group;
  for (int i = 0; i < kBars; ++i) {
    // The bars step by 136 and stand at -204, -68, 68 and 204. Their outer edges at 264 leave room
    // for the minus and plus buttons, whose inner edges are at 325.
    const float x = (static_cast<float>(i) - 1.5f) * (kBarSize.x + 16);
    Image& slot = UiFactory::image(world, "BarSlot" + std::to_string(i), group.transform(),
                                   colors::deepWater);
    place(slot.gameObject(), anchors::centre, {x, 0}, kBarSize);
    slot.raycastTarget = false;
    Image& fill = UiFactory::image(world, "Bar", slot.transform(), colors::gold);
    fill.getComponent<RectTransform>()->stretch(5, 5, 5, 5);
    fill.raycastTarget = false;
    // The list holds the gold fills and not the slots, from left to right. Hiding entry i leaves
    // its dark slot showing as an empty bar.
    store.filledBars.emplace_back(&fill);
  }
  struct Step {
    const char* name;
    const char* key;
    float x;
    Ref<Button> StoreUI::*slot;
    void (StoreUI::*handler)();
  };
  // Plus and the buy button further down call the same OnBuyPressed, so a change to that handler
  // changes both.
  const Step steps[] = {
      {"UpgradeMinus", "store.minus", -380, &StoreUI::upgradeMinusButton,
       &StoreUI::OnDegradePressed},
      {"UpgradePlus", "store.plus", 380, &StoreUI::upgradePlusButton, &StoreUI::OnBuyPressed},
  };
  for (const Step& s : steps) {
    Button& b = button(world, s.name, group.transform(), s.key, colors::secondary);
    place(b.gameObject(), anchors::centre, {s.x, 0}, {110, 110});
    b.transform().find("Text")->gameObject().getComponent<Text>()->fontSize = sizes::heading;
    onClick(b, self, s.handler);
    store.*s.slot = &b;
  }

  Button& buy = button(world, "StoreBuy", panel, "store.buy", colors::primary);
  place(buy.gameObject(), anchors::centre, {0, -390}, {440, 140});
  onClick(buy, self, &StoreUI::OnBuyPressed);
  // This is the button's object. The coin and the price are made as its children, so hiding it
  // hides them as well.
  store.costButton = &buy.gameObject();
  store.buyText = buy.transform().find("Text")->gameObject().getComponent<Text>();
  Image& coin = icon(world, "CostIcon", buy.transform(), "Coin", {80, 80});
  place(coin.gameObject(), anchors::centre, {-110, 0}, {80, 80});
  store.costIcon = &coin.gameObject();
  Text& price = value(world, "CostValue", buy.transform(), sizes::heading, colors::sail);
  place(price.gameObject(), anchors::centre, {50, 0}, {260, 100});
  store.costValue = &price;
}

// Creates the component first, since the three helpers write into its fields, and the card next,
// since they hang their parts on it.
GameObject& buildStore(World& world) {
  GameObject& root = screenRoot(world, "Store");
  auto& store = root.addComponent<StoreUI>();
  store.selectedTint = colors::primary;
  store.unselectedTint = colors::secondary;
  const Ref<StoreUI> self(&store);
  blocker(world, root.transform());
  Image& panel = card(world, "Panel", root.transform(), anchors::centre, {0, 0}, kCardSize);
  Transform& c = panel.transform();
  Text& heading = label(world, "Title", c, "store.title", sizes::title);
  place(heading.gameObject(), anchors::top, {-120, -80}, {600, 110});
  Text& balance =
      coinBalance(world, "Balance", c, anchors::topRight, {-190, -80}, {300, 100}, sizes::heading);
  // Renames the object that carries the balance text; code or tests that look it up by name must
  // use this one.
  balance.gameObject().setName("AvailableCoins");
  store.availableCoins = &balance;
  buildHeaders(world, store, c);
  buildRows(world, store, c);
  buildUpgrade(world, store, c);
  Button& back = button(world, "StoreBack", c, "menu.close", colors::secondary);
  place(back.gameObject(), anchors::bottom, {0, 110}, {400, 130});
  onClick(back, self, &StoreUI::OnBackPressed);
  return root;
}

}  // namespace

// Registers the builder under the name StoreUI itself carries, so the sheet has no second copy of
// that name to keep in step.
void registerStoreTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(StoreUI::kTemplate), buildStore);
}

}  // namespace tw::content
