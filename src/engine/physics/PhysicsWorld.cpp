// The fixed step, in order:
//   1. Dynamic bodies integrate from their transforms as the components left them.
//   2. Every collider's world shape is refreshed where its transform or shape changed; body
//      colliders note how far they moved since the previous step, to be swept.
//   3. The broad phase pairs the moving colliders with everything near them along z; the
//      narrow phase keeps the pairs whose layers collide and whose shapes touch (swept for
//      triggers), and solid pairs push dynamic bodies apart.
//   4. The touching pairs, sorted, are compared with the ones already reported, and the
//      events go out in that order.
// Colliders live in one flat list (swap-removed, so their slot can change); the serial given
// at registration orders pairs and query results, so nothing depends on memory layout.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cassert>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepAndPrune.h"

namespace tw {
namespace {

struct ColliderEntry {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, which never changes
  uint64_t serial = 0;
  // World shape cache, valid while the transform version and the local shape are unchanged.
  uint64_t version = ~uint64_t{0};
  LocalShape local;
  Shape shape;
  Bounds bounds;
  // Attached body cache, dropped when the hierarchy changes or a body comes or goes above.
  bool bodyKnown = false;
  Rigidbody* body = nullptr;
  // Where the shape was at the previous step, and how far it moved since.
  glm::vec3 lastCenter{0};
  bool hasLast = false;
  glm::vec3 motion{0};
};

struct SolidContact {
  uint32_t a, b;  // entry indices
  Contact contact;
};

bool validLayer(int layer) {
  return layer >= 0 && layer < kLayerCount;
}
int layerOf(const Collider& c) {
  const int layer = c.gameObject().layer();
  return validLayer(layer) ? layer : 0;
}
bool inMask(uint32_t mask, const Collider& c) {
  return (mask >> layerOf(c)) & 1u;
}

bool isDynamic(const Rigidbody* body) {
  return body && !body->isKinematic;
}

glm::vec3 frozen(glm::vec3 v, const Rigidbody& body) {
  for (int i = 0; i < 3; ++i)
    if (body.constraints & (RigidbodyConstraints::FreezePositionX << i)) v[i] = 0;
  return v;
}

}  // namespace

struct PhysicsWorld::Impl {
  std::vector<ColliderEntry> colliders;
  std::vector<Rigidbody*> bodies;  // in registration order
  uint64_t nextSerial = 1;
  std::array<uint32_t, kLayerCount> matrix;
  bool adopted = false;

  SweepAndPrune broadPhase;
  std::vector<SweepAndPrune::Proxy> proxies;
  std::vector<SweepAndPrune::IndexPair> candidates;
  std::vector<ContactPair> touching;
  std::vector<SolidContact> solids;
  ContactEvents events;

  Impl() { matrix.fill(kAllLayers); }

  bool collides(int a, int b) const { return (matrix[a] >> b) & 1u; }
  void refreshShape(ColliderEntry& e) const;
  void refresh(ColliderEntry& e) const;
  void forgetBodiesUnder(GameObject& root);
  void prepareProxies();
  void narrowPhase(float dt);
  glm::vec3 velocityOf(const ColliderEntry& e, float dt) const;
  ContactPair makePair(const ColliderEntry& a, const ColliderEntry& b, bool trigger,
                       float dt) const;
  void resolve(const SolidContact& s) const;
  void rememberPositions();

  template <class F>
  void forEachRayHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                     uint32_t mask, bool hitTriggers, F&& f);
};

void PhysicsWorld::Impl::refreshShape(ColliderEntry& e) const {
  const Transform& t = *e.transform;
  const LocalShape local = e.collider->localShape();
  if (t.version() == e.version && local == e.local) return;
  e.version = t.version();
  e.local = local;
  e.shape = Shape::fromLocal(local, t.localToWorld());
  e.bounds = e.shape.bounds();
  e.bodyKnown = false;  // the hierarchy may have changed with it
}

void PhysicsWorld::Impl::refresh(ColliderEntry& e) const {
  refreshShape(e);
  if (e.bodyKnown) return;
  e.bodyKnown = true;
  e.body = e.collider->attachedRigidbody();
}

// Only the colliders at and below a body can be attached to it, so only they look again.
void PhysicsWorld::Impl::forgetBodiesUnder(GameObject& root) {
  for (const Collider* c : root.getComponentsInChildren<Collider>(true))
    if (c->slot_ >= 0) colliders[static_cast<size_t>(c->slot_)].bodyKnown = false;
}

void PhysicsWorld::Impl::prepareProxies() {
  proxies.resize(colliders.size());
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderEntry& e = colliders[i];
    refresh(e);
    e.motion = glm::vec3(0);
    if (e.body && e.hasLast) {
      const glm::vec3 moved = e.shape.center - e.lastCenter;
      if (glm::dot(moved, moved) <= Collider::kMaxSweep * Collider::kMaxSweep) e.motion = moved;
    }
    const Bounds before{e.bounds.min - e.motion, e.bounds.max - e.motion};
    proxies[i] = {e.bounds.merged(before), e.body != nullptr};
  }
}

