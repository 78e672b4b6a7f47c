#pragma once
// Plays a controller on its object: parameters set by name drive the states of each layer,
// and the clips of those states move the object's transform as offsets on top of the game's
// own pose.
//
// Timing: the state machine runs in update(), in game time scaled by `speed` (a time scale of 0
// freezes it). The resulting offset goes onto the transform after every lateUpdate and comes
// off again before the next frame's first stage (AnimationSystem), so game code, physics and
// cameras always read and write the pose the game set, and the renderer draws it with the
// clip's motion on top. A write to the transform made between two frames is kept.
//
// Names the controller does not declare are ignored, with one debug line per name: game code
// may fire "IsHit" at a boat whose animator has no hit state.
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace tw {

class Animator : public Behaviour<Animator> {
 public:
  ControllerPtr controller;
  float speed = 1;

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  // Jumps straight to a state (no blend), at a normalised time into it.
  void play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // Blends into a state over `seconds`.
  void crossFade(std::string_view stateName, float seconds, int layer = 0);

  int layerCount() const;
  bool isPlaying(int layer, std::string_view clipName) const;
  // Empty when the layer's state has no clip or the layer does not exist.
  std::string_view currentClipName(int layer) const;
  std::string_view currentStateName(int layer) const;
  // Seconds into the state over the clip's length; keeps growing past 1 while a loop repeats.
  float normalizedTime(int layer) const;
  bool isInTransition(int layer) const;

  // The offset this frame's evaluation produced.
  const ClipPose& offset() const { return offset_; }

  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;

  struct LayerRun {
    int state = 0;
    double time = 0;  // seconds; double so a state looping for hours keeps its smoothness
    ClipPose from;    // the pose the blend started from
    float blendTime = 0;
    float blendDuration = 0;
  };

  bool bind();
  const AnimatorParameter* parameter(std::string_view name, ParameterType type, int* index) const;
  double* value(std::string_view name, ParameterType type);
  double valueOr(std::string_view name, ParameterType type) const;
  void report(std::string_view name, std::string_view problem) const;
  const AnimatorState* stateOf(int layer) const;
  ClipPose layerPose(size_t layer) const;
  void switchTo(std::string_view stateName, float seconds, int layer, float normalizedTime);
  void enter(size_t layer, int state, float seconds, float normalizedTime);
  void evaluateTransitions(size_t layer);
  bool conditionsHold(const AnimatorTransition& t) const;
  bool ready(const AnimatorTransition& t, size_t layer) const;
  void consumeTriggers(const AnimatorTransition& t);

  // Called by AnimationSystem around the frame.
  void applyOffset();
  void removeOffset();

  const AnimatorController* bound_ = nullptr;
  std::vector<double> values_;
  std::vector<LayerRun> layers_;
  ClipPose offset_;
  mutable std::vector<std::string> reported_;

  Handle registeredAs_{};
  bool applied_ = false;
  glm::vec3 basePosition_{0};
  glm::quat baseRotation_{1, 0, 0, 0};
  glm::vec3 baseScale_{1};
  glm::vec3 writtenPosition_{0};
  glm::quat writtenRotation_{1, 0, 0, 0};
  glm::vec3 writtenScale_{1};
};

}  // namespace tw
