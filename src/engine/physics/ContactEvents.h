#pragma once
// The physics world's contact bookkeeping: the pairs the game has been told are touching, and
// the events still to deliver. Each step the world hands over the sorted list of pairs that
// touch now; comparing it with the reported list gives exits, enters and stays in pair order,
// so the order never depends on memory layout or timing.
// Delivery re-checks every event, because a handler may disable, destroy or re-enable
// colliders: an event of a collider that has left the world since is dropped, and the exits of
// a collider that leaves during delivery join the end of the queue.
#include <cstdint>
#include <deque>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace tw {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactPair {
  uint64_t a = 0;  // registration serials, a < b
  uint64_t b = 0;
  bool trigger = false;
  Ref<Collider> colliderA;
  Ref<Collider> colliderB;
  glm::vec3 relativeVelocity{0};  // a's velocity minus b's
  glm::vec3 point{0};

  auto key() const { return std::tuple(a, b, trigger); }
};

class ContactEvents {
 public:
  // `touching` is sorted by key without repeats.
  void step(const std::vector<ContactPair>& touching);
  // Ends every reported contact of the collider that had this serial; it has just left.
  void drop(uint64_t serial);
  size_t touchingCount() const { return reported_.size(); }
  // A collider whose object or self is being destroyed: it makes no new contacts.
  static bool goingAway(const Collider& c);

 private:
  struct Event {
    ContactPhase phase;
    ContactPair pair;
  };

  void deliverQueued();
  void deliver(const Event& e);
  static bool live(const Ref<Collider>& collider, uint64_t serial);

  std::vector<ContactPair> reported_;
  std::deque<Event> queue_;
  bool delivering_ = false;
};

}  // namespace tw
