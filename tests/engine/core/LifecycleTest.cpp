/*
 * Checks the order and timing of component hooks, and how long objects, references and scenes
 * last. A small component appends its id and the hook's name to one shared list, which the tests
 * compare after building objects and running frames. Some changes act at once, such as activation,
 * while destroys and loadScene() wait for the end of a frame, so where a test places its
 * world.frame() call is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace tw {
namespace {

// Lives outside the fixture, so it is still there for hooks that run while a world is torn down.
// Entries carry over between tests unless cleared.
std::vector<std::string> calls;

class Recorder : public Behaviour<Recorder> {
 public:
  // Read when a hook runs, not when the component is added: hooks that ran before a test changes
  // the id are listed under "r".
  std::string id = "r";
  void awake() override { calls.push_back(id + ".awake"); }
  void onEnable() override { calls.push_back(id + ".enable"); }
  void start() override { calls.push_back(id + ".start"); }
  void update() override { calls.push_back(id + ".update"); }
  void fixedUpdate() override { calls.push_back(id + ".fixed"); }
  void lateUpdate() override { calls.push_back(id + ".late"); }
  void onDisable() override { calls.push_back(id + ".disable"); }
  void onDestroy() override { calls.push_back(id + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Catalog catalog;
  World world{catalog};
};

TEST_F(LifecycleTest, FrameRunsHooksInOrderAndStartOnlyOnce) {
  world.build([&] { world.createObject("a").addComponent<Recorder>().id = "a"; });
  // Equal to the frame length, so each of the two frames has one fixed step and the list below one
  // "a.fixed" per frame.
  world.time().fixedDeltaTime = 0.02f;
  world.frame(0.02f, 0.02f);
  world.frame(0.02f, 0.02f);
  // Start comes before the first fixed step, not merely before the first update.
  const std::vector<std::string> expected = {"a.awake", "a.enable", "a.start",
                                             "a.fixed", "a.update", "a.late",
                                             "a.fixed", "a.update", "a.late"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilFieldsAreSet) {
  // The builder sets the id after adding the component: awake must already see it.
  world.build([&] {
    auto& r = world.createObject("a").addComponent<Recorder>();
    r.id = "configured";
  });
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "configured.awake");
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* o = nullptr;
  world.build([&] {
    o = &world.createObject("a");
    o->setActive(false);
    o->addComponent<Recorder>();
  });
  world.frame(0.016f, 0.016f);
  EXPECT_TRUE(calls.empty());
  o->setActive(true);
  // Both hooks run inside setActive(), with no frame in between. Start is not in the list because
  // it waits for a frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.awake", "r.enable"}));
  o->setActive(false);
  o->setActive(true);
  EXPECT_EQ(calls.back(), "r.enable");
  // Switching off and on again repeats the enable hook but not awake.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.awake"), 1);
}

TEST_F(LifecycleTest, ChildFollowsParentActivity) {
  GameObject& parent = world.createObject("p");
  GameObject& child = world.createObject("c", &parent.transform());
  auto& r = child.addComponent<Recorder>();
  // No frame has run yet, but the disable hook is expected below: outside build() a component is
  // enabled as soon as it is added.
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The object's own switch stays on while a parent is off. That is why turning the parent on
  // again brings the child back without touching it.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(calls.back(), "r.disable");
  world.frame(0.016f, 0.016f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.update"), 0);
  parent.setActive(true);
  EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST_F(LifecycleTest, ObjectSpawnedDuringUpdateWaitsAFrame) {
  struct Spawner : Behaviour<Spawner> {
    // Limits the spawner to one object, so the counts below speak of a single recorder.
    bool done = false;
    void update() override {
      if (done) return;
      done = true;
      world().createObject("late").addComponent<Recorder>().id = "late";
    }
  };
  world.createObject("s").addComponent<Spawner>();
  world.frame(0.016f, 0.016f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.update"), 0);
  world.frame(0.016f, 0.016f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.update"), 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsReadAbsent) {
  GameObject& o = world.createObject("doomed");
  world.createObject("child", &o.transform()).addComponent<Recorder>().id = "child";
  Ref<GameObject> ref(&o);
  world.destroy(o);
  EXPECT_TRUE(ref);  // still there for the rest of the frame
  EXPECT_TRUE(o.isDestroying());
  // A lookup by name skips an object that waits for its destroy, although references to it still
  // hold.
  EXPECT_EQ(world.find("doomed"), nullptr);
  world.frame(0.016f, 0.016f);
  EXPECT_FALSE(ref);
  // The child was never destroyed by name; it goes with its parent.
  EXPECT_EQ(calls.back(), "child.destroy");
  EXPECT_EQ(world.objectCount(), 0u);

  // A recycled slot does not revive an old reference.
  GameObject& fresh = world.createObject("fresh");
  EXPECT_FALSE(ref);
  EXPECT_EQ(Ref<GameObject>(&fresh).get(), &fresh);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
  GameObject& o = world.createObject("timed");
  Ref<GameObject> ref(&o);
  world.destroy(o, 0.5f);
  world.time().timeScale = 0;
  // Six seconds of frames, far beyond the 0.5 s delay, none of which may count at time scale 0.
  for (int i = 0; i < 60; ++i) world.frame(0.1f, 0.1f);
  EXPECT_TRUE(ref) << "a paused game must not run out destroy timers";
  world.time().timeScale = 1;
  // 0.4 s of game time leaves the timer short of 0.5 s; the single frame after this reaches it.
  for (int i = 0; i < 4; ++i) world.frame(0.1f, 0.1f);
  EXPECT_TRUE(ref);
  world.frame(0.1f, 0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject& o = world.createObject("o");
  auto& r = o.addComponent<Recorder>();
  Ref<Recorder> ref(&r);
  world.destroy(r);
  // The lookup stops finding the component at once, before the frame that finishes the destroy.
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  world.frame(0.016f, 0.016f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.find("o"), &o);
}

TEST_F(LifecycleTest, CloneCopiesFieldsAndHierarchyWithFreshLifecycle) {
  GameObject& proto = world.createObject("proto");
  proto.setTag("Coin");
  proto.transform().setPosition({1, 2, 3});
  proto.addComponent<Recorder>().id = "copy";
  world.createObject("part", &proto.transform());
  // Drops the prototype's own hooks, so the list compared below holds the copy's alone.
  calls.clear();
  // glm::quat takes w first, so this is no rotation. The given position replaces the prototype's
  // (1, 2, 3).
  GameObject& copy = world.instantiate(proto, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.tag(), "Coin");
  EXPECT_EQ(copy.transform().position(), glm::vec3(5, 0, 0));
  EXPECT_NE(copy.transform().find("part"), nullptr);
  // The hooks already show the id "copy", so fields are copied before awake runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"copy.awake", "copy.enable"}));
  EXPECT_NE(copy.getComponent<Recorder>()->handle(), proto.getComponent<Recorder>()->handle());
}

TEST_F(LifecycleTest, ScenesReplaceObjectsButKeepSurvivors) {
  catalog.addScene("One", [](World& w) { w.createObject("one"); });
  catalog.addScene("Two", [](World& w) { w.createObject("two"); });
  ASSERT_TRUE(world.loadSceneNow("One"));
  GameObject& keeper = world.createObject("keeper");
  // Without this the keeper would go with scene "One" when "Two" replaces it.
  world.dontDestroyOnLoad(keeper);
  world.loadScene("Two");
  EXPECT_NE(world.find("one"), nullptr) << "a load waits for the end of the frame";
  world.frame(0.016f, 0.016f);
  EXPECT_EQ(world.find("one"), nullptr);
  EXPECT_NE(world.find("two"), nullptr);
  EXPECT_EQ(world.find("keeper"), &keeper);
  EXPECT_EQ(world.activeScene(), "Two");
  // An unknown scene fails before anything is replaced: the active scene stays as it was.
  EXPECT_FALSE(world.loadSceneNow("Missing"));
  EXPECT_EQ(world.activeScene(), "Two");
}

TEST_F(LifecycleTest, TemplatesByPath) {
  catalog.addTemplate("Prefabs/Thing", [](World& w) -> GameObject& {
    GameObject& o = w.createObject("Thing");
    o.addComponent<Recorder>().id = "thing";
    return o;
  });
  GameObject& parent = world.createObject("canvas");
  GameObject* made = world.instantiate("Prefabs/Thing", &parent.transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &parent.transform());
  // The template sets the id after adding the component, yet awake sees it: instantiate() holds
  // awake back until the template has returned, as build() does.
  EXPECT_EQ(calls.front(), "thing.awake");
  EXPECT_EQ(world.instantiate("Prefabs/Nothing"), nullptr);
}

}  // namespace
}  // namespace tw
