#pragma once
// A world with a UI system and one canvas at the reference size (one canvas unit = one pixel),
// and helpers that speak in canvas units so cases read like a layout sheet.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace tw::test {

class UiTestWorld : public ::testing::Test {
 protected:
  UiTestWorld() {
    resetAllStatics();
    ui = &world.addSystem(std::make_unique<UiSystem>());
    world.build([&] { canvas = &UiFactory::canvas(world, "Canvas"); });
    setWindow({1080, 1920});
  }
  ~UiTestWorld() override { resetAllStatics(); }

  void setWindow(glm::vec2 size) {
    ui->setScreenSize(size);
    canvas->setWindowSize(size);
  }
  // A box placed by centre and size in canvas units.
  static RectTransform& place(Component& c, glm::vec2 center, glm::vec2 size) {
    auto* r = c.getComponent<RectTransform>();
    r->set({0, 0}, {0, 0}, {0.5f, 0.5f}, center, size);
    return *r;
  }
  Button& button(const char* name, glm::vec2 center, glm::vec2 size, int* clicks,
                 Transform* parent = nullptr) {
    Button* b = nullptr;
    world.build([&] {
      b = &UiFactory::button(world, name, parent ? *parent : canvas->transform());
      place(*b, center, size);
      if (clicks) b->addClickHandler([clicks](Button&) { ++*clicks; });
    });
    return *b;
  }
  Image& image(const char* name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
    Image* i = nullptr;
    world.build([&] {
      i = &UiFactory::image(world, name, parent ? *parent : canvas->transform());
      place(*i, center, size);
    });
    return *i;
  }
  // Canvas units to the input's pixels (bottom-left origin).
  glm::vec2 screen(glm::vec2 canvasPoint) const { return canvas->canvasToScreen(canvasPoint); }
  void press(glm::vec2 p) { ui->pointerPressed(world, screen(p)); }
  void move(glm::vec2 p) { ui->pointerMoved(world, screen(p)); }
  void release(glm::vec2 p) { ui->pointerReleased(world, screen(p)); }
  void tap(glm::vec2 p) {
    press(p);
    release(p);
  }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.frame(dt, dt);
  }

  Catalog catalog;
  World world{catalog};
  UiSystem* ui = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace tw::test
