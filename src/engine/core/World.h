#pragma once
// The world: every live object, the clocks, the scheduler, the scene and template catalogue,
// and the engine systems (input, physics, ...) that take part in the frame. One function,
// World::frame, states the frame order.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace tw {

class World;

// Scenes by name and templates by path ("Prefabs/HUD"), as a scene editor would hold them.
class Catalog {
 public:
  using SceneBuilder = std::function<void(World&)>;
  using TemplateBuilder = std::function<GameObject&(World&)>;

  void addScene(std::string name, SceneBuilder builder);
  void addTemplate(std::string path, TemplateBuilder builder);
  const SceneBuilder* scene(std::string_view name) const;
  const TemplateBuilder* findTemplate(std::string_view path) const;
  std::vector<std::string> sceneNames() const;

 private:
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

// Where each engine system runs in the frame: systems run their hooks in this order, whatever
// order they were added in. World::frame says when each hook runs.
enum class SystemSlot {
  Input,      // beginFrame: the pointer, keys and swipes of this frame, before anyone asks
  Ui,         // beginFrame: which control the pointer is on, from the input just read
  Physics,    // afterFixedStep: integrates and reports contacts each fixed step
  Animation,  // beginFrame: drops last frame's offsets; afterLateUpdate: poses after every move
  Audio,      // afterLateUpdate: sources and the listener follow their final transforms
  Render,     // collects what is drawn; reads the scene and changes nothing
};

// An engine service that takes part in the frame. Every hook is optional; the slot is not.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual SystemSlot slot() const = 0;
  // Before any component runs: read the platform's input for this frame.
  virtual void beginFrame(World&) {}
  // Each fixed step, after the components' fixedUpdate: physics integrates here, so forces set
  // in fixedUpdate act in the same step, and delivers its contact events.
  virtual void afterFixedStep(World&, float /*dt*/) {}
  // After every lateUpdate: effects that follow their final transforms.
  virtual void afterLateUpdate(World&) {}
  // The scene is about to be replaced; its objects are already gone.
  virtual void sceneChanged(World&) {}
};

class World {
 public:
  explicit World(const Catalog& catalog, uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects --------------------------------------------------------------------------------
  GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& instantiate(const GameObject& original, const glm::vec3& position,
                          const glm::quat& rotation, Transform* parent = nullptr);
  // Runs the template's builder; null (and a log line) for an unknown path.
  GameObject* instantiate(std::string_view templatePath, Transform* parent = nullptr);
  void destroy(GameObject& object, float delaySeconds = 0);
  void destroy(Component& component);
  void dontDestroyOnLoad(GameObject& object);

  // Active objects only, in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  size_t countWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  // Runs f with awake deferred until it returns, the way a scene or template is loaded: every
  // object and field is in place before the first awake runs.
  template <class F>
  void build(F&& f) {
    ++buildDepth_;
    f();
    if (--buildDepth_ == 0) flushAwakes();
  }

  // Scenes ---------------------------------------------------------------------------------
  // Replaces the scene at the end of the frame; objects kept across loads stay.
  void loadScene(std::string name);
  // Replaces it at once (launch, tests). False for an unknown scene.
  bool loadSceneNow(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }
  bool hasScene(std::string_view name) const { return catalog_.scene(name) != nullptr; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  const Catalog& catalog() const { return catalog_; }

  // Clocks, randomness, scheduling -----------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  // Draws that only change how things look (particles): a stream of their own, so an effect
  // shown, skipped or given more particles never moves what play draws next.
  Random& effectsRandom() { return effectsRandom_; }
  Scheduler& scheduler() { return scheduler_; }

  // Advances one frame. unscaledDt is the frame's duration; realDt the wall-clock time that
  // passed (equal to unscaledDt in headless runs).
  void frame(float unscaledDt, float realDt);

  // Systems and services -------------------------------------------------------------------
  // Adds a system in its slot's place (after any of the same slot). Not from inside a system's
  // hook (a contact callback, say), which walks the very list it would change.
  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    TW_ASSERT(systemWalks_ == 0, "adding a system from inside a system's hook");
    T& ref = *system;
    const auto place = std::find_if(systems_.begin(), systems_.end(),
                                    [&](const auto& s) { return s->slot() > ref.slot(); });
    systems_.insert(place, std::move(system));
    return ref;
  }
  // The world's system of this type, or nullptr when it has none.
  template <class T>
  T* system() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // Non-owning registry for platform services (the store, audio, the platform itself).
  template <class T>
  void setService(T* service) {
    const size_t id = typeId<T>();
    if (services_.size() <= id) services_.resize(id + 1, nullptr);
    services_[id] = service;
  }
  template <class T>
  T* service() const {
    const size_t id = typeId<T>();
    return id < services_.size() ? static_cast<T*>(services_[id]) : nullptr;
  }

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class GameObject;
  friend class Component;

  template <class T>
  static size_t typeId() {
    static const size_t id = nextTypeId();
    return id;
  }
  static size_t nextTypeId();

  void componentAttached(Component& c);
  void awaken(Component& c);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void flushAwakes();
  void runPendingStarts();
  template <class Hook>
  void forEachLive(Hook hook);
  template <class Hook>
  void forEachSystem(Hook hook);
  void runFixedSteps();
  void runTimedDestroys();
  void flushDestroys();
  void destroyTree(GameObject& o);
  void applySceneLoad();
  void unloadScene();
  GameObject& cloneTree(const GameObject& src, Transform* parent);

  const Catalog& catalog_;
  Time time_;
  Random random_;
  Random effectsRandom_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<std::pair<Ref<GameObject>, double>> timedDestroys_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  int systemWalks_ = 0;  // hooks of systems_ running now
  std::vector<void*> services_;
  std::string activeScene_;
  std::string pendingScene_;
  double fixedAccumulator_ = 0;
  int buildDepth_ = 0;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

}  // namespace tw
