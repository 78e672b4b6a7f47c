#pragma once
// A session with the game's real screen templates: the store in memory, the session object,
// input and the UI system wired as in the game, and a scene with one canvas. Buttons are
// pressed by name through the same pointer path a finger takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/UiTemplates.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/ScreenUI.h"
#include "game/session/Global.h"

namespace tw::test {

class ScreenWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  ScreenWorld() {
    resetAllStatics();
    content::registerMenuTemplates(catalog);
    content::registerRunTemplates(catalog);
    content::registerEndTemplates(catalog);
    for (const char* scene : {"Menu", "Other"})
      catalog.addScene(scene, [](World& w) { content::addSceneCanvas(w); });
    world.setService<PrefStore>(store.get());
    input = &world.addSystem(std::make_unique<Input>());
    input->setScreenSize({1080, 1920});
    ui = &world.addSystem(std::make_unique<UiSystem>());
    UiInputBridge::connect(world);
    world.build([&] { global = &world.createObject("Global").addComponent<Global>(); });
    world.loadSceneNow("Menu");
  }
  ~ScreenWorld() override { resetAllStatics(); }

  void frames(int n = 1, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.frame(dt, dt);
  }
  // Advances until `s` more seconds of unscaled time have passed.
  void seconds(double s) {
    const double end = world.time().unscaledTime + s - 1e-9;
    while (world.time().unscaledTime < end) frames();
  }
  bool press(const std::string& name) {
    const bool clicked = ui->clickButton(world, name);
    frames();
    return clicked;
  }
  void pressBack() {
    InputEvent e;
    e.type = InputEvent::Type::Back;
    input->push(e);
    frames();
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const ScreenBase* s : screens::onShow(world)) out.emplace_back(s->screenName());
    return out;
  }
  std::vector<std::string> buttons() const { return ui->clickableButtons(world); }
  // The text of the first visible text element of that object name, or "" if none shows.
  std::string textOf(const std::string& name) const {
    for (const auto& t : ui->visibleTexts(world))
      if (t.name == name) return t.text;
    return {};
  }

  std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>(PrefStore::inMemory());
  Catalog catalog;
  World world{catalog};
  Input* input = nullptr;
  UiSystem* ui = nullptr;
  Global* global = nullptr;
};

}  // namespace tw::test
