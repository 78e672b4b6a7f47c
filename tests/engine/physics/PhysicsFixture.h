/*
 * Gives physics tests a World with a PhysicsWorld, short builders for boxes, triggers, bodies and
 * movers, and a text log of contacts. Each object from the box builder carries a ContactLog that
 * writes into the fixture's one `log`, so the lines keep the order in which objects were told. A
 * test builds its objects, calls step, empties the log with take and checks the lines with count
 * or phases.
 */
#pragma once
// A small world with physics, and components that write down what they hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace tw::test {

// Writes "<self> <event> <other>" for every contact its object hears.
class ContactLog : public Behaviour<ContactLog> {
 public:
  std::vector<std::string>* log = nullptr;
  void onTriggerEnter(Collider& o) override { add("enter", o); }
  void onTriggerStay(Collider& o) override { add("stay", o); }
  void onTriggerExit(Collider& o) override { add("exit", o); }
  void onCollisionEnter(const Collision& c) override { add("hit", *c.collider); }
  void onCollisionStay(const Collision& c) override { add("touch", *c.collider); }
  void onCollisionExit(const Collision& c) override { add("part", *c.collider); }

 private:
  void add(const char* what, const Collider& other) {
    // Without a target log the component stays silent.
    if (log) log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
};

// Moves its object every frame by setting the transform, as the game's components do.
class Mover : public Behaviour<Mover> {
 public:
  glm::vec3 velocity{0};
  void update() override {
    // World axes keep a turned object moving along the given velocity.
    transform().translate(velocity * world().time().deltaTime, Space::World);
  }
};

constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
 protected:
  Catalog catalog;
  // Constructed from `catalog`, which therefore has to be declared first.
  World world{catalog};
  PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
  std::vector<std::string> log;

  GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                  bool trigger = false) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(position);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    o.addComponent<ContactLog>().log = &log;
    return o;
  }
  GameObject& trigger(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
    return box(name, position, size, true);
  }
  // By default a body is dynamic but without gravity, so a test that wants it to fall must ask for
  // that.
  static Rigidbody& body(GameObject& o, bool kinematic = false, bool gravity = false) {
    auto& b = o.addComponent<Rigidbody>();
    b.isKinematic = kinematic;
    b.useGravity = gravity;
    return b;
  }
  static Mover& mover(GameObject& o, glm::vec3 velocity) {
    auto& m = o.addComponent<Mover>();
    m.velocity = velocity;
    return m;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kStep, kStep);
  }
  // The log so far, emptied.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  static int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // What `self` heard about `other`, in order, with runs of the same event written once.
  static std::vector<std::string> phases(const std::vector<std::string>& lines,
                                         const std::string& self, const std::string& other) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      const std::string head = self + " ", tail = " " + other;
      // Both names carry a space, so self "A" does not match a line of "AB". The length check
      // leaves at least one character for the event, so head and tail cannot overlap: "A enter B"
      // has 9 characters, and taking off 2 and 2 leaves "enter".
      if (line.size() <= head.size() + tail.size() || line.rfind(head, 0) != 0 ||
          line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        continue;
      std::string what = line.substr(head.size(), line.size() - head.size() - tail.size());
      // Only the last kept event is compared, so enter, stay, stay, exit gives three entries, and
      // a later enter is listed again. Lines about other pairs were skipped above and do not break
      // a run.
      if (out.empty() || out.back() != what) out.push_back(std::move(what));
    }
    return out;
  }
};

}  // namespace tw::test
