/*
 * Turns the world's current state into flat arrays ready for drawing. The camera is gathered
 * first, because light ranking, culling, depth and ribbon facing read the eye, axes and matrices
 * it sets; without a camera the build stops there. Mesh renderers become Items, one per visible
 * piece, which are sorted and then folded into batches that index one shared instance array.
 * Particles and trails come from a separate pass over the world's objects and fill their own
 * buffers.
 */
#include "engine/render/FramePlan.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderScene.h"
#include "engine/render/WaterSurface.h"

namespace tw {

namespace {

// Used when a scene has neither a directional light nor a sky: a plain morning light from
// above and behind, so a bare scene still reads in 3D.
constexpr glm::vec3 kDefaultLight{0.35f, 0.8f, -0.45f};

bool live(const Component& c) {
  return c.enabled() && c.gameObject().activeInHierarchy();
}

}  // namespace

void FramePlan::build(World& world, glm::vec2 drawableSize, uint64_t frameStamp) {
  RenderScene& scene = RenderScene::ensure(world);
  settings = scene.settings;
  time = world.time().time;
  sky = scene.skies.first();
  palette = sky ? sky->palette() : SkyPalette{};
  water = scene.waters.first();
  post = scene.postVolumes.first();

  // Emptied ahead of the camera check, so a frame without a camera keeps nothing from the last
  // one. The batches also hold pointers to mesh handles obtained through lods_, so they go before
  // the sweep below.
  instances.clear();
  opaque.clear();
  transparent.clear();
  particles.clear();
  trailVertices.clear();
  trailIndices.clear();
  culled = 0;

  drawableHeight_ = drawableSize.y;
  // Copies of meshes that are gone go now and then, like the GPU copies.
  if (++builds_ % 240 == 0) lods_.sweep();
  gatherCamera(world, drawableSize);
  // Has to follow gatherCamera, which writes clearColor: fog wins over the sky's horizon, which
  // wins over the camera's background.
  clearColor = settings.fog ? settings.fogColor : clearColor;
  if (!hasCamera) return;
  gatherLights(world);
  gatherMeshes(world, frameStamp);
  gatherEffects(world);
}

void FramePlan::gatherCamera(World& world, glm::vec2 size) {
  const Camera* camera = Camera::main(world);
  hasCamera = camera != nullptr;
  if (!camera) {
    clearColor = {0.08f, 0.09f, 0.11f, 1};
    return;
  }
  view = camera->viewMatrix();
  projection = camera->projectionMatrix(size);
  const Transform& t = camera->transform();
  eye = t.position();
  cameraRight = t.right();
  cameraUp = t.up();
  cameraForward = t.forward();
  clearColor = camera->backgroundColor;
  if (sky) clearColor = glm::vec4(palette.horizon, 1);
}

void FramePlan::gatherLights(World& world) {
  const RenderScene& scene = RenderScene::ensure(world);
  // Below zero means no sun found yet. A directional light dimmed to 0 still counts as found, so
  // neither the sky nor the default light replaces it.
  sunIntensity = -1;
  pointLightCount = 0;
  std::array<float, 4> score{};
  for (const Light* light : scene.lights.items()) {
    if (light->type == LightType::Directional) {
      if (sunIntensity < 0) {
        sunDirection = -glm::normalize(light->transform().forward());
        sunColor = light->color;
        sunIntensity = light->intensity * light->gain;
      }
      continue;
    }
    const glm::vec3 pos = light->transform().position();
    // Distance from the eye to the edge of the light's reach: 20 units away with range 12 scores
    // 8, and a negative score means the eye is inside the reach.
    const float s = glm::length(pos - eye) - light->range;
    // Keep the few whose reach comes nearest the camera, in order.
    int at = pointLightCount;
    while (at > 0 && score[at - 1] > s) --at;
    // The list is full and every kept light scores as low or lower.
    if (at >= Light::kMaxPointLights) continue;
    // With a full list this is the last slot, so the shift below overwrites the worst light. Kept
    // scores 1, 4, 6, 9 and a new 5 become 1, 4, 5, 6.
    const int last = std::min(pointLightCount, Light::kMaxPointLights - 1);
    for (int i = last; i > at; --i) {
      pointLights[i] = pointLights[i - 1];
      score[i] = score[i - 1];
    }
    pointLights[at] = {pos, std::max(light->range, 0.01f),
                       light->color * light->intensity * light->gain};
    score[at] = s;
    pointLightCount = std::min(pointLightCount + 1, Light::kMaxPointLights);
  }
  if (sunIntensity >= 0) return;
  if (sky) {
    sunDirection = palette.lightDirection;
    sunColor = palette.lightColor;
    sunIntensity = palette.lightIntensity;
  } else {
    sunDirection = glm::normalize(kDefaultLight);
    sunColor = glm::vec3(1, 0.97f, 0.92f);
    sunIntensity = 0.85f;
  }
}

void FramePlan::gatherMeshes(World& world, uint64_t frameStamp) {
  RenderScene& scene = RenderScene::ensure(world);
  const Frustum frustum(projection * view);
  opaqueItems_.clear();
  transparentItems_.clear();
  for (MeshRenderer* r : scene.meshRenderers.items()) {
    if (!r->mesh || r->mesh->vertices.empty()) continue;
    const Material& m = r->renderMaterial();
    if (m.transparent && m.color.w <= 0) continue;  // faded out completely
    const glm::mat4& model = r->transform().localToWorld();
    const glm::vec2 bend = m.hasBend() ? m.bend() : settings.bend;
    // Measured along the view direction from the object's origin, not as a straight distance; the
    // transparent sort uses it.
    const float depth = glm::dot(glm::vec3(model[3]) - eye, cameraForward);
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    // The mesh's copy at the level its nearest point needs, or empty when out of view.
    const int pieces = lods_.pieceCount(r->mesh);
    // More than one piece means the mesh was cut up, which earns the looser backdrop limit.
    const float lodPixels = pieces > 1 ? kBackdropLodPixels : kLodPixels;
    // Returns null when the box is out of view, otherwise the handle of the level to draw. The box
    // comes from the full mesh or piece and is widened for the bend, so culling does not depend on
    // the level chosen.
    auto choose = [&](const Mesh& whole, auto&& atLevel) -> const MeshPtr* {
      const Aabb box =
          Frustum::bent(Frustum::worldBounds(whole, model), eye, bend, settings.bendDistance);
      if (!frustum.intersects(box)) return nullptr;
      // How wide a pixel is where the mesh comes nearest, in the mesh's own units.
      const float near = glm::length(glm::clamp(eye, box.min, box.max) - eye);
      // The eye is inside the box, or the scale is zero: there is no distance or size to judge by,
      // so full detail is used.
      if (!(near > 0 && scale > 0)) return &atLevel(0);
      // The view is 2 * near / projection[1][1] world units high at that distance. With a 90
      // degree field of view the divisor is 1, so 96 units away on 960 pixels a pixel covers 0.2
      // units. Dividing by scale below brings this into mesh units.
      const float pixel = 2 * near / (projection[1][1] * std::max(drawableHeight_, 1.0f));
      // Through fog a facet's error shows only by the share of its colour that comes through.
      const float fogged = settings.fog ? settings.fogDensity * near : 0.0f;
      // With density 0.01 at 100 units, exp(-1) lets about 0.37 through, so the allowed error
      // grows about 2.7 times. The floor of 0.02 caps that growth at 50 times.
      const float through = std::max(std::exp(-fogged * fogged), 0.02f);
      return &atLevel(MeshLod::levelFor(lodPixels * pixel / (scale * through)));
    };
    auto& items = m.transparent ? transparentItems_ : opaqueItems_;
    // The determinant is negative for an odd number of flipped axes: scale (-1, 1, 1) mirrors,
    // (-1, -1, 1) is only a rotation.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    bool seen = false;
    for (int p = 0; p < pieces; ++p) {
      const MeshPtr* mesh = nullptr;
      // A whole mesh is tested by its own bounds. A cut one is tested piece by piece, so the parts
      // out of view drop out and each part picks its own level.
      if (pieces == 1) {
        mesh = choose(*r->mesh,
                      [&](int level) -> const MeshPtr& { return lods_.get(r->mesh, level); });
      } else if (const MeshPtr& whole = lods_.piece(r->mesh, p, 0)) {
        mesh = choose(*whole,
                      [&](int level) -> const MeshPtr& { return lods_.piece(r->mesh, p, level); });
      }
      if (!mesh || !*mesh) continue;
      seen = true;
      items.push_back({r, mesh, &m, &model, depth, mirrored});
    }
    if (!seen) {
      // Counts renderers, not pieces, and leaves out those skipped earlier for an empty mesh or a
      // faded material.
      ++culled;
      continue;
    }
    r->visibleFrame_ = frameStamp;
  }
  // Opaque: one batch per mesh and texture. Transparent: far to near, and neighbours that
  // share mesh and texture still draw together.
  std::sort(opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
    const Mesh* ma = a.mesh->get();
    const Mesh* mb = b.mesh->get();
    // std::less gives unrelated pointers a consistent total order, which the built-in < does not
    // promise. Only the grouping matters here, not which mesh comes first.
    if (ma != mb) return std::less<const Mesh*>()(ma, mb);
    if (a.mirrored != b.mirrored) return b.mirrored;
    return std::less<const Texture*>()(a.material->mainTexture().get(),
                                       b.material->mainTexture().get());
  });
  std::sort(transparentItems_.begin(), transparentItems_.end(),
            [](const Item& a, const Item& b) { return a.depth > b.depth; });
  batch(opaqueItems_, opaque);
  batch(transparentItems_, transparent);
}

