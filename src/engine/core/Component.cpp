/*
 * Passes a component's requests on to its object and to that object's world. Delayed calls and
 * sequences are kept by the world's scheduler under this component, so cancelling or querying them
 * hands over the component itself. The code here only settles the due times and whether a request
 * applies in the present state.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace tw {

Transform& Component::transform() const {
  return gameObject().transform();
}
World& Component::world() const {
  TW_ASSERT(gameObject_, "a component's world before it is attached");
  return gameObject_->world();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Storing the flag is enough here: when the object becomes active, refreshActive() reads it and
  // enables the component then.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (enabled)
    world().enableComponent(*this);
  else
    world().disableComponent(*this);
}

void Component::invoke(std::string name, float delay) {
  // The due time is absolute: at game time 12 a delay of 1.5 falls due at 13.5. The last argument
  // is the period, 0 for a single call.
  World& w = world();
  w.scheduler().invoke(*this, std::move(name), w.time().time + delay, 0);
}

void Component::invokeRepeating(std::string name, float first, float period) {
  World& w = world();
  w.scheduler().invoke(*this, std::move(name), w.time().time + first, period);
}

void Component::cancelInvoke(std::string_view name) {
  world().scheduler().cancelInvoke(*this, name);
}
void Component::cancelInvoke() {
  world().scheduler().cancelAllInvokes(*this);
}
bool Component::isInvoking(std::string_view name) const {
  return world().scheduler().isInvoking(*this, name);
}
bool Component::isInvoking() const {
  return world().scheduler().isInvoking(*this);
}

// Returns 0 when refused. The task is then destroyed unrun, since a Task starts suspended.
SequenceId Component::startCoroutine(Task task) {
  // A sequence cannot start on an inactive object, as in the engines players know.
  if (!gameObject_->activeInHierarchy() || destroying_) return 0;
  return world().scheduler().start(*this, std::move(task), world().time());
}

void Component::stopCoroutine(SequenceId id) {
  world().scheduler().stop(id);
}
void Component::stopAllCoroutines() {
  world().scheduler().stopAll(*this);
}

}  // namespace tw
