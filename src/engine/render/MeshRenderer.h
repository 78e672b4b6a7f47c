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

// What a renderer draws: template data, copied whole when its object is cloned. A copy shares
// the material as assigned (an own copy made by material() is shared too, not copied again).
class MeshRendererSettings {
 public:
  MeshPtr mesh;

 protected:
  MeshRendererSettings() = default;
  MeshRendererSettings(MeshPtr m, MaterialPtr material)
      : mesh(std::move(m)), sharedMaterial_(std::move(material)) {}

  MaterialPtr sharedMaterial_;
};

class MeshRenderer final : public Behaviour<MeshRenderer>, public MeshRendererSettings {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material)
      : MeshRendererSettings(std::move(mesh), std::move(material)) {}
  MeshRenderer(const MeshRenderer& other) : Behaviour(other), MeshRendererSettings(other) {}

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

  bool ownsMaterial_ = false;  // sharedMaterial_ is this renderer's own copy
  uint64_t visibleFrame_ = 0;  // RenderScene::renderedFrames when last seen
  LiveSlot slot_;
};

}  // namespace tw
