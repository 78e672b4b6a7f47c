#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiGeometry.h"

namespace tw {
namespace {

constexpr float kTau = 6.28318530717958647692f;

// Texture coordinate of a point of r, with the sprite's v running top to bottom.
glm::vec2 uvAt(const UiRect& r, const glm::vec4& uv, glm::vec2 p) {
  const float fx = r.width > 0 ? (p.x - r.x) / r.width : 0;
  const float fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy};
}

// A rectangle of own space as a quad, corners counter-clockwise from the bottom-left.
void emitRect(UiBatcher& out, const UiGeometry& g, const TexturePtr& tex, const UiRect& part,
              const UiRect& whole, const glm::vec4& uv, const glm::vec4& color) {
  if (part.empty()) return;
  const glm::vec2 c[4] = {
      part.min(), {part.x + part.width, part.y}, part.max(), {part.x, part.y + part.height}};
  const glm::vec2 pos[4] = {g.toWindow(c[0]), g.toWindow(c[1]), g.toWindow(c[2]), g.toWindow(c[3])};
  const glm::vec2 tuv[4] = {uvAt(whole, uv, c[0]), uvAt(whole, uv, c[1]), uvAt(whole, uv, c[2]),
                            uvAt(whole, uv, c[3])};
  out.quad(tex, pos, tuv, color);
}

float clamp01(float v) {
  return v > 0 ? std::min(v, 1.0f) : 0.0f;
}  // NaN reads as 0

}  // namespace

glm::vec4 Image::spriteUv() const {
  const Texture* t = sprite.texture.get();
  if (!t || t->width <= 0 || t->height <= 0) return {0, 0, 1, 1};
  if (!(sprite.rect.z > 0) || !(sprite.rect.w > 0)) return {0, 0, 1, 1};
  const auto w = static_cast<float>(t->width), h = static_cast<float>(t->height);
  return {sprite.rect.x / w, sprite.rect.y / h, (sprite.rect.x + sprite.rect.z) / w,
          (sprite.rect.y + sprite.rect.w) / h};
}

UiRect Image::drawRect(const UiRect& rect) const {
  if (!preserveAspect || !sprite.texture || rect.empty()) return rect;
  glm::vec2 size = sprite.rect.z > 0 && sprite.rect.w > 0
                       ? glm::vec2(sprite.rect.z, sprite.rect.w)
                       : glm::vec2(sprite.texture->width, sprite.texture->height);
  if (!(size.x > 0) || !(size.y > 0)) return rect;
  const float s = std::min(rect.width / size.x, rect.height / size.y);
  size *= s;
  return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

void Image::populate(UiBatcher& out, const UiGeometry& geometry, const glm::vec4& color) {
  const UiRect r = drawRect(geometry.rect);
  if (r.empty()) return;
  switch (type) {
    case Type::Simple:
      populateSimple(out, geometry, r, color);
      break;
    case Type::Sliced:
      populateSliced(out, geometry, r, color);
      break;
    case Type::Filled:
      populateFilled(out, geometry, r, color);
      break;
  }
}

void Image::populateSimple(UiBatcher& out, const UiGeometry& g, const UiRect& r,
                           const glm::vec4& color) {
  emitRect(out, g, sprite.texture, r, r, spriteUv(), color);
}

void Image::populateSliced(UiBatcher& out, const UiGeometry& g, const UiRect& r,
                           const glm::vec4& color) {
  const glm::vec4 b = glm::max(border, glm::vec4(0));
  if (!sprite.texture || b == glm::vec4(0)) return populateSimple(out, g, r, color);
  const glm::vec4 uv = spriteUv();
  const glm::vec2 texSize{sprite.texture->width, sprite.texture->height};
  // Borders shrink together when the rectangle cannot hold them at full size.
  const float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
  const float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
  const float xs[4] = {r.x, r.x + b.x * sx, r.x + r.width - b.z * sx, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.y * sy, r.y + r.height - b.w * sy, r.y + r.height};
  // In the texture the border keeps its texel size; v runs downwards, so bottom is uv.w.
  const float us[4] = {uv.x, uv.x + b.x / texSize.x, uv.z - b.z / texSize.x, uv.z};
  const float vs[4] = {uv.w, uv.w - b.y / texSize.y, uv.y + b.w / texSize.y, uv.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      const UiRect part = UiRect::fromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
      emitRect(out, g, sprite.texture, part, part, {us[i], vs[j + 1], us[i + 1], vs[j]}, color);
    }
}

void Image::populateFilled(UiBatcher& out, const UiGeometry& g, const UiRect& r,
                           const glm::vec4& color) {
  const float amount = clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) return populateRadial(out, g, r, amount, color);
  UiRect part = r;
  if (fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    if (fillOrigin == 1) part.x = r.x + r.width - part.width;
  } else {
    part.height = r.height * amount;
    if (fillOrigin == 1) part.y = r.y + r.height - part.height;
  }
  emitRect(out, g, sprite.texture, part, r, spriteUv(), color);
}

void Image::populateRadial(UiBatcher& out, const UiGeometry& g, const UiRect& r, float amount,
                           const glm::vec4& color) {
  // The sweep runs in the rectangle's normalised square, so a quarter fill always reaches a
  // corner-to-corner quarter whatever the aspect. The boundary is straight between corners,
  // so a fan through the centre, the start, every corner passed and the end is exact.
  static constexpr float kStart[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};  // bottom right top left
  const float start = kStart[std::clamp(fillOrigin, 0, 3)];
  const float dir = fillClockwise ? -1.0f : 1.0f;
  const float sweep = amount * kTau;
  auto boundary = [&](float a) {
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const glm::vec2 s = d / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(r.center().x + s.x * r.width / 2, r.center().y + s.y * r.height / 2);
  };
  std::vector<glm::vec2> local{r.center(), boundary(start)};
  // Corners lie at odd multiples of 45 degrees; step to each one the sweep passes.
  const float eighth = kTau / 8;
  const float rel = std::fmod(dir * start - eighth + 2 * kTau, kTau / 4);
  for (float t = kTau / 4 - rel; t < sweep - 1e-5f; t += kTau / 4)
    if (t > 1e-5f) local.push_back(boundary(start + dir * t));
  local.push_back(boundary(start + dir * sweep));
  const glm::vec4 uv = spriteUv();
  std::vector<glm::vec2> pos, tuv;
  for (const glm::vec2& p : local) {
    pos.push_back(g.toWindow(p));
    tuv.push_back(uvAt(r, uv, p));
  }
  out.fan(sprite.texture, pos.data(), tuv.data(), pos.size(), color);
}

}  // namespace tw