void FramePlan::batch(std::vector<Item>& items, std::vector<DrawBatch>& out) {
  for (const Item& it : items) {
    const Material& m = *it.material;
    const MeshPtr* mesh = it.mesh;
    const TexturePtr* tex = m.mainTexture() ? &m.mainTexture() : nullptr;
    // Only the last batch is compared, so the input order decides the grouping: meshes A, A, B, A
    // give three batches. That keeps transparent items far to near.
    const bool joins =
        !out.empty() && out.back().mesh->get() == mesh->get() &&
        out.back().mirrored == it.mirrored &&
        (out.back().texture ? out.back().texture->get() : nullptr) == (tex ? tex->get() : nullptr);
    // firstInstance is taken before this item's instance is appended. Both lists append to the
    // same instances array, so each batch's run stays contiguous.
    if (!joins) out.push_back({mesh, tex, static_cast<uint32_t>(instances.size()), 0, it.mirrored});
    ++out.back().instanceCount;
    InstanceData& d = instances.emplace_back();
    d.model = *it.model;
    d.color = m.color;
    d.uvTransform = glm::vec4(m.mainTextureScale(), m.mainTextureOffset());
    // Must stay the same choice as in gatherMeshes, or meshes would be culled for a different bend
    // than they are drawn with.
    const glm::vec2 bend = m.hasBend() ? m.bend() : settings.bend;
    d.extra = glm::vec4(bend, m.emission, 0);
  }
}