glm::vec3 PhysicsWorld::Impl::velocityOf(const ColliderEntry& e, float dt) const {
  if (isDynamic(e.body)) return e.body->velocity;
  return e.body && dt > 0 ? e.motion / dt : glm::vec3(0);
}

ContactPair PhysicsWorld::Impl::makePair(const ColliderEntry& a, const ColliderEntry& b,
                                         bool trigger, float dt) const {
  const ColliderEntry& lo = a.serial < b.serial ? a : b;
  const ColliderEntry& hi = a.serial < b.serial ? b : a;
  const glm::vec3 from = glm::max(lo.bounds.min, hi.bounds.min);
  const glm::vec3 to = glm::min(lo.bounds.max, hi.bounds.max);
  return ContactPair{lo.serial,
                     hi.serial,
                     trigger,
                     Ref<Collider>(lo.collider),
                     Ref<Collider>(hi.collider),
                     velocityOf(lo, dt) - velocityOf(hi, dt),
                     (from + to) * 0.5f};
}

void PhysicsWorld::Impl::narrowPhase(float dt) {
  touching.clear();
  solids.clear();
  for (const auto& [i, j] : candidates) {
    const ColliderEntry& a = colliders[i];
    const ColliderEntry& b = colliders[j];
    if (a.body == b.body) continue;  // parts of one body never touch each other
    if (ContactEvents::goingAway(*a.collider) || ContactEvents::goingAway(*b.collider)) continue;
    if (!collides(layerOf(*a.collider), layerOf(*b.collider))) continue;
    const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
    if (trigger) {
      if (!intersectSwept(a.shape, a.motion - b.motion, b.shape)) continue;
    } else {
      Contact contact;
      if (!intersect(a.shape, b.shape, &contact)) continue;
      if (isDynamic(a.body) || isDynamic(b.body)) solids.push_back({i, j, contact});
    }
    touching.push_back(makePair(a, b, trigger, dt));
  }
  std::sort(touching.begin(), touching.end(),
            [](const ContactPair& x, const ContactPair& y) { return x.key() < y.key(); });
  std::sort(solids.begin(), solids.end(), [&](const SolidContact& x, const SolidContact& y) {
    return std::minmax(colliders[x.a].serial, colliders[x.b].serial) <
           std::minmax(colliders[y.a].serial, colliders[y.b].serial);
  });
}

// Pushes dynamic bodies out of what they sank into, shared by inverse mass, and takes away
// the velocity that drove them in: enough for debris to come to rest on a surface.
void PhysicsWorld::Impl::resolve(const SolidContact& s) const {
  Rigidbody* a = colliders[s.a].body;
  Rigidbody* b = colliders[s.b].body;
  const float invA = isDynamic(a) ? 1.0f / a->safeMass() : 0.0f;
  const float invB = isDynamic(b) ? 1.0f / b->safeMass() : 0.0f;
  const float total = invA + invB;
  const glm::vec3 n = s.contact.normal;  // from a towards b
  const glm::vec3 va = invA > 0 ? a->velocity : glm::vec3(0);
  const glm::vec3 vb = invB > 0 ? b->velocity : glm::vec3(0);
  const float closing = glm::dot(vb - va, n);
  auto push = [&](Rigidbody& body, float share, float sign) {
    Transform& t = body.transform();
    t.setPosition(t.position() + frozen(n * (sign * s.contact.depth * share), body));
    if (closing < 0) body.velocity += frozen(n * (sign * -closing * share), body);
  };
  if (invA > 0) push(*a, invA / total, -1);
  if (invB > 0) push(*b, invB / total, 1);
}

void PhysicsWorld::Impl::rememberPositions() {
  for (ColliderEntry& e : colliders) {
    e.lastCenter = e.shape.center;
    e.hasLast = true;
  }
}

template <class F>
void PhysicsWorld::Impl::forEachRayHit(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, uint32_t mask, bool hitTriggers, F&& f) {
  const float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance >= 0)) return;
  const glm::vec3 unit = direction / len;
  for (ColliderEntry& e : colliders) {
    if (!inMask(mask, *e.collider) || (!hitTriggers && e.collider->isTrigger)) continue;
    refreshShape(e);
    RayHit hit;
    if (!tw::raycast(e.shape, origin, unit, maxDistance, hit)) continue;
    f(e, RaycastHit{e.collider, origin + unit * hit.distance, hit.normal, hit.distance});
  }
}

