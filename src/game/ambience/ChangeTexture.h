#pragma once
// A one-shot texture sequence: each time the object is shown it plays its pictures once over
// `speed` seconds, then hides itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace tw {

class Material;

class ChangeTexture final : public Behaviour<ChangeTexture> {
 public:
  std::vector<TexturePtr> tex;  // template
  float speed = 1;              // seconds for the whole sequence
  float counter = 0;
  bool onlyOnce = false;

  // The picture on show, or -1 before the first frame of a sequence.
  int shownIndex() const { return shown_; }

  void onEnable() override;
  void update() override;

 private:
  Material* mat();
  int shown_ = -1;
};

}  // namespace tw
