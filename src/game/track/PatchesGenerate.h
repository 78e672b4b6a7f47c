#pragma once
// Lays a river from a small ring of pieces, stepped on whenever a "Generate" marker leaves the
// boat. Every minute a rapid of 20 s strews rock rows and takes the weapons away; every two
// minutes the banks change between forest and mountains, the mountains opening into caves in
// their second minute. Once the river's time is up the next marker lays the river's end.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class CurvedShaderScript;
class Rapid;

class PatchesGenerate : public Behaviour<PatchesGenerate> {
 public:
  static constexpr float kRapidEvery = 60;
  static constexpr float kRapidLasts = 20;
  static constexpr float kMountainSwitch = 120;
  static constexpr float kCavesAfter = 60;  // into a mountain stretch
  static constexpr float kAhead = 120;      // from a piece's exit to the next piece's origin
  static constexpr float kPieceX = 4;       // the pieces' origin stands off the centre line

  static Ref<PatchesGenerate> instance;

  std::vector<Ref<GameObject>> water;  // template: the ring of river pieces
  Ref<GameObject> end;                 // template: the river's end
  int counter = 2;
  std::vector<Ref<GameObject>> exit;  // template: each piece's exit, in the order of `water`
  // Seconds counter; the river ends once it reaches 0, so a template of -300 gives five
  // minutes of river.
  int time = 0;
  Ref<CurvedShaderScript> shader;  // template
  bool riverEnd = false;
  float count = kRapidEvery;
  bool rapid = false;
  float timer = 0;
  Ref<Rapid> r;
  float mountainCounter = 0;
  bool isMountains = false;  // template: a mountain river starts in the mountains

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onTriggerExit(Collider& other) override;
  void onDestroy() override;

  void CountTime() { ++time; }

 private:
  // The boat's volume goes off for a jump and comes back inside a marker, so one marker can
  // leave it twice; it counts once.
  Ref<GameObject> lastMarker_;
  void advance(float z);
  void showButtons(bool shown);
  // A rapid has taken the weapon and the powers away; the HUD would show the powers again
  // every frame while they have uses, so they are kept away until the rapid ends.
  bool buttonsAway_ = false;
  void dress(GameObject& piece) const;
};

}  // namespace tw
