#pragma once
// A short flicker: the object cycles through its materials for a little over half a second,
// then puts itself away. It plays once per object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace tw {

class MeshRenderer;

class ChangeMaterial final : public Behaviour<ChangeMaterial> {
 public:
  static constexpr float kFlickerSeconds = 0.6f;

  std::vector<MaterialPtr> materials;  // template
  float changeInterval = 0.15f;
  Ref<MeshRenderer> rend;
  bool change = false;
  float time = 0;

  void start() override;
  void update() override;
};

}  // namespace tw
