#pragma once
// A bend of the river. When the boat reaches it the follow camera swings around the boat; a
// boat in the outer lane on the side of the bend runs aground and is wrecked, otherwise the
// bend's rock steps aside for three seconds and comes back.
#include "engine/core/Component.h"

namespace tw {

// Marks a bend piece; it carries no behaviour of its own.
class Turns : public Behaviour<Turns> {};

class turnHandler : public Behaviour<turnHandler> {
 public:
  static constexpr int kLeft = 1;
  static constexpr int kRight = 2;
  // Strictly past this x the boat is in the outer lane of the bend.
  static constexpr float kOuterLane = 0.6f;
  static constexpr float kWreckDelay = 0.3f;
  static constexpr float kResetDelay = 3;

  float changeInX = 0;  // template
  float changeInZ = 0;  // template
  Ref<GameObject> player;
  Ref<GameObject> rock;  // template

  void start() override;
  void makeTurn(int number);

 private:
  Task wreck(int side);
  Task reset();
};

// The trigger at a bend: the boat entering it turns the bend. The arrow volume further back
// shows the HUD's arrow for that side as the bend comes up.
class TurnTrigger : public Behaviour<TurnTrigger> {
 public:
  Ref<turnHandler> handler;  // template
  int side = turnHandler::kRight;
  bool arrowOnly = false;  // the warning volume ahead of the bend

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
