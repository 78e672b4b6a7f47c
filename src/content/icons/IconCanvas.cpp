/*
 * Builds shapes as distance functions and paints them into a square canvas. Each builder returns a
 * closure holding copies of its inputs, so shapes nest freely and outlive the values they were
 * made from. Fills, gradients and shadows all pass through paint, which evaluates the shape at
 * every pixel and blends over what is there, so call order is layer order. toTexture converts the
 * result and leaves the canvas unchanged.
 */
#include "content/icons/IconCanvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/models/Palette.h"

namespace tw::icons {

namespace sdf {

Sdf circle(glm::vec2 c, float r) {
  return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

Sdf roundedBox(glm::vec2 c, glm::vec2 half, float r) {
  return [=](glm::vec2 p) {
    // The half size reaches to the outer edge, rounding included: halfway up the right side q.x
    // equals r, and the result is r - r = 0. The min term below supplies the depth for points well
    // inside.
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

namespace {
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // A segment of no length takes h = 0 and so measures to a, which draws a dot.
  const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}
}  // namespace

Sdf segment(glm::vec2 a, glm::vec2 b, float w) {
  return [=](glm::vec2 p) { return segmentDistance(p, a, b) - w; };
}

Sdf polyline(const std::vector<glm::vec2>& points, float w) {
  return [=](glm::vec2 p) {
    // Without points everything counts as far outside and nothing is painted; a single point gives
    // a dot.
    float d = points.empty() ? 1e9f : glm::length(p - points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i)
      d = std::min(d, segmentDistance(p, points[i], points[i + 1]));
    return d - w;
  };
}

Sdf polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      // Neighbouring points must differ, because the edge's squared length is the divisor.
      // Distances stay squared until the single root at the end.
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // Tests whether the edge crosses a level ray from p. Each crossing flips the sign, so an odd
      // number means inside. One end uses >= and the other <, so a corner level with p is not
      // counted twice.
      const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
      if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Sdf arc(glm::vec2 c, float r, float from, float to, float w) {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  const glm::vec2 a = c + r * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 b = c + r * glm::vec2(std::cos(to), std::sin(to));
  const float sweep = to - from;
  return [=](glm::vec2 p) {
    const glm::vec2 q = p - c;
    float t = std::atan2(q.y, q.x) - from;
    // Wraps t into one turn, so a start of 1.15 pi works although atan2 stops at pi. A sweep of a
    // full turn accepts every point and gives a closed ring; `to` must not be below `from`.
    t -= kTau * std::floor(t / kTau);
    if (t <= sweep) return std::abs(glm::length(q) - r) - w;
    return std::min(glm::length(p - a), glm::length(p - b)) - w;
  };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf grow(Sdf a, float amount) {
  return [=](glm::vec2 p) { return a(p) - amount; };
}
Sdf moved(Sdf a, glm::vec2 offset) {
  return [=](glm::vec2 p) { return a(p - offset); };
}
Sdf rotated(Sdf a, glm::vec2 pivot, float radians) {
  const float c = std::cos(-radians), s = std::sin(-radians);
  // Turns the sample point back by the angle instead of turning the shape. As y points down,
  // positive radians turn the shape clockwise on screen.
  return [=](glm::vec2 p) {
    const glm::vec2 q = p - pivot;
    return a(pivot + glm::vec2(c * q.x - s * q.y, s * q.x + c * q.y));
  };
}

}  // namespace sdf

IconCanvas::IconCanvas(int size) : size_(size), pixels_(size_t(size) * size, glm::vec4(0)) {}

void IconCanvas::paint(const Sdf& shape, float soft,
                       const std::function<glm::vec4(glm::vec2)>& colourAt) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      // The edge fades over `soft` pixels centred on the outline: with soft = 1, cover is 1 at
      // distance -0.5, 0.5 at 0 and 0 at +0.5. It must be above zero.
      const float cover = std::clamp(0.5f - shape(p) / soft, 0.0f, 1.0f);
      if (cover <= 0) continue;
      const glm::vec4 c = colourAt(p);
      const float a = c.w * cover;
      glm::vec4& dst = pixels_[size_t(y) * size_ + x];
      dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1 - a);
    }
  }
}

void IconCanvas::fill(const Sdf& shape, const glm::vec4& colour) {
  paint(shape, 1.0f, [&](glm::vec2) { return colour; });
}

void IconCanvas::fillGradient(const Sdf& shape, const glm::vec4& top, const glm::vec4& bottom,
                              float y0, float y1) {
  paint(shape, 1.0f, [&](glm::vec2 p) {
    const float t = y1 > y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return palette::mix(top, bottom, t);
  });
}

void IconCanvas::shadow(const Sdf& shape, glm::vec2 offset, float blur, const glm::vec4& colour) {
  paint(sdf::moved(shape, offset), std::max(1.0f, blur), [&](glm::vec2) { return colour; });
}

void IconCanvas::styled(const Sdf& shape, const glm::vec4& colour, float outline) {
  const Sdf outer = sdf::grow(shape, outline);
  // On a 128-pixel canvas the shadow drops 3.84 pixels and blurs over 6.4. These grow with the
  // canvas, while the outline is in plain pixels.
  shadow(outer, {0, size_ * 0.03f}, size_ * 0.05f, palette::uiShadow);
  fill(outer, palette::uiOutline);
  const glm::vec4 light = palette::mix(colour, glm::vec4(1), 0.3f);
  const glm::vec4 dark = palette::mix(colour, glm::vec4(0, 0, 0, 1), 0.18f);
  fillGradient(shape, light, dark, size_ * 0.1f, size_ * 0.9f);
}

TexturePtr IconCanvas::toTexture(std::string name) const {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = t->height = size_;
  t->rgba.resize(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const glm::vec4 p = pixels_[i];
    // Undoes the premultiplying, with black for empty pixels to avoid dividing by zero. White at
    // half cover is held as 0.5 in all four channels and comes out as 255, 255, 255, 128.
    const glm::vec3 straight = p.w > 0 ? glm::vec3(p) / p.w : glm::vec3(0);
    const glm::vec4 out(straight, p.w);
    for (int k = 0; k < 4; ++k)
      t->rgba[i * 4 + k] =
          static_cast<uint8_t>(std::lround(std::clamp(out[k], 0.0f, 1.0f) * 255.0f));
  }
  return t;
}

}  // namespace tw::icons
