/*
 * Turns named parameters into state changes, and the states' clips into one offset laid over the
 * transform. Setters write into values_; update() rebinds if the controller changed, then for each
 * layer checks transitions, advances time and combines the sampled pose into offset_. Only
 * applyOffset and removeOffset write the transform, and between them the base and written poses
 * are kept to tell the game's writes apart. Parameter and layer indices are valid only after
 * bind() has sized values_ and layers_ for the current controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tw {

namespace {

const char* typeName(ParameterType t) {
  switch (t) {
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "integer";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

bool isIdentity(const ClipPose& p) {
  return p.position == glm::vec3(0) && p.rotation == glm::vec3(0) && p.scale == glm::vec3(1);
}

// Each axis the game left alone goes back to its base; an axis someone wrote keeps that value.
glm::vec3 restored(const glm::vec3& now, const glm::vec3& written, const glm::vec3& base) {
  // A base y of 1 with an offset of 0.5 is written as 1.5: reading 1.5 gives 1 again, while a 3
  // set by the game stays 3.
  return {now.x == written.x ? base.x : now.x, now.y == written.y ? base.y : now.y,
          now.z == written.z ? base.z : now.z};
}

// Bounds the names remembered for the once-per-name debug line.
constexpr size_t kMaxReported = 64;

}  // namespace

// Parameters --------------------------------------------------------------------------------

bool Animator::bind() {
  const AnimatorController* c = controller.get();
  // A different controller drops all parameter values and layer progress, as their indices belong
  // to the old one.
  if (c == bound_) return c != nullptr;
  bound_ = c;
  values_.clear();
  layers_.clear();
  offset_ = {};
  if (!c) return false;
  for (const auto& p : c->parameters()) values_.push_back(p.initial);
  for (const auto& l : c->layers()) layers_.push_back({l.defaultState, 0, {}, 0, 0});
  return true;
}

void Animator::report(std::string_view name, std::string_view problem) const {
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  // With 64 names stored, a further name is still logged but not remembered, so it is logged on
  // each use.
  if (reported_.size() < kMaxReported) reported_.emplace_back(name);
  log::debug("animator on '{}': '{}' {}, ignored", gameObject().name(), name, problem);
}

const AnimatorParameter* Animator::parameter(std::string_view name, ParameterType type,
                                             int* index) const {
  if (!controller) {
    report(name, "set before a controller");
    return nullptr;
  }
  const int i = controller->parameterIndex(name);
  if (i < 0) {
    report(name, "is not a parameter");
    return nullptr;
  }
  const AnimatorParameter& p = controller->parameters()[static_cast<size_t>(i)];
  if (p.type != type) {
    report(name, fmt::format("is a {}, not a {}", typeName(p.type), typeName(type)));
    return nullptr;
  }
  if (index) *index = i;
  return &p;
}

double* Animator::value(std::string_view name, ParameterType type) {
  int i = -1;
  // The index comes from the current controller, so bind() must bring values_ in line with it
  // before the element is addressed.
  if (!parameter(name, type, &i) || !bind()) return nullptr;
  return &values_[static_cast<size_t>(i)];
}

double Animator::valueOr(std::string_view name, ParameterType type) const {
  int i = -1;
  const AnimatorParameter* p = parameter(name, type, &i);
  if (!p) return 0;
  // Before the first update of a new controller its values are still the declared ones.
  return bound_ == controller.get() ? values_[static_cast<size_t>(i)] : p->initial;
}

void Animator::setTrigger(std::string_view name) {
  if (double* v = value(name, ParameterType::Trigger)) *v = 1;
}
void Animator::resetTrigger(std::string_view name) {
  if (double* v = value(name, ParameterType::Trigger)) *v = 0;
}
void Animator::setBool(std::string_view name, bool b) {
  if (double* v = value(name, ParameterType::Bool)) *v = b ? 1 : 0;
}
bool Animator::getBool(std::string_view name) const {
  return valueOr(name, ParameterType::Bool) != 0;
}
void Animator::setInteger(std::string_view name, int i) {
  if (double* v = value(name, ParameterType::Int)) *v = i;
}
int Animator::getInteger(std::string_view name) const {
  return static_cast<int>(valueOr(name, ParameterType::Int));
}
void Animator::setFloat(std::string_view name, float f) {
  if (double* v = value(name, ParameterType::Float)) *v = f;
}
float Animator::getFloat(std::string_view name) const {
  return static_cast<float>(valueOr(name, ParameterType::Float));
}
bool Animator::hasParameter(std::string_view name) const {
  return controller && controller->parameterIndex(name) >= 0;
}

// States ------------------------------------------------------------------------------------

const AnimatorState* Animator::stateOf(int layer) const {
  // Reads the bound controller, so it gives null until the first bind(). A layer without states
  // gives null too, as its state 0 fails the size check below.
  if (!bound_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const auto& states = bound_->layers()[static_cast<size_t>(layer)].states;
  const int s = layers_[static_cast<size_t>(layer)].state;
  return s >= 0 && s < static_cast<int>(states.size()) ? &states[static_cast<size_t>(s)] : nullptr;
}

int Animator::layerCount() const {
  return controller ? static_cast<int>(controller->layers().size()) : 0;
}

bool Animator::isPlaying(int layer, std::string_view clipName) const {
  const AnimatorState* s = stateOf(layer);
  return s && s->clip && s->clip->name() == clipName;
}

std::string_view Animator::currentClipName(int layer) const {
  const AnimatorState* s = stateOf(layer);
  return s && s->clip ? std::string_view(s->clip->name()) : std::string_view();
}

std::string_view Animator::currentStateName(int layer) const {
  const AnimatorState* s = stateOf(layer);
  return s ? std::string_view(s->name) : std::string_view();
}

float Animator::normalizedTime(int layer) const {
  const AnimatorState* s = stateOf(layer);
  if (!s) return 0;
  // A state without a clip has nothing left to play: it counts as finished.
  const float length = s->clip ? s->clip->length() : 0;
  return length > 0 ? static_cast<float>(layers_[static_cast<size_t>(layer)].time / length) : 1;
}

bool Animator::isInTransition(int layer) const {
  if (!stateOf(layer)) return false;
  const LayerRun& r = layers_[static_cast<size_t>(layer)];
  return r.blendTime < r.blendDuration;
}

ClipPose Animator::layerPose(size_t layer) const {
  const AnimatorState* s = stateOf(static_cast<int>(layer));
  const LayerRun& r = layers_[layer];
  const ClipPose now = s && s->clip ? s->clip->sample(r.time) : ClipPose{};
  // 0.05 s into a 0.2 s blend mixes at 0.25. A duration of 0 fails the comparison, so there is
  // never a division by 0.
  return r.blendTime < r.blendDuration ? blend(r.from, now, r.blendTime / r.blendDuration) : now;
}

void Animator::enter(size_t layer, int state, float seconds, float normalizedTime) {
  LayerRun& r = layers_[layer];
  // Blending from what is shown now, not from the old state, keeps an interrupted blend smooth.
  r.from = layerPose(layer);
  // The pose above has to be taken first, since layerPose reads the state, time and blend fields
  // overwritten from here on.
  r.state = state;
  r.blendTime = 0;
  r.blendDuration = seconds;
  const AnimatorState* s = stateOf(static_cast<int>(layer));
  // The state is already the new one, so this is its clip's length: 0.5 into a 2 s clip starts at
  // 1 s, and a negative start counts as 0.
  r.time = s && s->clip ? std::max(normalizedTime, 0.0f) * s->clip->length() : 0;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
  switchTo(stateName, 0, layer, normalizedTime);
}

void Animator::crossFade(std::string_view stateName, float seconds, int layer) {
  switchTo(stateName, std::max(seconds, 0.0f), layer, 0);
}

void Animator::switchTo(std::string_view stateName, float seconds, int layer,
                        float normalizedTime) {
  if (!bind()) {
    report(stateName, "played before a controller");
    return;
  }
  // stateIndex also returns -1 for a layer out of range, so past the check below the cast of layer
  // is valid.
  const int s = bound_->stateIndex(layer, stateName);
  if (s < 0) {
    report(stateName, fmt::format("is not a state of layer {}", layer));
    return;
  }
  enter(static_cast<size_t>(layer), s, seconds, normalizedTime);
}

// Transitions -------------------------------------------------------------------------------

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    if (c.parameter < 0) return false;
    const double v = values_[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v != 0;
        break;
      case ConditionMode::IfNot:
        ok = v == 0;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ready(const AnimatorTransition& t, size_t layer) const {
  // A transition with neither a condition nor an exit time would fire every frame; it waits
  // for the end of its state instead.
  const bool timed = t.hasExitTime || t.conditions.empty();
  if (!timed) return true;
  const float exitAt = t.hasExitTime ? t.exitTime : 1.0f;
  // A state without a clip reports 1, so it passes an exit time of 1 or less at once. Time grows
  // across loops, so an exit time of 2.5 waits for two and a half plays.
  return normalizedTime(static_cast<int>(layer)) >= exitAt;
}

void Animator::consumeTriggers(const AnimatorTransition& t) {
  // The layers share values_, so a trigger used up by layer 0 is already clear when layer 1 is
  // evaluated in the same update.
  for (const AnimatorCondition& c : t.conditions)
    if (c.parameter >= 0 &&
        bound_->parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
      values_[static_cast<size_t>(c.parameter)] = 0;
}

void Animator::evaluateTransitions(size_t layer) {
  const AnimatorLayer& def = bound_->layers()[layer];
  LayerRun& run = layers_[layer];
  if (def.states.empty()) return;
  // The first pass takes the any-state transitions, the second those leaving the current state.
  // Returning after one enter() keeps another transition from firing on the state just entered.
  for (const bool anyState : {true, false}) {
    for (const AnimatorTransition& t : def.transitions) {
      if (anyState ? t.from != AnimatorController::kAnyState : t.from != run.state) continue;
      // Where self-transitions are allowed and there is no exit time, a condition that stays true,
      // such as a held bool, re-enters the state each update and restarts its clip.
      if (anyState && t.to == run.state && !t.canTransitionToSelf) continue;
      if (!ready(t, layer) || !conditionsHold(t)) continue;
      consumeTriggers(t);
      enter(layer, t.to, t.duration, 0);
      return;
    }
  }
}

// Frame -------------------------------------------------------------------------------------

void Animator::awake() {
  // A copy of a live object carries the source's offset in its pose; take it off so the copy
  // starts from the game's pose. A copy placed somewhere else keeps where it was put.
  removeOffset();
  bind();
}

void Animator::update() {
  // Comparing handles instead of keeping a flag means a copy that carried over the source's
  // registeredAs_ still adds itself to the list.
  if (registeredAs_ != handle()) {
    AnimationSystem::ensure(world()).add(*this);
    registeredAs_ = handle();
  }
  if (!bind()) {
    offset_ = {};
    return;
  }
  // A negative speed counts as 0: the animator holds still and does not run backwards.
  const float dt = world().time().deltaTime * std::max(speed, 0.0f);
  ClipPose total;
  for (size_t i = 0; i < layers_.size(); ++i) {
    // Transitions are checked against the time reached last update and the clock moves afterwards,
    // so a state entered now already gets this frame's step.
    evaluateTransitions(i);
    LayerRun& r = layers_[i];
    if (const AnimatorState* s = stateOf(static_cast<int>(i))) r.time += dt * s->speed;
    r.blendTime += dt;
    total = combine(total, layerPose(i), bound_->layers()[i].weight);
  }
  offset_ = total;
}

void Animator::onDisable() {
  // applyOffset skips a disabled animator, so taking the offset off here leaves the object in the
  // game's pose.
  removeOffset();
}

void Animator::applyOffset() {
  // If an offset were still on, the pose read below would include it and each call would add it
  // once more.
  removeOffset();
  if (!isActiveAndEnabled() || isIdentity(offset_)) return;
  Transform& t = transform();
  basePosition_ = t.localPosition();
  baseRotation_ = t.localRotation();
  baseScale_ = t.localScale();
  t.setLocalPosition(basePosition_ + offset_.position);
  t.setLocalRotation(baseRotation_ * Transform::fromEuler(offset_.rotation));
  t.setLocalScale(baseScale_ * offset_.scale);
  // Read back from the transform, so these are exactly the values it holds: removeOffset compares
  // them with ==, and a rounding difference would look like a write by the game.
  writtenPosition_ = t.localPosition();
  writtenRotation_ = t.localRotation();
  writtenScale_ = t.localScale();
  applied_ = true;
}

void Animator::removeOffset() {
  if (!applied_) return;
  applied_ = false;
  Transform& t = transform();
  t.setLocalPosition(restored(t.localPosition(), writtenPosition_, basePosition_));
  // Rotation is kept or restored as a whole, since a quaternion's components are not independent
  // axes.
  if (t.localRotation() == writtenRotation_) t.setLocalRotation(baseRotation_);
  t.setLocalScale(restored(t.localScale(), writtenScale_, baseScale_));
}

}  // namespace tw
