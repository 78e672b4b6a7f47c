// The colour-blind-safe palette, checked the way a colour-blind player sees it: every colour
// through the deuteranopia and protanopia simulations (Machado, Oliveira and Fernandes 2009,
// full severity), then compared in CIELAB and by brightness.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "content/access/ColourBlindPalette.h"
#include "content/models/Palette.h"
#include "engine/render/Mesh.h"

namespace tw::content::access {
namespace {

float toLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float toDisplay(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Rows as printed in the paper; glm is column-major, hence the transpose.
const glm::mat3 kDeuteranopia = glm::transpose(glm::mat3(0.367322f, 0.860646f, -0.227968f,  //
                                                         0.280085f, 0.672501f, 0.047413f,   //
                                                         -0.011820f, 0.042940f, 0.968881f));
const glm::mat3 kProtanopia = glm::transpose(glm::mat3(0.152286f, 1.052583f, -0.204868f,  //
                                                       0.114503f, 0.786281f, 0.099216f,   //
                                                       -0.003882f, -0.048116f, 1.051998f));

glm::vec3 simulate(const glm::vec4& c, const glm::mat3* m) {
  const glm::vec3 lin{toLinear(c.x), toLinear(c.y), toLinear(c.z)};
  const glm::vec3 seen = m ? *m * lin : lin;
  return {toDisplay(seen.x), toDisplay(seen.y), toDisplay(seen.z)};
}

float luminance(const glm::vec3& c) {
  return 0.2126f * toLinear(c.x) + 0.7152f * toLinear(c.y) + 0.0722f * toLinear(c.z);
}

glm::vec3 lab(const glm::vec3& c) {
  const glm::vec3 l{toLinear(c.x), toLinear(c.y), toLinear(c.z)};
  const float x = (0.4124f * l.x + 0.3576f * l.y + 0.1805f * l.z) / 0.95047f;
  const float y = 0.2126f * l.x + 0.7152f * l.y + 0.0722f * l.z;
  const float z = (0.0193f * l.x + 0.1192f * l.y + 0.9505f * l.z) / 1.08883f;
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float deltaE(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = lab(a) - lab(b);
  return std::sqrt(glm::dot(d, d));
}

float contrast(const glm::vec3& a, const glm::vec3& b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Colours a player must tell apart at a glance, under normal sight and both simulations.
constexpr float kMinDeltaE = 20;
// A hazard and a pickup also differ in brightness, which no colour blindness takes away.
constexpr float kMinHazardContrast = 1.5f;

struct Sight {
  const char* name;
  const glm::mat3* matrix;
};
const Sight kSights[] = {
    {"normal", nullptr}, {"deuteranopia", &kDeuteranopia}, {"protanopia", &kProtanopia}};

TEST(ColourBlindPalette, EveryRolePairAndEveryBackdropStayApartInEverySight) {
  const auto roles = paletteRoles();
  for (const Sight& sight : kSights) {
    for (size_t i = 0; i < roles.size(); ++i) {
      const glm::vec3 a = simulate(roles[i].safe, sight.matrix);
      for (size_t j = i + 1; j < roles.size(); ++j) {
        const glm::vec3 b = simulate(roles[j].safe, sight.matrix);
        const std::string pair =
            std::string(roles[i].role) + "/" + std::string(roles[j].role) + " in " + sight.name;
        EXPECT_GE(deltaE(a, b), kMinDeltaE) << pair;
        if (roles[i].role == "hazard" || roles[j].role == "hazard") {
          EXPECT_GE(contrast(a, b), kMinHazardContrast) << pair;
        }
      }
      for (const glm::vec4& backdrop : paletteBackdrops())
        EXPECT_GE(deltaE(a, simulate(backdrop, sight.matrix)), kMinDeltaE)
            << roles[i].role << " on a backdrop in " << sight.name;
    }
  }
}

// The reason the palette exists: the game's own red hazard is lost on wood to a deuteranope.
// If this ever passes, the simulation is broken and the test above proves nothing.
TEST(ColourBlindPalette, TheSimulationSeesTheStandardRedMeltIntoWood) {
  const glm::vec3 red = simulate(palette::paintRed, &kDeuteranopia);
  const glm::vec3 wood = simulate(palette::wood, &kDeuteranopia);
  EXPECT_LT(deltaE(red, wood), 5.0f);
  EXPECT_GT(deltaE(simulate(palette::paintRed, nullptr), simulate(palette::wood, nullptr)), 20.0f);
}

TEST(ColourBlindPalette, RecolouringMovesOnlyRoleColoursAndKeepsAlpha) {
  std::vector<Vertex> v(3);
  v[0].color = palette::paintRed;
  v[1].color = {palette::magnetRed.x, palette::magnetRed.y, palette::magnetRed.z, 0.5f};
  v[2].color = palette::wood;
  recolourSafe(v);
  EXPECT_EQ(v[0].color, paletteRoles()[0].safe);
  EXPECT_FLOAT_EQ(v[1].color.w, 0.5f);
  EXPECT_NE(glm::vec3(v[1].color), glm::vec3(palette::magnetRed));
  EXPECT_EQ(v[2].color, palette::wood);
}

}  // namespace
}  // namespace tw::content::access