// PhysicsWorld --------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_shared<Impl>()) {}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!validLayer(a) || !validLayer(b)) {
    log::warn("layer collision setting for layers {} and {} ignored: layers are 0..31", a, b);
    return;
  }
  auto set = [ignore](uint32_t& row, int bit) {
    row = ignore ? row & ~(1u << bit) : row | (1u << bit);
  };
  set(impl_->matrix[a], b);
  set(impl_->matrix[b], a);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return validLayer(a) && validLayer(b) && impl_->collides(a, b);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask, bool hitTriggers) const {
  uint64_t bestSerial = 0;
  impl_->forEachRayHit(
      origin, direction, maxDistance, layerMask, hitTriggers,
      [&](const ColliderEntry& e, const RaycastHit& h) {
        if (bestSerial && std::pair(h.distance, e.serial) >= std::pair(hit.distance, bestSerial))
          return;
        hit = h;
        bestSerial = e.serial;
      });
  return bestSerial != 0;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) const {
  std::vector<std::pair<uint64_t, RaycastHit>> found;
  impl_->forEachRayHit(
      origin, direction, maxDistance, layerMask, hitTriggers,
      [&](const ColliderEntry& e, const RaycastHit& h) { found.emplace_back(e.serial, h); });
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
    return std::pair(x.second.distance, x.first) < std::pair(y.second.distance, y.first);
  });
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (const auto& [serial, h] : found) hits.push_back(h);
  return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius,
                                                   uint32_t layerMask, bool hitTriggers) const {
  Shape probe;
  probe.kind = ShapeKind::Sphere;
  probe.center = center;
  probe.radius = std::max(radius, 0.0f);
  const Bounds reach = probe.bounds();
  std::vector<std::pair<uint64_t, Collider*>> found;
  for (ColliderEntry& e : impl_->colliders) {
    if (!inMask(layerMask, *e.collider) || (!hitTriggers && e.collider->isTrigger)) continue;
    impl_->refreshShape(e);
    if (e.bounds.intersects(reach) && intersect(probe, e.shape))
      found.emplace_back(e.serial, e.collider);
  }
  std::sort(found.begin(), found.end());
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (const auto& [serial, c] : found) out.push_back(c);
  return out;
}

size_t PhysicsWorld::colliderCount() const {
  return impl_->colliders.size();
}
size_t PhysicsWorld::bodyCount() const {
  return impl_->bodies.size();
}
size_t PhysicsWorld::touchingCount() const {
  return impl_->events.touchingCount();
}

void PhysicsWorld::afterFixedStep(World& world, float dt) {
  Impl& m = *impl_;
  adopt(world);
  for (Rigidbody* body : m.bodies) body->integrate(gravity, dt);
  m.prepareProxies();
  m.broadPhase.findPairs(m.proxies, m.candidates);
  m.narrowPhase(dt);
  for (const SolidContact& s : m.solids) m.resolve(s);
  m.rememberPositions();
  m.events.step(m.touching);
}

void PhysicsWorld::adopt(World& world) {
  if (impl_->adopted) return;
  impl_->adopted = true;
  for (Rigidbody* b : world.findObjectsOfType<Rigidbody>())
    if (b->isActiveAndEnabled()) add(*b);
  for (Collider* c : world.findObjectsOfType<Collider>())
    if (c->isActiveAndEnabled()) add(*c);
}

void PhysicsWorld::add(Collider& c) {
  if (c.slot_ >= 0) return;
  ColliderEntry e;
  e.collider = &c;
  e.transform = &c.transform();
  e.serial = impl_->nextSerial++;
  c.slot_ = static_cast<int>(impl_->colliders.size());
  c.serial_ = e.serial;
  impl_->colliders.push_back(e);
}

void PhysicsWorld::remove(Collider& c) {
  if (c.slot_ < 0) return;
  auto& list = impl_->colliders;
  const auto slot = static_cast<size_t>(c.slot_);
  assert(slot < list.size() && list[slot].collider == &c);
  const uint64_t serial = c.serial_;
  list[slot] = list.back();
  list[slot].collider->slot_ = static_cast<int>(slot);
  list.pop_back();
  c.slot_ = -1;
  c.serial_ = 0;
  impl_->events.drop(serial);
}

void PhysicsWorld::add(Rigidbody& body) {
  if (body.slot_ >= 0) return;
  body.slot_ = static_cast<int>(impl_->bodies.size());
  impl_->bodies.push_back(&body);
  impl_->forgetBodiesUnder(body.gameObject());
}

void PhysicsWorld::remove(Rigidbody& body) {
  if (body.slot_ < 0) return;
  auto& list = impl_->bodies;
  list.erase(list.begin() + body.slot_);
  for (size_t i = static_cast<size_t>(body.slot_); i < list.size(); ++i)
    list[i]->slot_ = static_cast<int>(i);
  body.slot_ = -1;
  impl_->forgetBodiesUnder(body.gameObject());
}

}  // namespace tw
