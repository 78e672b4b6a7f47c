#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tw {

// Catalog ------------------------------------------------------------------------------------

void Catalog::addScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}
void Catalog::addTemplate(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)] = std::move(builder);
}
const Catalog::SceneBuilder* Catalog::scene(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}
const Catalog::TemplateBuilder* Catalog::findTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}
std::vector<std::string> Catalog::sceneNames() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : scenes_) out.push_back(name);
  return out;
}

// World --------------------------------------------------------------------------------------

size_t World::nextTypeId() {
  static size_t next = 0;
  return next++;
}

// Another stream of the same seed: the effects vary with the seed as play does.
World::World(const Catalog& catalog, uint64_t seed)
    : catalog_(catalog), random_(seed), effectsRandom_(seed ^ 0x9e3779b97f4a7c15ULL) {}

World::~World() {
  tearingDown_ = true;
  for (auto& o : objects_)
    if (!o->transform().parent()) destroy(*o);
  flushDestroys();
  objects_.clear();
  systems_.clear();
}

GameObject& World::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) o.transform().setParent(parent, false);
  return o;
}

void World::componentAttached(Component& c) {
  if (!c.gameObject().activeInHierarchy()) return;  // awakes on first activation
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  awaken(c);
  if (c.enabled_) enableComponent(c);
}

void World::awaken(Component& c) {
  if (c.awoken_ || c.destroying_) return;
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  c.awoken_ = true;
  c.awake();
}

void World::flushAwakes() {
  // Awake may build more objects; those join the queue and run in this same pass.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i].get();
    if (!c || c->awoken_ || c->destroying_ || !c->gameObject().activeInHierarchy()) continue;
    c->awoken_ = true;
    c->awake();
    if (c->enabled_ && c->gameObject().activeInHierarchy()) enableComponent(*c);
  }
  pendingAwake_.clear();
}

void World::enableComponent(Component& c) {
  if (c.enabledCalled_ || c.destroying_ || !c.awoken_) return;
  c.enabledCalled_ = true;
  if (!c.started_) pendingStart_.emplace_back(&c);
  c.onEnable();
}

void World::disableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.onDisable();
}

GameObject& World::cloneTree(const GameObject& src, Transform* parent) {
  GameObject& o = createObject(src.name(), parent);
  o.tag_ = src.tag_;
  o.layer_ = src.layer_;
  o.activeSelf_ = src.activeSelf_;
  o.activeInHierarchy_ = src.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  o.transform().setLocalPosition(src.transform().localPosition());
  o.transform().setLocalRotation(src.transform().localRotation());
  o.transform().setLocalScale(src.transform().localScale());
  for (const auto& c : src.components_)
    if (!c->destroying_) o.attach(c->clone());
  for (Transform* child : src.transform().children())
    cloneTree(child->gameObject(), &o.transform());
  return o;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
  GameObject* copy = nullptr;
  build([&] { copy = &cloneTree(original, parent); });
  return *copy;
}

GameObject& World::instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
  GameObject* copy = nullptr;
  build([&] {
    copy = &cloneTree(original, parent);
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
  });
  return *copy;
}

GameObject* World::instantiate(std::string_view path, Transform* parent) {
  const Catalog::TemplateBuilder* builder = catalog_.findTemplate(path);
  if (!builder) {
    log::error("no template at '{}'", path);
    return nullptr;
  }
  GameObject* made = nullptr;
  build([&] {
    made = &(*builder)(*this);
    if (parent) made->transform().setParent(parent, false);
  });
  return made;
}

void World::destroy(GameObject& o, float delay) {
  // Asking twice while the first destroy waits for the frame's end is the game's everyday
  // case ("Dead" from two hits in one frame) and does nothing; an object whose destruction has
  // already run is gone, and reaching it is a bug at the caller.
  TW_ASSERT(o.world_ == this, "destroying an object that is already destroyed or of another world");
  if (delay > 0) {
    timedDestroys_.emplace_back(Ref<GameObject>(&o), time_.time + delay);
    return;
  }
  if (o.destroying_) return;
  pendingDestroy_.emplace_back(&o);
  std::vector<GameObject*> stack{&o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroying_ = true;
    for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
  }
}

void World::destroy(Component& c) {
  TW_ASSERT(c.gameObject_ && c.gameObject_->world_ == this,
            "destroying a component that is not attached, already destroyed or of another world");
  if (c.destroying_) return;
  c.destroying_ = true;
  pendingComponentDestroy_.emplace_back(&c);
}

void World::dontDestroyOnLoad(GameObject& o) {
  o.transform().root()->gameObject().keepOnLoad_ = true;
}

GameObject* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroying_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

size_t World::countWithTag(std::string_view tag) const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [&](const auto& o) {
    return o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag;
  }));
}

void World::loadScene(std::string name) {
  if (!catalog_.scene(name)) {
    log::error("no scene named '{}'", name);
    return;
  }
  pendingScene_ = std::move(name);
}

bool World::loadSceneNow(const std::string& name) {
  const Catalog::SceneBuilder* builder = catalog_.scene(name);
  if (!builder) {
    log::error("no scene named '{}'", name);
    return false;
  }
  unloadScene();
  activeScene_ = name;
  build([&] { (*builder)(*this); });
  return true;
}

