#pragma once
// A behaviour attached to a GameObject. The hooks run in the order the game relies on:
//   awake      when the object is made (for an inactive object, when it first becomes active);
//   onEnable   after awake, and each time the component becomes enabled while active;
//   start      once, just before the component's first update;
//   update / fixedUpdate / lateUpdate while enabled and active in the hierarchy;
//   onDisable  on disabling or deactivation;  onDestroy at the end of the destroying frame.
// Components are copyable (live objects are cloned at run time); a copy starts fresh: it has its
// own handle, no sequences and no delayed calls.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assert.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handlers.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace tw {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const {
    TW_ASSERT(gameObject_, "a component's object before it is attached");
    return *gameObject_;
  }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* getComponent() const;

  // Delayed calls by name, in game time.
  void invoke(std::string name, float delay);
  void invokeRepeating(std::string name, float first, float period);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  SequenceId startCoroutine(Task task);
  void stopCoroutine(SequenceId id);
  void stopAllCoroutines();

  // Names reachable by sendMessage and invoke; null when the class has none.
  virtual const HandlerTable* handlers() const { return nullptr; }
  virtual std::unique_ptr<Component> clone() const = 0;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTapped() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroying_ = false;
};

// Gives a component class its clone(); derive as `class Boat : public Behaviour<Boat>`.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace tw

// GameObject completes the inline parts of this interface.
#include "engine/core/GameObject.h"