void FramePlan::gatherEffects(World& world) {
  // Effects are few and owned by another module; a pass over the objects finds them without
  // asking that module to register anywhere. typeid is exact and cheap next to dynamic_cast.
  for (const auto& object : world.objects()) {
    if (!object->activeInHierarchy() || object->isDestroying()) continue;
    for (const auto& c : object->components()) {
      const Component& component = *c;
      const std::type_info& type = typeid(component);
      // An exact type match makes the static_cast valid; a class derived from either effect would
      // not be picked up.
      if (type == typeid(ParticleSystem)) {
        if (live(component)) addParticles(static_cast<const ParticleSystem&>(component));
      } else if (type == typeid(TrailRenderer)) {
        if (live(component)) addTrail(static_cast<const TrailRenderer&>(component));
      }
    }
  }
}

void FramePlan::addParticles(const ParticleSystem& system) {
  const bool local = !system.worldSpace;
  const glm::mat4& model = system.transform().localToWorld();
  for (const Particle& p : system.particles()) {
    if (p.size <= 0 || p.color.w <= 0) continue;
    // Only the position goes through the transform; the object's scale does not change the
    // particle's size.
    const glm::vec3 pos = local ? glm::vec3(model * glm::vec4(p.position, 1)) : p.position;
    particles.push_back({glm::vec4(pos, p.size), p.color});
  }
}

void FramePlan::addTrail(const TrailRenderer& trail) {
  const auto& pts = trail.points();
  if (pts.size() < 2) return;
  // Trails share one vertex buffer, so this one's indices start after the vertices already there.
  const uint32_t base = static_cast<uint32_t>(trailVertices.size());
  const float life = trail.time > 0 ? trail.time : 1.0f;
  for (size_t i = 0; i < pts.size(); ++i) {
    const glm::vec3 p = pts[i].position;
    // Spans both neighbours, which smooths the ribbon at corners; the first and last points use
    // the one neighbour they have.
    const glm::vec3 along =
        pts[std::min(i + 1, pts.size() - 1)].position - pts[i ? i - 1 : 0].position;
    // Face the camera: the ribbon widens across the line of sight.
    glm::vec3 side = glm::cross(along, eye - p);
    const float len = glm::length(side);
    // The cross product vanishes where the trail runs straight at the eye or its points coincide,
    // and normalizing it would divide by zero.
    side = len > 1e-6f ? side / len : cameraRight;
    // Age 0.5 of a life of 2 gives 0.25, so a width going from 1 to 0 is 0.75 there.
    const float t = std::clamp(pts[i].age / life, 0.0f, 1.0f);
    const float half = 0.5f * glm::mix(trail.startWidth, trail.endWidth, t);
    const glm::vec4 color = glm::mix(trail.startColor, trail.endColor, t);
    trailVertices.push_back({p - side * half, color});
    trailVertices.push_back({p + side * half, color});
  }
  for (uint32_t i = 0; i + 1 < pts.size(); ++i) {
    const uint32_t a = base + 2 * i;
    // Two triangles per segment over the point pairs: with base 0 and i = 1 they are 2, 3, 4 and
    // 3, 5, 4.
    for (uint32_t idx : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) trailIndices.push_back(idx);
  }
}

}  // namespace tw
