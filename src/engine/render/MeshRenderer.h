#pragma once
// Draws a mesh with a material at its object's transform, while the component is enabled and
// its object active. Repeated meshes are instanced by the renderer: a screen full of coins
// costs one draw call per distinct mesh and texture, whatever their colours.
//
//   auto& r = obj.addComponent<MeshRenderer>(coinMesh, coinMaterial);  // shared material
//   r.material().color.w = 0.5f;   // this renderer's own copy from now on
//   if (!r.isVisible()) ...        // no camera saw it in the last frame
#include "engine/core/Component.h"
#include "engine/render/LiveSet.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace tw {

class MeshRenderer final : public Behaviour<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material)
      : mesh(std::move(mesh)), sharedMaterial_(std::move(material)) {}
  MeshRenderer(const MeshRenderer& other);

  MeshPtr mesh;

  // The material as assigned; shared with every renderer that was given it.
  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  // Assigns a material (shared); drops this renderer's own copy, if it had one.
  void setSharedMaterial(MaterialPtr material);
  // This renderer's own material: a copy of the shared one, made on first use. A renderer with
  // no material gets a plain white one.
  Material& material();
  // What is drawn: the own copy if there is one, else the shared material, else white.
  const Material& renderMaterial() const;

  // True when the main camera saw its bounds in the last frame drawn. Headless (nothing
  // renders this world) it tests the bounds against Camera::main now.
  bool isVisible() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class FramePlan;

  MaterialPtr sharedMaterial_;
  bool ownsMaterial_ = false;  // sharedMaterial_ is this renderer's own copy
  uint64_t visibleFrame_ = 0;  // RenderScene::renderedFrames when last seen
  LiveSlot slot_;
};

}  // namespace tw