void World::unloadScene() {
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->keepOnLoad_) destroy(*o);
  flushDestroys();
  // Waiting destroys of objects that are gone are dropped with them.
  std::erase_if(timedDestroys_, [](const auto& t) { return !t.first; });
  forEachSystem([&](EngineSystem& s) { s.sceneChanged(*this); });
}

void World::applySceneLoad() {
  if (pendingScene_.empty()) return;
  const std::string name = std::exchange(pendingScene_, {});
  loadSceneNow(name);
}

void World::runPendingStarts() {
  // Start runs once, just before the first update; components enabled during a start wait
  // for the next frame, as objects spawned mid-frame do.
  std::vector<Ref<Component>> batch;
  batch.swap(pendingStart_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    if (!c || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(ref);  // starts when it is next live
      continue;
    }
    c->started_ = true;
    c->start();
  }
}

template <class Hook>
void World::forEachSystem(Hook hook) {
  ++systemWalks_;
  for (auto& s : systems_) hook(*s);
  --systemWalks_;
}

template <class Hook>
void World::forEachLive(Hook hook) {
  // Walk by index over the count at the start of the pass: objects made during the pass wait a
  // frame, and destroyed ones stay allocated until the end of the frame.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject& o = *objects_[i];
    if (!o.activeInHierarchy_ || o.destroying_) continue;
    const size_t m = o.components_.size();
    for (size_t j = 0; j < m; ++j) {
      Component& c = *o.components_[j];
      if (c.started_ && c.enabled_ && !c.destroying_ && o.activeInHierarchy_) hook(c);
    }
  }
}

void World::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    forEachLive([](Component& c) { c.fixedUpdate(); });
    forEachSystem([&](EngineSystem& s) { s.afterFixedStep(*this, static_cast<float>(step)); });
    time_.inFixedStep = false;
  }
}

void World::runTimedDestroys() {
  for (auto& [ref, due] : timedDestroys_)
    if (GameObject* o = ref.get(); o && time_.time + 1e-6 >= due) {
      destroy(*o);
      ref.reset();
    }
  std::erase_if(timedDestroys_, [](const auto& t) { return !t.first; });
}

void World::destroyTree(GameObject& o) {
  TW_ASSERT(o.world_ == this, "tearing down an object twice");
  std::vector<GameObject*> subtree{&o};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
  for (GameObject* g : subtree)
    for (auto& c : g->components_) disableComponent(*c);
  for (GameObject* g : subtree)
    for (auto& c : g->components_) {
      c->destroying_ = true;
      scheduler_.stopAll(*c);
      scheduler_.cancelAllInvokes(*c);
      if (c->awoken_) c->onDestroy();
    }
  if (o.transform().parent()) {
    std::erase(o.transform().parent()->children_, &o.transform());
  }
  for (GameObject* g : subtree) g->world_ = nullptr;  // marks it for the sweep below
}

void World::flushDestroys() {
  // onDestroy may destroy more; keep going until nothing is left (bounded against cycles).
  bool removedAny = false;
  for (int round = 0; round < 64; ++round) {
    if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) break;
    std::vector<Ref<Component>> comps;
    comps.swap(pendingComponentDestroy_);
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c || !c->gameObject_->world_) continue;
      disableComponent(*c);
      scheduler_.stopAll(*c);
      scheduler_.cancelAllInvokes(*c);
      if (c->awoken_) c->onDestroy();
      auto& list = c->gameObject_->components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<Ref<GameObject>> objs;
    objs.swap(pendingDestroy_);
    for (auto& ref : objs)
      if (GameObject* o = ref.get(); o && o->world_) {
        destroyTree(*o);
        removedAny = true;
      }
  }
  if (removedAny) std::erase_if(objects_, [](const auto& o) { return o->world_ == nullptr; });
}

void World::frame(float unscaledDt, float realDt) {
  // 1. Clocks: every stage of the frame sees the same times.
  time_.unscaledDeltaTime = std::min(std::max(unscaledDt, 0.0f), time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.realtimeSinceStartup += std::max(realDt, 0.0f);
  ++time_.frameCount;

  // 2. Input is read before anyone asks for it. Systems run in their slots' order
  //    (SystemSlot): input, then the UI on the pointer just read, then animation.
  forEachSystem([&](EngineSystem& s) { s.beginFrame(*this); });

  // 3. Start hooks of components that became live, before their first fixed step or update.
  runPendingStarts();

  // 4. Fixed steps from scaled time, so a time scale of 0 also stops physics: each runs the
  //    components' fixedUpdate, then physics integrates and reports contacts.
  runFixedSteps();

  // 5. Per-frame behaviour.
  forEachLive([](Component& c) { c.update(); });

  // 6. Delayed calls, then timed sequences: both see the state the updates left.
  scheduler_.runDelayedCalls(time_);
  scheduler_.resumeSequences(time_, false);

  // 7. Late updates (cameras follow what moved), then what tracks final transforms: animation
  //    poses, then audio sources and the listener.
  forEachLive([](Component& c) { c.lateUpdate(); });
  forEachSystem([&](EngineSystem& s) { s.afterLateUpdate(*this); });

  // 8. End-of-frame waits.
  scheduler_.resumeSequences(time_, true);

  // 9. Destruction last, so nothing in the frame sees a half-removed object; then the scene
  //    change, which must not run while any pass is walking the object list.
  runTimedDestroys();
  flushDestroys();
  applySceneLoad();

  // 10. Rendering follows the frame, outside it: the render system collects the scene as the
  //     frame left it and changes nothing.
}

}  // namespace tw
