#pragma once
// What an animator runs: named parameters, layers of states that each play a clip, and the
// transitions between them. A controller is built once by content code and then shared,
// read-only, by every animator that uses it (every crocodile copy shares one).
//
// Layers play at the same time and their offsets add up, so a boat can bob, lean and shake at
// once. In each layer, per update, at most one transition fires: first the any-state ones, then
// those of the current state, each in the order added. A transition fires when all its
// conditions hold and, if it has an exit time, the state's normalised time has reached it.
// The triggers its conditions test are used up when it fires.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace tw {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  double initial = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // -1 (an unknown name) never holds
  ConditionMode mode = ConditionMode::If;
  double threshold = 0;
};

struct AnimatorState {
  std::string name;
  ClipPtr clip;  // null: an empty state that adds nothing
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // a state index, or AnimatorController::kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;     // normalised time of the source state
  float duration = 0.1f;  // seconds of blend into the new state
  bool canTransitionToSelf = true;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;
};

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  // Fills in one transition just added; keep it only within the statement that added it.
  class TransitionBuilder {
   public:
    TransitionBuilder(AnimatorController& controller, AnimatorTransition* transition)
        : controller_(controller), transition_(transition) {}
    // A trigger or a bool that is set.
    TransitionBuilder& when(std::string_view parameter);
    // A bool that is clear.
    TransitionBuilder& whenNot(std::string_view parameter);
    // A number compared with a threshold (integers and floats).
    TransitionBuilder& when(std::string_view parameter, ConditionMode mode, double threshold);
    TransitionBuilder& exitTime(float normalizedTime);
    TransitionBuilder& blend(float seconds);
    // For any-state transitions: not while the destination already plays.
    TransitionBuilder& notToSelf();

   private:
    TransitionBuilder& add(std::string_view parameter, ConditionMode mode, double threshold);
    AnimatorController& controller_;
    AnimatorTransition* transition_;  // null when the transition could not be made
  };

  explicit AnimatorController(std::string name);

  AnimatorController& addTrigger(std::string name);
  AnimatorController& addBool(std::string name, bool initial = false);
  AnimatorController& addInteger(std::string name, int initial = 0);
  AnimatorController& addFloat(std::string name, float initial = 0);

  // Returns the new layer's index.
  int addLayer(std::string name, float weight = 1);
  // Adds a state to a layer; the first state of a layer is its default. Returns its index.
  int addState(int layer, std::string name, ClipPtr clip, float speed = 1);
  void setDefaultState(int layer, std::string_view state);
  TransitionBuilder addTransition(int layer, std::string_view from, std::string_view to);
  TransitionBuilder addAnyStateTransition(int layer, std::string_view to);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  int parameterIndex(std::string_view name) const;
  int layerIndex(std::string_view name) const;
  int stateIndex(int layer, std::string_view name) const;

 private:
  AnimatorController& addParameter(std::string name, ParameterType type, double initial);
  TransitionBuilder makeTransition(int layer, int from, std::string_view to);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace tw
