/*
 * Builds a controller's tables and looks up names in them. Parameters, layers and states have to
 * be declared before the transitions that use them, because names are turned into indices at the
 * moment of the call. Bad names are logged, not thrown: lookups give -1, and a transition that
 * cannot be made yields a builder whose calls do nothing. Animators work with the stored indices,
 * so entries are only ever appended, not reordered or removed.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace tw {

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::add(
    std::string_view parameter, ConditionMode mode, double threshold) {
  // A null transition_ means the transition was refused and logged, so the rest of the chain runs
  // without effect.
  if (!transition_) return *this;
  const int index = controller_.parameterIndex(parameter);
  if (index < 0)
    log::error("animator controller '{}': condition on unknown parameter '{}' never holds",
               controller_.name(), parameter);
  // An unknown name is still stored, as index -1, so the transition never fires. Dropping the
  // condition could leave the list empty, and the transition would then fire at the end of its
  // state.
  transition_->conditions.push_back({index, mode, threshold});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::when(
    std::string_view parameter) {
  return add(parameter, ConditionMode::If, 0);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::whenNot(
    std::string_view parameter) {
  return add(parameter, ConditionMode::IfNot, 0);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::when(
    std::string_view parameter, ConditionMode mode, double threshold) {
  return add(parameter, mode, threshold);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::exitTime(
    float normalizedTime) {
  if (transition_) {
    // Without the flag, ready() lets a transition that has conditions fire at any point of the
    // state.
    transition_->hasExitTime = true;
    transition_->exitTime = normalizedTime;
  }
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::blend(float seconds) {
  // Negative and NaN lengths both fail the test and become 0, a cut without a blend.
  if (transition_) transition_->duration = seconds > 0 ? seconds : 0;
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::notToSelf() {
  if (transition_) transition_->canTransitionToSelf = false;
  return *this;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController& AnimatorController::addParameter(std::string name, ParameterType type,
                                                     double initial) {
  // The first declaration stays in force, with its type and initial value.
  if (parameterIndex(name) >= 0) {
    log::error("animator controller '{}': parameter '{}' declared twice", name_, name);
    return *this;
  }
  parameters_.push_back({std::move(name), type, initial});
  return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), ParameterType::Trigger, 0);
}
AnimatorController& AnimatorController::addBool(std::string name, bool initial) {
  return addParameter(std::move(name), ParameterType::Bool, initial ? 1 : 0);
}
AnimatorController& AnimatorController::addInteger(std::string name, int initial) {
  return addParameter(std::move(name), ParameterType::Int, initial);
}
AnimatorController& AnimatorController::addFloat(std::string name, float initial) {
  return addParameter(std::move(name), ParameterType::Float, initial);
}

int AnimatorController::addLayer(std::string name, float weight) {
  layers_.push_back({std::move(name), weight, {}, {}, 0});
  return static_cast<int>(layers_.size()) - 1;
}

int AnimatorController::addState(int layer, std::string name, ClipPtr clip, float speed) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    log::error("animator controller '{}': no layer {} for state '{}'", name_, layer, name);
    return -1;
  }
  auto& states = layers_[static_cast<size_t>(layer)].states;
  states.push_back({std::move(name), std::move(clip), speed});
  return static_cast<int>(states.size()) - 1;
}

void AnimatorController::setDefaultState(int layer, std::string_view state) {
  // An animator copies the default state when it binds, so one already bound to this controller
  // does not move to the new default.
  const int s = stateIndex(layer, state);
  if (s < 0) {
    log::error("animator controller '{}': no state '{}' to be the default", name_, state);
    return;
  }
  layers_[static_cast<size_t>(layer)].defaultState = s;
}

AnimatorController::TransitionBuilder AnimatorController::makeTransition(int layer, int from,
                                                                         std::string_view to) {
  const int target = stateIndex(layer, to);
  if (target < 0) {
    log::error("animator controller '{}': transition to unknown state '{}'", name_, to);
    return TransitionBuilder(*this, nullptr);
  }
  auto& list = layers_[static_cast<size_t>(layer)].transitions;
  list.push_back({});
  list.back().from = from;
  list.back().to = target;
  // The pointer leads into the layer's vector. The next transition added to this layer may
  // reallocate it, which is why a builder must not outlive its statement.
  return TransitionBuilder(*this, &list.back());
}

AnimatorController::TransitionBuilder AnimatorController::addTransition(int layer,
                                                                        std::string_view from,
                                                                        std::string_view to) {
  const int source = stateIndex(layer, from);
  // This has to be caught here: the -1 of an unknown name equals kAnyState, so passing it on would
  // make a transition out of every state of the layer.
  if (source < 0) {
    log::error("animator controller '{}': transition from unknown state '{}'", name_, from);
    return TransitionBuilder(*this, nullptr);
  }
  return makeTransition(layer, source, to);
}

AnimatorController::TransitionBuilder AnimatorController::addAnyStateTransition(
    int layer, std::string_view to) {
  return makeTransition(layer, kAnyState, to);
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::layerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
  // Callers lean on this check as well: a result of 0 or more proves that the layer can index
  // layers_.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace tw
