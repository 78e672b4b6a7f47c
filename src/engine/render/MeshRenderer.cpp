#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderScene.h"

namespace tw {

namespace {
const Material& whiteMaterial() {
  static const Material white(glm::vec4(1), "Default");
  return white;
}
}  // namespace

// A copy of an object shares the material it was given, even a copy the original made for
// itself; asking the copy for its own material then makes another.
void MeshRenderer::setSharedMaterial(MaterialPtr material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial_ =
        std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : whiteMaterial());
    sharedMaterial_->name += " (Instance)";
    ownsMaterial_ = true;
  }
  return *sharedMaterial_;
}

const Material& MeshRenderer::renderMaterial() const {
  return sharedMaterial_ ? *sharedMaterial_ : whiteMaterial();
}

bool MeshRenderer::isVisible() const {
  if (!isActiveAndEnabled() || !mesh) return false;
  const RenderScene* scene = RenderScene::find(world());
  if (scene && scene->renderedFrames > 0) return visibleFrame_ == scene->renderedFrames;
  const Camera* camera = Camera::main(world());
  if (!camera) return false;
  const glm::vec2 size = scene ? scene->settings.screenSize : glm::vec2(540, 960);
  const Frustum frustum(camera->projectionMatrix(size) * camera->viewMatrix());
  return frustum.intersects(Frustum::worldBounds(*mesh, transform().localToWorld()));
}

void MeshRenderer::onEnable() {
  RenderScene::ensure(world()).meshRenderers.add(this, slot_);
}
void MeshRenderer::onDisable() {
  RenderScene::ensure(world()).meshRenderers.remove(slot_);
}

}  // namespace tw
