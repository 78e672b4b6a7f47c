/*
 * Defines the scene's node: an object that owns its transform and its components and is found
 * through them. Components are looked up by dynamic type, and the searches over descendants and
 * ancestors follow the transforms' links from object to object. The lookups leave out components
 * that are being destroyed, although these may still be in the list. Whether an object is active
 * under its ancestors is cached, so asking needs no walk up the tree.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handlers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace tw {

class Component;
class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  // attach() stores this object's address in each component, so the object must stay where it was
  // made; deleting the copies rules out moves too.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const {
    TW_ASSERT(world_, "an object's world after its destruction has run");
    return *world_;
  }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // True from the destroy request until the object is gone at the end of the frame.
  bool isDestroying() const { return destroying_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, as attach() gives back only the base type.
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // For a component made elsewhere, such as the result of clone(); ownership passes to this
  // object.
  Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

  // T may also be a base class. The first match in order of attachment wins; null when there is
  // none.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(*c)) out.push_back(t);
    return out;
  }
  // Depth first, this object first. Inactive descendants are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    // Stops the whole branch, not just this object: below an inactive object nothing is active in
    // the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // Begins with this object itself, then climbs to the root; inactive objects are searched too.
  template <class T>
  T* getComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }

  // The raw list, which can still hold components being destroyed; the lookups above filter those
  // out.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handler of that name on every component that has one; others ignore it.
  void sendMessage(std::string_view name, const MessageArg& arg = {});

 private:
  friend class World;
  friend class Transform;

  Component& attach(std::unique_ptr<Component> c);
  void parentChanged();
  // With awakeAllowed false, components not yet awoken are left so and are not enabled; those
  // already awoken are enabled as usual.
  void refreshActive(bool awakeAllowed);
  static bool isGone(const Component& c);
  // Appends to the caller's vector, so one result grows through the recursion, parents ahead of
  // their children.
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children())
      c->gameObject().collectInChildren<T>(out, includeInactive);
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // activeSelf_ combined with the parent's own cached value; refreshActive() updates it. Both
  // start true, which agrees for an object without a parent.
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool keepOnLoad_ = false;
  Transform transform_;
  // Declared after transform_ and therefore destroyed before it, so the transform still exists
  // while component destructors run. The pointers keep each component's address fixed as the list
  // grows.
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because it needs GameObject complete, which Component.h only declares before its
// own class. The component must be attached.
template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

}  // namespace tw
