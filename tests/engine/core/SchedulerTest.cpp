/*
 * Checks when delayed calls, coroutines and messages by name reach a component. The component logs
 * a name, mostly with the frame number, and the fixture advances the world in 0.1 s frames and
 * looks the number up. The count is 0 before the first frame, so a 0.5 s delay requested at the
 * start is due in frame 5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace tw {
namespace {

class Timed : public Behaviour<Timed> {
 public:
  std::vector<std::pair<std::string, int64_t>> log;  // name, frame

  void Ping() { log.emplace_back("Ping", world().time().frameCount); }
  // Logs 0 in place of a frame number and cuts the amount to a whole number, so 7.9 is logged as
  // "Damage7".
  void Damage(float amount) { log.emplace_back("Damage" + std::to_string(int(amount)), 0); }

  // Maps the names used by invoke() and sendMessage() to methods. The two may differ: Damage
  // answers to "ApplyDamage". The table is static, so all instances share it and the returned
  // pointer stays valid.
  const HandlerTable* handlers() const override {
    static const HandlerTable table =
        HandlerTable::of<Timed>({{"Ping", &Timed::Ping}, {"ApplyDamage", &Timed::Damage}});
    return &table;
  }

  Task gameWait(float s) {
    co_await wait(s);
    log.emplace_back("game", world().time().frameCount);
  }
  Task realWait(float s) {
    co_await waitRealtime(s);
    log.emplace_back("real", world().time().frameCount);
  }
  Task child() {
    co_await nextFrame();
    log.emplace_back("child", world().time().frameCount);
  }
  Task parent() {
    log.emplace_back("parent-start", world().time().frameCount);
    // Starts the child and resumes only after its last line has run.
    co_await child();
    log.emplace_back("parent-end", world().time().frameCount);
  }
  Task endOfFrameWait() {
    co_await endOfFrame();
    log.emplace_back("eof", world().time().frameCount);
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  Catalog catalog;
  World world{catalog};
  // Initialised from the world, so it must stay declared after it. The reference is dead once a
  // test has destroyed the object and run a frame.
  Timed& t = world.createObject("t").addComponent<Timed>();
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.frame(dt, dt);
  }
  int64_t frameOf(const std::string& name) {
    for (auto& [n, f] : t.log)
      if (n == name) return f;
    // No real frame has this number, so -1 stands for "not logged".
    return -1;
  }
};

TEST_F(SchedulerTest, InvokeFiresOnTheFrameItIsDueNotBefore) {
  t.invoke("Ping", 0.5f);
  EXPECT_TRUE(t.isInvoking("Ping"));
  frames(4);
  EXPECT_TRUE(t.log.empty());
  frames(1);
  EXPECT_EQ(frameOf("Ping"), 5);
  EXPECT_FALSE(t.isInvoking("Ping"));
}

TEST_F(SchedulerTest, InvokeRepeatingAndCancelByName) {
  t.invokeRepeating("Ping", 0.1f, 0.2f);
  frames(5);  // fires at 0.1, 0.3, 0.5
  EXPECT_EQ(t.log.size(), 3u);
  t.cancelInvoke("Ping");
  frames(5);
  EXPECT_EQ(t.log.size(), 3u);
  EXPECT_FALSE(t.isInvoking());
}

TEST_F(SchedulerTest, InvokeStopsWithItsObjectButNotWithDeactivation) {
  t.invoke("Ping", 0.2f);
  t.gameObject().setActive(false);
  frames(3);
  EXPECT_EQ(t.log.size(), 1u) << "delayed calls go on while the object is inactive";
  t.gameObject().setActive(true);
  t.invoke("Ping", 0.2f);
  world.destroy(t.gameObject());
  frames(5);
  // Only the scheduler is read here: t went with its object, and the call still waiting for it was
  // dropped.
  EXPECT_EQ(world.scheduler().invokeCount(), 0u);
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesGameWaitsNotRealtimeWaits) {
  t.startCoroutine(t.gameWait(0.3f));
  t.startCoroutine(t.realWait(0.3f));
  world.time().timeScale = 0;
  frames(10);
  EXPECT_EQ(frameOf("game"), -1);
  EXPECT_EQ(frameOf("real"), 3);
  world.time().timeScale = 1;
  frames(3);
  // The ten frozen frames added nothing to the game wait, so its 0.3 s fill frames 11 to 13.
  EXPECT_EQ(frameOf("game"), 13);
}

TEST_F(SchedulerTest, NestedSequenceRunsToItsEndBeforeTheParentGoesOn) {
  t.startCoroutine(t.parent());
  EXPECT_EQ(frameOf("parent-start"), 0) << "a sequence runs at once up to its first wait";
  frames(1);
  EXPECT_EQ(frameOf("child"), 1);
  // The parent goes on in the frame in which the child ends, not one later.
  EXPECT_EQ(frameOf("parent-end"), 1);
}

TEST_F(SchedulerTest, EndOfFrameWaitResumesAtTheNextEndOfFrame) {
  struct Starter : Behaviour<Starter> {
    Timed* target = nullptr;
    void update() override {
      if (world().time().frameCount == 2) target->startCoroutine(target->endOfFrameWait());
    }
  };
  world.createObject("s").addComponent<Starter>().target = &t;
  // Moves past frame 1, so that this wait and the one started inside frame 2 aim at the same end
  // of frame.
  frames(1);
  t.startCoroutine(t.endOfFrameWait());  // between frames: the end of frame 2
  frames(2);
  ASSERT_EQ(t.log.size(), 2u);
  EXPECT_EQ(t.log[0].second, 2);
  EXPECT_EQ(t.log[1].second, 2) << "started during frame 2's update, resumed at its end";
}

TEST_F(SchedulerTest, DeactivationAndDestroyStopSequences) {
  t.startCoroutine(t.gameWait(0.2f));
  t.gameObject().setActive(false);
  // Switching the object on again does not bring the sequence back: it was dropped when the object
  // went inactive.
  t.gameObject().setActive(true);
  frames(5);
  EXPECT_EQ(frameOf("game"), -1);
  t.startCoroutine(t.gameWait(0.2f));
  world.destroy(t.gameObject());
  frames(5);
  EXPECT_EQ(world.scheduler().sequenceCount(), 0u);
}

TEST_F(SchedulerTest, SequenceCannotStartOnAnInactiveObject) {
  t.gameObject().setActive(false);
  // An id of 0 means that no sequence was started.
  EXPECT_EQ(t.startCoroutine(t.gameWait(0.1f)), 0u);
}

TEST_F(SchedulerTest, SendMessageReachesHandlersAndIgnoresUnknownNames) {
  // An int and a float both reach the handler's float parameter.
  t.gameObject().sendMessage("ApplyDamage", 25);
  t.gameObject().sendMessage("ApplyDamage", 7.9f);
  t.gameObject().sendMessage("NoSuchHandler");
  ASSERT_EQ(t.log.size(), 2u);
  EXPECT_EQ(t.log[0].first, "Damage25");
  EXPECT_EQ(t.log[1].first, "Damage7");
}

}  // namespace
}  // namespace tw
