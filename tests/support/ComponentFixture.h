#pragma once
// A world holding one object with one component under test, stepped at a fixed frame time.
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace tw {

template <class C>
class ComponentFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  Catalog catalog;
  World world{catalog, 7};
  GameObject* object = nullptr;
  C* subject = nullptr;

  void SetUp() override {
    world.build([&] {
      object = &world.createObject("Subject");
      subject = &object->addComponent<C>();
      configure(*subject);
    });
  }
  // Template values, set before the component awakes.
  virtual void configure(C&) {}
  void frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.frame(dt, dt);
  }
};

}  // namespace tw
