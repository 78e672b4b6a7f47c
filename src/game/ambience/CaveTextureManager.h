#pragma once
// On each cave section of the track: while any cave section is out, the rock the track pieces
// share wears its snow texture and the follow camera stands further back under the roof; when
// the last one goes, the rock turns back to lava and the camera comes home. The sections count
// themselves in the cave counters, which also silence the fireball throwers.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace tw {

class SmoothFollow;

class CaveTextureManager final : public Behaviour<CaveTextureManager> {
 public:
  TexturePtr lavaTexture;          // template
  TexturePtr snowTexture;          // template
  MaterialPtr sharedMaterial;      // template
  Ref<SmoothFollow> followCamera;  // template
  // Template: where the camera stands in a cave and out of one, and its near clip there.
  float caveDistance = 45, caveHeight = 10, caveNear = 13;
  float openDistance = 32, openHeight = 10, openNear = 11;

  void onEnable() override;
  void onDisable() override;

 private:
  void dress(bool cave);
  bool counted_ = false;
};

}  // namespace tw
