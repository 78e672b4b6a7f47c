/*
 * Keeps an object's active state in step with its ancestors and carries each change to its
 * components, then down the tree. setActive() and a change of parent both lead to refreshActive(),
 * which picks the components concerned and leaves the enabling and disabling to the world.
 * Components already marked as destroying are passed over, here and in message delivery.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace tw {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::isGone(const Component& c) {
  return c.destroying_;
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.gameObject_ = this;
  // Cleared before the world hears of the component, so that it starts its life from the
  // beginning.
  ref.awoken_ = ref.started_ = ref.enabledCalled_ = ref.destroying_ = false;
  components_.push_back(std::move(c));
  world_->componentAttached(ref);
  return ref;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(true);
}

void GameObject::parentChanged() {
  refreshActive(true);
}

void GameObject::refreshActive(bool awakeAllowed) {
  const Transform* p = transform_.parent();
  const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  // An unchanged result ends the walk: the children depend on this flag, so theirs cannot change
  // either.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // The count is fixed first, so components attached during the loop are not visited; indexing
  // stays valid if the vector reallocates.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component& c = *components_[i];
    if (c.destroying_) continue;
    if (now) {
      if (!c.awoken_ && awakeAllowed) world_->awaken(c);
      if (c.awoken_ && c.enabled_) world_->enableComponent(c);
    } else {
      world_->disableComponent(c);
      // Deactivation stops the object's timed sequences; delayed calls keep running.
      world_->scheduler().stopAll(c);
    }
  }
  // Walks a copy, because hooks may change the list of children on the way.
  for (Transform* child : std::vector<Transform*>(transform_.children()))
    child->gameObject().refreshActive(awakeAllowed);
}

void GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component& c = *components_[i];
    if (c.destroying_) continue;
    if (const HandlerTable* t = c.handlers())
      if (const HandlerTable::Call* fn = t->find(name)) (*fn)(c, arg);
  }
}

}  // namespace tw
