/*
 * Keeps a tree of local poses and derives world poses from it. Setters store local values and mark
 * the subtree dirty; localToWorld rebuilds matrices on demand, and the world setters convert into
 * the parent's space before calling the local ones. World rotation and scale are composed along
 * the parent chain, not taken from the matrix. Parent and child links are plain pointers that
 * setParent keeps in step.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace tw {

glm::quat Transform::fromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  // z first, then x, then y.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Extracts in the same y, x, z order that fromEuler multiplies in, so the angles rebuild the same
// rotation.
glm::vec3 Transform::toEuler(const glm::quat& q) {
  const glm::mat4 m = glm::mat4_cast(glm::normalize(q));
  float y, x, z;
  glm::extractEulerAngleYXZ(m, y, x, z);
  auto wrap = [](float deg) {
    // fmod keeps the sign, so -450 becomes -90 and then 270.
    float w = std::fmod(deg, 360.0f);
    return w < 0 ? w + 360.0f : w;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

// Every descendant's matrix contains this one, so all are marked. An already dirty child is not
// skipped, because its version must still rise for caches that compare it.
void Transform::markDirty() {
  dirty_ = true;
  ++version_;
  for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  markDirty();
}
void Transform::setLocalRotation(const glm::quat& q) {
  // Normalising stops rounding errors from building up over repeated turns.
  localRotation_ = glm::normalize(q);
  markDirty();
}
void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  markDirty();
}
glm::vec3 Transform::localEulerAngles() const {
  return toEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
  setLocalRotation(fromEuler(d));
}

const glm::mat4& Transform::localToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    // The parent call refreshes any dirty ancestors first.
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

// Needs a non-zero scale on each axis up the chain, since a flattened matrix has no inverse.
glm::mat4 Transform::worldToLocal() const {
  return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(const glm::vec3& p) {
  setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1)) : p);
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
  return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& d) {
  setRotation(fromEuler(d));
}

// Multiplies axis by axis and ignores rotations between the levels, so it is approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

void Transform::translate(const glm::vec3& delta, Space space) {
  // A Self delta is turned but not scaled: a step of 1 covers one world unit even at scale 2.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat q = fromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

// The offset from the point and the orientation turn by the same amount, so the object keeps the
// same side towards the point. The axis must not be zero, as it is normalised.
void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // A target at almost the same position gives no direction, so the rotation is kept.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // Nearly parallel vectors have a vanishing cross product. With the default up, a target straight
  // overhead uses +z instead.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Left-handed basis: right = up x forward.
  const glm::vec3 right = glm::normalize(glm::cross(up, dir));
  const glm::vec3 realUp = glm::cross(dir, right);
  glm::mat3 basis(right, realUp, dir);
  setRotation(glm::quat_cast(basis));
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorld() * glm::vec4(p, 1));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocal() * glm::vec4(p, 1));
}
glm::vec3 Transform::transformDirection(const glm::vec3& d) const {
  return rotation() * d;
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // Refusing itself and its own descendants prevents a cycle, on which root and markDirty would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // The world pose must be read before the links change.
  const glm::vec3 pos = position();
  const glm::quat rot = rotation();
  const glm::vec3 scale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  markDirty();
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // World scale 2 under a parent of scale 4 becomes local 0.5; a zero parent axis gives 0
    // instead of a division by zero.
    setLocalScale(glm::vec3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                            ps.z != 0 ? scale.z / ps.z : 0));
  }
  owner_->parentChanged();
}

// Each path part is matched against direct children only. If the first "a" has no "b", "a/b" goes
// on to the next child named "a".
Transform* Transform::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* hit = c->find(path.substr(slash + 1))) return hit;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// The index counts the list without this transform: in a, b, c, moving a to 1 gives b, a, c, and
// 99 puts it last.
void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

}  // namespace tw
