// Code that misuses a handle or an object's state stops at once with a log line naming the
// rule, in every build: these run in the optimised pass too, where a plain assert is gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace tw {
namespace {

class Plain : public Behaviour<Plain> {};

// Destroys its target when it is destroyed itself: with both going in one frame, the target
// may already be gone by then.
class DestroysOnDestroy : public Behaviour<DestroysOnDestroy> {
 public:
  GameObject* target = nullptr;
  void onDestroy() override { world().destroy(*target); }
};

// Adds a system of its own from inside its first hook.
class AddsASystem : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Input; }
  void beginFrame(World& w) override { w.addSystem(std::make_unique<AddsASystem>()); }
};

class MisuseTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  Catalog catalog;
  World world{catalog};
};

TEST_F(MisuseTest, MisuseAbortsWithTheRuleItBroke) {
  const struct {
    const char* misuse;
    std::function<void(World&)> act;
    const char* rule;
  } cases[] = {
      {"a Ref read after its object is destroyed",
       [](World& w) {
         GameObject& o = w.createObject("gone");
         Ref<GameObject> ref(o);
         w.destroy(o);
         w.frame(0.02f, 0.02f);
         (void)ref->name();
       },
       "dereferencing an absent Ref"},
      {"a component asked for its world before it is attached",
       [](World&) {
         Plain loose;
         (void)loose.world();
       },
       "a component's world before it is attached"},
      {"an object destroyed again after its destruction ran",
       [](World& w) {
         GameObject& first = w.createObject("first");
         GameObject& second = w.createObject("second");
         w.build([&] { second.addComponent<DestroysOnDestroy>().target = &first; });
         w.destroy(first);
         w.destroy(second);
         w.frame(0.02f, 0.02f);
       },
       "destroying an object that is already destroyed"},
      {"a system added while the systems' hooks run",
       [](World& w) {
         w.addSystem(std::make_unique<AddsASystem>());
         w.frame(0.02f, 0.02f);
       },
       "adding a system from inside a system's hook"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.misuse);
    EXPECT_DEATH(c.act(world), std::string("assertion failed: ") + c.rule);
  }
}

// Asking for a destroy that is already waiting is the game's everyday case, not misuse.
TEST_F(MisuseTest, DestroyingTwiceInOneFrameIsHarmless) {
  GameObject& o = world.createObject("twice");
  Ref<GameObject> ref(o);
  world.destroy(o);
  world.destroy(o);
  world.frame(0.02f, 0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace tw
