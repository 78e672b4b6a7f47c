/*
 * Checks which enter, stay and exit messages trigger contacts produce, in what order, and when
 * they are sent. Objects built by the fixture's helpers write their messages to a shared log,
 * which take() hands over and empties, so what each check sees depends on the take() before it.
 * phases() folds runs of the same message between two objects, leaving the sequence of a contact
 * rather than its length. Whether a step() stands between a change and its take() matters: without
 * one, the message must come from the change itself.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace tw::test {
namespace {

using Lines = std::vector<std::string>;

class TriggerEvents : public PhysicsTest {
 protected:
  // The boat stopped on the water: a kinematic body with a trigger volume.
  GameObject& parkedBoat(glm::vec3 size = glm::vec3(1)) {
    GameObject& boat = trigger("Boat", {0, 0, 0}, size);
    body(boat, true);
    return boat;
  }
  // One step so every contact has begun, and a clean log after it.
  void settle() {
    step();
    take();
  }
};

TEST_F(TriggerEvents, BoatPassingARockHearsEnterStaysExitAndSoDoesTheRock) {
  GameObject& boat = trigger("Boat", {0, 0, 0}, {2, 1, 4});
  body(boat, true);
  mover(boat, {0, 0, 10});
  box("Rock", {0, 0, 5});
  // The boat reaches 2 ahead of its centre and the rock half a unit around z = 5, so they overlap
  // while the boat is between 2.5 and 7.5. Sixty steps carry it 60 * 0.02 * 10 = 12 units, well
  // clear of the rock.
  step(60);
  const Lines lines = take();
  EXPECT_EQ(phases(lines, "Boat", "Rock"), (Lines{"enter", "stay", "exit"}));
  EXPECT_EQ(phases(lines, "Rock", "Boat"), (Lines{"enter", "stay", "exit"}));
  EXPECT_EQ(count(lines, "Boat stay Rock"), count(lines, "Rock stay Boat"));
  // An exit must also drop the stored pair, not just send the message.
  EXPECT_EQ(physics.touchingCount(), 0u);
}

TEST_F(TriggerEvents, NoBodyNoEventsAndPartsOfOneBodyNeverPair) {
  trigger("A", {0, 0, 0});
  // A and B overlap, but neither has a body, so they stay silent. The ship does have one, yet its
  // two colliders share it and do not pair with each other.
  trigger("B", {0, 0, 0.5f});
  GameObject& ship = trigger("Ship", {10, 0, 0});
  body(ship, true);
  auto& second = ship.addComponent<BoxCollider>();
  second.isTrigger = true;
  step(3);
  EXPECT_TRUE(take().empty());
}

TEST_F(TriggerEvents, DisablingAColliderMidContactSendsTheExitAtOnce) {
  parkedBoat();
  GameObject& rock = box("Rock", {0, 0, 0.5f});
  settle();
  rock.getComponent<BoxCollider>()->setEnabled(false);
  // No step runs between the disabling and this check, so both exits are sent from inside
  // setEnabled. Both objects are still active, so both hear it.
  EXPECT_EQ(take(), (Lines{"Boat exit Rock", "Rock exit Boat"}));
  step(3);
  EXPECT_TRUE(take().empty());
  rock.getComponent<BoxCollider>()->setEnabled(true);
  step();
  // Contact state was dropped with the exit, so enabling the collider while it still overlaps
  // starts a new contact with its own enter.
  EXPECT_EQ(phases(take(), "Boat", "Rock"), (Lines{"enter", "stay"}));
}

TEST_F(TriggerEvents, AnObjectDestroyedInsideATriggerGivesTheSurvivorOneExitAndThenNothing) {
  parkedBoat();
  GameObject& coin = trigger("Coin", {0, 0, 0.5f});
  settle();
  world.destroy(coin);
  step();
  const Lines lines = take();
  EXPECT_EQ(lines, (Lines{"Boat exit Coin"})) << "no stay once the destroy is asked";
  step(3);
  EXPECT_TRUE(take().empty());
  // The coin's collider must be unregistered as well, leaving the boat's alone.
  EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(TriggerEvents, DeactivatedObjectLeavesQuietlyAndComesBackWithAnEnter) {
  parkedBoat();
  GameObject& rock = box("Rock", {0, 0, 0.5f});
  settle();
  rock.setActive(false);
  // Unlike disabling just the collider, deactivating the object keeps it from hearing its own
  // exit: only the boat is told, and again without waiting for a step.
  EXPECT_EQ(take(), (Lines{"Boat exit Rock"}));
  rock.setActive(true);
  step();
  EXPECT_EQ(phases(take(), "Boat", "Rock"), (Lines{"enter", "stay"}));
}

TEST_F(TriggerEvents, ASceneLoadEndsTheScenesContactsAndLeavesTheSurvivorsTouching) {
  catalog.addScene("Next", [](World&) {});
  world.dontDestroyOnLoad(parkedBoat());
  world.dontDestroyOnLoad(trigger("Buoy", {0, 0, 0.5f}));
  trigger("Rock", {0, 0, -0.5f});
  settle();
  world.loadSceneNow("Next");
  // Taken before any step, so the load itself sends the exit for the rock that goes away with the
  // old scene.
  EXPECT_EQ(take(), (Lines{"Boat exit Rock"}));
  step();
  // A stay with no enter before it shows that the pair of survivors was carried across the load,
  // not ended and found again.
  EXPECT_EQ(phases(take(), "Boat", "Buoy"), (Lines{"stay"}));
}

// Takes itself out of the world as soon as it is touched, as a collected pickup does.
class Pickup : public Behaviour<Pickup> {
 public:
  bool destroy = false;
  // Either branch ends the contact from within its own enter message, so the sender must cope with
  // the pair vanishing while it is still telling both sides.
  void onTriggerEnter(Collider&) override {
    if (destroy)
      world().destroy(gameObject());
    else
      getComponent<BoxCollider>()->setEnabled(false);
  }
};

TEST_F(TriggerEvents, APickupTakenInItsEnterHandlerGetsNoStayAndOneExit) {
  mover(parkedBoat(), {0, 0, 20});
  box("Coin", {0, 0, 3}, glm::vec3(1), true).addComponent<Pickup>();
  box("Gem", {0, 0, 6}, glm::vec3(1), true).addComponent<Pickup>().destroy = true;
  // The boat moves 20 * 0.02 = 0.4 units a step, so thirty steps take it 12 units, past the coin
  // at 3 and the gem at 6.
  step(30);
  const Lines lines = take();
  EXPECT_EQ(phases(lines, "Boat", "Coin"), (Lines{"enter", "exit"}));
  EXPECT_EQ(phases(lines, "Coin", "Boat"), (Lines{"enter", "exit"}));
  EXPECT_EQ(phases(lines, "Boat", "Gem"), (Lines{"enter", "exit"}));
  // The gem destroyed itself, so it hears nothing after its enter. The coin only disabled its
  // collider and still gets its own exit.
  EXPECT_EQ(phases(lines, "Gem", "Boat"), (Lines{"enter"}));
}

TEST_F(TriggerEvents, EventsComeInTheOrderTheCollidersWereEnabled) {
  parkedBoat(glm::vec3(4));
  trigger("C", {0, 0, 1});
  GameObject& a = trigger("A", {0, 0, -1});
  trigger("B", {1, 0, 0});
  // Each call empties the log, so it returns just the enters since the previous take. The prefix
  // "Boat enter " is 11 characters long, which leaves the other object's name.
  auto enters = [&] {
    Lines order;
    for (const std::string& line : take())
      if (line.rfind("Boat enter ", 0) == 0) order.push_back(line.substr(11));
    return order;
  };
  step();
  EXPECT_EQ(enters(), (Lines{"C", "A", "B"}));
  // Disabling and enabling again puts A behind the others. That is why the stays below come as C,
  // B, A although A was created before B.
  a.getComponent<BoxCollider>()->setEnabled(false);
  a.getComponent<BoxCollider>()->setEnabled(true);
  step();
  EXPECT_EQ(enters(), (Lines{"A"}));
  step();
  Lines stays;
  for (const std::string& line : take())
    if (line.rfind("Boat stay ", 0) == 0) stays.push_back(line.substr(10));
  EXPECT_EQ(stays, (Lines{"C", "B", "A"}));
}

TEST_F(TriggerEvents, LayerMatrixSilencesPairsAndChangingLayerMidContactGivesAnExit) {
  physics.ignoreLayerCollision(0, 9);
  // The pair was set as (0, 9) and is read as (9, 0): the matrix is symmetric. Layer 9 still
  // collides with itself, since just the one pair was switched off.
  EXPECT_FALSE(physics.layersCollide(9, 0));
  EXPECT_TRUE(physics.layersCollide(9, 9));
  parkedBoat();
  trigger("Collected", {0, 0, 0.5f}).setLayer(9);
  GameObject& coin = trigger("Coin", {0, 0, -0.5f});
  step();
  Lines lines = take();
  EXPECT_TRUE(phases(lines, "Boat", "Collected").empty());
  EXPECT_EQ(phases(lines, "Boat", "Coin"), (Lines{"enter", "stay"}));
  coin.setLayer(9);
  step();
  EXPECT_EQ(phases(take(), "Boat", "Coin"), (Lines{"exit"}));
}

TEST_F(TriggerEvents, CollidersOnAChildOfABodyAlsoTellTheBodysObject) {
  GameObject& boat = world.createObject("Boat");
  body(boat, true);
  // The boat's log is attached by hand because a plain createObject, unlike trigger(), adds none.
  // Both names can then appear for the one contact of the hull's collider.
  boat.addComponent<ContactLog>().log = &log;
  GameObject& hull = trigger("Hull", {0, 0, 0});
  hull.transform().setParent(&boat.transform());
  box("Rock", {0, 0, 0.5f});
  step();
  const Lines lines = take();
  EXPECT_EQ(count(lines, "Hull enter Rock"), 1);
  EXPECT_EQ(count(lines, "Boat enter Rock"), 1);
}

TEST_F(TriggerEvents, ABodyAddedOrRemovedAboveAColliderChangesWhatItPairsWith) {
  GameObject& raft = world.createObject("Raft");
  GameObject& deck = trigger("Deck", {0, 0, 0});
  deck.transform().setParent(&raft.transform());
  box("Rock", {0, 0, 0.5f});
  step();
  EXPECT_TRUE(take().empty());
  // The deck has no body of its own. A body added to its parent is enough to make the deck's
  // existing collider start pairing.
  Rigidbody& rb = body(raft, true);
  step();
  EXPECT_EQ(phases(take(), "Deck", "Rock"), (Lines{"enter", "stay"}));
  world.destroy(rb);
  step(2);
  // A stay still comes before the exit, so destroying the body component does not end the contact
  // at once.
  EXPECT_EQ(phases(take(), "Deck", "Rock"), (Lines{"stay", "exit"}));
}

struct Crossing {
  float speed;      // units per second
  float thickness;  // of the wall
  bool kinematic;   // moved by its transform rather than by its velocity
};

class FastCrossing : public PhysicsTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(FastCrossing, ThinTriggerWallGivesExactlyOneEnterAndOneExit) {
  const Crossing c = GetParam();
  GameObject& ball = world.createObject("Ball");
  ball.transform().setPosition({0, 0, -5});
  ball.addComponent<SphereCollider>();
  ball.addComponent<ContactLog>().log = &log;
  Rigidbody& rb = body(ball, c.kinematic);
  if (c.kinematic)
    mover(ball, {0, 0, c.speed});
  else
    rb.velocity = {0, 0, c.speed};
  trigger("Wall", {0, 0, 20}, {10, 10, c.thickness});
  // The ball has to travel from z = -5 well past the wall at 20, so the run covers 60 units plus
  // five spare steps. At speed 600 that is 60 / 12 = 5 steps, plus 5.
  step(static_cast<int>(60 / (c.speed * kStep)) + 5);
  const Lines lines = take();
  EXPECT_EQ(count(lines, "Ball enter Wall"), 1);
  EXPECT_EQ(count(lines, "Ball exit Wall"), 1);
  // Even when the wall is crossed within one step, a stay must stand between enter and exit.
  EXPECT_EQ(phases(lines, "Ball", "Wall"), (Lines{"enter", "stay", "exit"}));
}

// At speed 600 the ball moves 12 units a step and stops at -5, 7, 19 and 31. At 19 it reaches only
// to 19.5, short of the wall at 19.975, so testing end positions alone would miss the contact. The
// last case has a wall with no depth at all.
INSTANTIATE_TEST_SUITE_P(GameSpeeds, FastCrossing,
                         ::testing::Values(Crossing{60, 1, false}, Crossing{60, 0.05f, false},
                                           Crossing{600, 0.05f, false}, Crossing{160, 0.1f, true},
                                           Crossing{60, 0.0f, true}));

TEST_F(TriggerEvents, TeleportsAreNotSweptButMovedCollidersAreFollowed) {
  GameObject& boat = parkedBoat();
  trigger("Tutorial", {0, 0, 500});
  GameObject& marker = trigger("Marker", {0, 0, 2000});
  step();
  boat.transform().setPosition({0, 0, 1000});
  step();
  EXPECT_TRUE(take().empty()) << "a jump past the tutorial stretch touches nothing on the way";
  // The marker has no body, yet moving its transform must still update where its collider is
  // looked for. At 1000.5 it overlaps the boat's unit box at 1000.
  marker.transform().setPosition({0, 0, 1000.5f});
  step();
  EXPECT_EQ(phases(take(), "Boat", "Marker"), (Lines{"enter", "stay"}));
}

}  // namespace
}  // namespace tw::test
