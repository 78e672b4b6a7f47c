/*
 * Compares the pairs touching now with those already reported, queues the resulting events and
 * delivers them one at a time. step and drop only add to the queue; reported_ changes in deliver
 * alone, just before an enter or exit is sent. That keeps the list in line with what handlers have
 * heard even when they remove colliders midway.
 */
#include "engine/physics/ContactEvents.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace tw {
namespace {

void call(Component& c, ContactPhase phase, bool trigger, Collider& other,
          const Collision& collision) {
  switch (phase) {
    case ContactPhase::Enter:
      trigger ? c.onTriggerEnter(other) : c.onCollisionEnter(collision);
      break;
    case ContactPhase::Stay:
      trigger ? c.onTriggerStay(other) : c.onCollisionStay(collision);
      break;
    case ContactPhase::Exit:
      trigger ? c.onTriggerExit(other) : c.onCollisionExit(collision);
      break;
  }
}

// Tells every receiver of `self` about `other`.
void tell(const Ref<Collider>& self, const Ref<Collider>& other, ContactPhase phase,
          const ContactPair& p, const glm::vec3& relativeVelocity) {
  Collider* s = self.get();
  if (!s || !other) return;
  s->forEachReceiver([&](Component& c) {
    // Looked up again for each receiver, as an earlier one may have destroyed the other collider.
    if (Collider* o = other.get())
      call(c, phase, p.trigger, *o, Collision{o, &o->gameObject(), relativeVelocity, p.point});
  });
}

}  // namespace

// Merges two sorted lists: with (1,2) and (1,4) reported and (1,2) and (1,3) touching, it queues
// stay (1,2), enter and stay (1,3), exit (1,4).
void ContactEvents::step(const std::vector<ContactPair>& touching) {
  size_t i = 0, j = 0;
  while (i < reported_.size() || j < touching.size()) {
    const bool ended =
        j == touching.size() || (i < reported_.size() && reported_[i].key() < touching[j].key());
    if (ended) {
      // The pair stored at the enter is sent, so an exit has the point and velocity from when the
      // contact began.
      queue_.push_back({ContactPhase::Exit, reported_[i++]});
      continue;
    }
    const bool began = i == reported_.size() || touching[j].key() < reported_[i].key();
    if (began)
      queue_.push_back({ContactPhase::Enter, touching[j]});
    else
      ++i;
    queue_.push_back({ContactPhase::Stay, touching[j++]});
  }
  deliverQueued();
}

void ContactEvents::drop(uint64_t serial) {
  for (const ContactPair& p : reported_)
    if (p.a == serial || p.b == serial) queue_.push_back({ContactPhase::Exit, p});
  deliverQueued();
}

void ContactEvents::deliverQueued() {
  // Whoever started delivering drains the queue; events raised meanwhile wait their turn.
  if (delivering_) return;
  delivering_ = true;
  while (!queue_.empty()) {
    const Event e = std::move(queue_.front());
    queue_.pop_front();
    deliver(e);
  }
  delivering_ = false;
}

void ContactEvents::deliver(const Event& e) {
  const ContactPair& p = e.pair;
  auto it = std::lower_bound(reported_.begin(), reported_.end(), p.key(),
                             [](const ContactPair& r, const auto& key) { return r.key() < key; });
  const bool known = it != reported_.end() && it->key() == p.key();
  switch (e.phase) {
    case ContactPhase::Enter:
      if (known || !live(p.colliderA, p.a) || !live(p.colliderB, p.b)) return;
      reported_.insert(it, p);
      break;
    case ContactPhase::Stay:
      if (!known || !live(p.colliderA, p.a) || !live(p.colliderB, p.b)) return;
      break;
    case ContactPhase::Exit:
      // No live check here: the side that remains must hear the exit though the other has left the
      // world. A pair already ended is skipped, so its exit is not sent twice.
      if (!known) return;
      reported_.erase(it);
      break;
  }
  tell(p.colliderA, p.colliderB, e.phase, p, p.relativeVelocity);
  tell(p.colliderB, p.colliderA, e.phase, p, -p.relativeVelocity);
}

// Each registration gives a new serial, so a collider disabled and enabled again no longer matches
// events queued under its old one.
bool ContactEvents::live(const Ref<Collider>& ref, uint64_t serial) {
  const Collider* c = ref.get();
  return c && c->serial_ == serial && !goingAway(*c);
}

bool ContactEvents::goingAway(const Collider& c) {
  return !c.isActiveAndEnabled() || c.gameObject().isDestroying();
}

}  // namespace tw
